#include "ui/hud/panels/UIFeature_EnemyIndicator.h"

#include "battle/actors/GameActor_ENPC.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/ScenePrecache.h"
#include "battle/world/control/GameController.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/ui/UI.h"
#include "framework/core/extensions/Extension_Camera.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/MathUtils.h"

DEFINE_COMPONENT(UIElement_ActorIndicator)
DEFINE_COMPONENT(UIElement_EnemyIndicator)
DEFINE_COMPONENT(UIFeature_EnemyIndicator)

void UIElement_ActorIndicator::Describe(Fields& f) {
  FIELDS(f, _rectTransform, _image, _visibleColor, _invisibleColor, _isVisiable);
}

void UIElement_ActorIndicator::SetTransform(float x, float y, float fAngle) {
  _rectTransform->SetAnchoredPosition({x, y});
  _rectTransform->Object()->SetLocalEulerAngles({0, 0, -fAngle});
}

void UIElement_ActorIndicator::SetShow(bool bShow) {
  if (std::exchange(_isVisiable, bShow) != bShow) _image->SetColor(bShow ? _visibleColor : _invisibleColor);
}

void UIFeature_EnemyIndicator::Describe(Fields& f) {
  FIELDS(f, _root, _indicatorInstance, _static_AllyIndicator, _indicatorEdgeBuffer);
}

void UIFeature_EnemyIndicator::OnAwake() {
  _allyArrow = {_static_AllyIndicator, _static_AllyIndicator->IsVisible()};
  KeepArrows(ScenePrecache::ExpectedEnemies());
}

void UIFeature_EnemyIndicator::KeepArrows(int enemies) {
  // Made while the battle loads, as an arrow made when its enemy appears would be made in the middle of a fight.
  while (std::ssize(_createdIndicators) < enemies && AddArrow()) {
  }
}

bool UIFeature_EnemyIndicator::AddArrow() {
  const Ref<UIElement_ActorIndicator> arrow = CloneWithObject(_indicatorInstance, _root->Object());
  if (!arrow) return false;
  arrow->Object()->SetActive(true);
  _createdIndicators.push_back({arrow, arrow->IsVisible()});
  _static_AllyIndicator->Object()->SetAsLastSibling();
  return true;
}

void UIFeature_EnemyIndicator::OnFrame() {
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (!world) return;

  const auto& enemies = world->CreatedActor_ENPC();
  while (_createdIndicators.size() < enemies.size() && AddArrow()) {
  }
  // Nothing that the arrows do moves the camera or changes the screen, so each arrow reads the view that the one
  // before it read.
  const Ref<Camera> camera = Qv::QvFramework::LastCamera();
  Sight sight;
  if (camera) sight = {&camera->ViewOfScreen(), Vector3{1.0f / Screen::Width(), 1.0f / Screen::Height(), 1}};
  Sight* const seen = camera ? &sight : nullptr;
  for (size_t i = 0; i < _createdIndicators.size(); ++i) {
    const bool onField = i < enemies.size() && enemies[i] && enemies[i]->Object()->IsActiveInHierarchy();
    SetIndicatorAndCheckVisible(seen, onField ? enemies[i] : nullptr, _createdIndicators[i]);
  }

  const Ref<GameController> controller = GameController::Instanced();
  SetIndicatorAndCheckVisible(seen, controller ? controller->GetEscortTarget() : nullptr, _allyArrow);
}

void UIFeature_EnemyIndicator::SetIndicatorAndCheckVisible(Sight* sight, Ref<GameActor> actor, Arrow& arrow) const {
  // The point on the screen, as the camera's test of whether it sees a point and the projection that keeps the points
  // behind it on their side both find it.
  std::optional<Vector3> onScreen;
  if (sight && actor && !actor->IsDead()) onScreen = sight->view->WorldToScreen(actor->Position());
  const auto isInView = [&](Vector3 point) {
    const auto [x, y, depth] = point * sight->toViewport;
    return x >= 0 && x <= 1 && y >= 0 && y <= 1 && depth >= 0;
  };
  const bool unseen = onScreen && !isInView(*onScreen);
  // An arrow that stays hidden has nothing to change.
  if (!unseen && !arrow.shown) return;
  arrow.shown = unseen;
  arrow.indicator->SetShow(unseen);
  if (!unseen) return;

  if (!sight->canvasScale) sight->canvasScale = _root->RootCanvas()->ScaleFactor();
  const float scale = *sight->canvasScale;
  // A point ahead of the camera projects where it lies on the screen.
  const View& view = *sight->view;
  const Vector3 position = actor->Position();
  const bool isAhead = !(Vector3::Dot(view.forward, position - view.position) <= 0);
  const Vector2 projected =
      isAhead ? onScreen->XY() : Qv::Extension_Camera::WorldToScreenPointProjected(view, position);
  float angle = 0;
  const Vector3 onBorder = Qv::MathUtils::ScreenPointEdgeClamp(projected, _indicatorEdgeBuffer * scale, angle);
  arrow.indicator->SetTransform(onBorder.x / scale, onBorder.y / scale, angle);
}
