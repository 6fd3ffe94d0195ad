/*
 * Moves the markers that guide the player: the ring with its squad marks, the frame around the
 * target region and the arrow on the ground. Target changes arrive through
 * EventManager::GlobalTrigger; the ring and the frame listen to onChangedIndicator, the arrow to
 * onChangedIndicatorArrow. The ring is placed anew in each late frame, while the frame and the
 * arrow run routines that are stopped before a new one starts, so two do not move the same object.
 */
#include "battle/world/guidance/GameSystem_Indicator.h"

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/tween/TweenBase.h"

DEFINE_COMPONENT(GameSystem_Indicator)
DEFINE_COMPONENT(GameSystem_IndicatorDest)
DEFINE_COMPONENT(GameSystem_IndicatorArrow)

using Qv::Utils::SafeActive;

void GameSystem_Indicator::OnWake() {
  EventManager::GlobalTrigger.onChangedIndicator.Add(this, &GameSystem_Indicator::OnChangedIndicator);
  // A region may have been set before this object began to listen, so the current one is fetched
  // once by hand.
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  OnChangedIndicator(world ? world->Indicator_Target_Region() : nullptr);
}

void GameSystem_Indicator::OnChangedIndicator(Ptr<LevelRegion> pRegion) {
  _indicatorTarget = std::move(pRegion);
  _indicatorArrow->SetActive(_indicatorTarget != nullptr);
}

void GameSystem_Indicator::OnLateFrame() {
  const Ref<GameActor_PC> controlled = GameController::Sets().ControlTarget();
  _rootMain->SetActive(static_cast<bool>(controlled));
  if (!controlled) return;
  Object()->SetPosition(controlled->Position());
  // Measured after the ring has moved, and with the height removed so the arrow stays level: (3,
  // 5, 4) becomes (3, 0, 4).
  if (_indicatorTarget && _indicatorTarget->RegionCollider())
    _indicatorArrow->SetForward((_indicatorTarget->GetPosition() - _rootMain->Position()).WithY(0));

  auto mark = _rootSub.begin();
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList()) {
    const Ref<GameActor_PC> actor = member->pcActor;
    // Marks are handed out without gaps: with three members and the second one controlled, the
    // first member gets the first mark and the third member the second. Once the marks run out,
    // further members get none.
    if (!actor || actor == controlled || mark == _rootSub.end()) continue;
    (*mark)->SetActive(actor->Object()->IsActiveSelf());
    (*mark++)->SetPosition(actor->Position());
  }
  for (; mark != _rootSub.end(); ++mark) (*mark)->SetActive(false);
}

void GameSystem_IndicatorDest::Describe(Fields& f) { FIELDS(f, _root, _arrow, _tweenIn, _tweenOut, _balloon); }

void GameSystem_IndicatorDest::OnWake() {
  EventManager::GlobalTrigger.onChangedIndicator.Add(this, &GameSystem_IndicatorDest::OnChangedIndicator);
  _tweenOut->OnEndCallback.Add(this, &GameSystem_IndicatorDest::EndTweenOut);
  EndTweenOut();
}

void GameSystem_IndicatorDest::OnChangedIndicator(Ptr<LevelRegion> pRegion) {
  if (GameSystem_ScreenProtector::Hides(ProtectType::UI)) return;
  _indicatorTarget = std::move(pRegion);
  if (!_indicatorTarget) {
    // The follow routine is left running without a target, which keeps the frame where it was
    // while it fades; EndTweenOut then stops it.
    if (_root->IsActiveInHierarchy()) _tweenOut->Play();
    return;
  }
  // A closing tween still under way would end in EndTweenOut and hide the frame of the new target,
  // so it is stopped before the frame is switched on.
  _tweenOut->Stop(true);
  _root->SetActive(true);
  _arrow->SetActive(true);
  _indicatorMoveProc.Stop();
  _indicatorMoveProc = StartRoutine(Follow());
  _tweenIn->Play();
}

Routine GameSystem_IndicatorDest::Follow() {
  for (;;) {
    if (const Ref<BoxCollider> box = _indicatorTarget ? _indicatorTarget->RegionCollider() : nullptr) {
      Object()->SetPosition(box->Object()->Position());
      Object()->SetRotation(box->Object()->Rotation());
      _root->SetLocalScale(box->size);
    }
    co_await EndOfFrame();
  }
}

void GameSystem_IndicatorDest::EndTweenOut() {
  Qv::Utils::SafeStopCorutine(this, _indicatorMoveProc);
  _root->SetActive(false);
  _arrow->SetActive(false);
}

void GameSystem_IndicatorDest::OnFixedStep() {
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (world && world->CreatedLevel())
    _balloon->SetEulerAngles({0, world->CreatedLevel()->SceneRotate() + world->SceneRotationOverrided(), 0});
}

void GameSystem_IndicatorArrow::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _renderer, _spriteRenderer);
  FIELDS(f, _fadeTime);
}

void GameSystem_IndicatorArrow::OnWake() {
  EventManager::GlobalTrigger.onChangedIndicatorArrow.Add(this, &GameSystem_IndicatorArrow::OnChangedIndicator);
  Show(false);
}

void GameSystem_IndicatorArrow::OnChangedIndicator(Ptr<LevelRegion> pRegion) {
  const Ref<SceneObject> target = Qv::Utils::AnyObject(pRegion ? pRegion->RegionCollider() : nullptr).Get();
  StopAllRoutines();
  StartRoutine(target ? MoveTo(target) : FadeOut());
}

Routine GameSystem_IndicatorArrow::MoveTo(Ref<SceneObject> target) {
  // The arrow vanishes at the old place before it moves. The target can disappear during these
  // waits, hence the new test below.
  co_await FadeOut();
  co_await EndOfFrame();
  if (!target) co_return;
  Object()->SetPosition(target->Position());
  Object()->SetRotation(target->Rotation());
  Show(true);
  co_await Fade(0, 1);
}

Routine GameSystem_IndicatorArrow::FadeOut() {
  if (!IsShowing()) co_return;
  co_await Fade(1, 0);
  Show(false);
}

Routine GameSystem_IndicatorArrow::Fade(float alpha, float goal) {
  while (alpha != goal) {
    // MoveTowards does not overshoot, so the loop can compare exactly. With a _fadeTime of 2 and
    // frames of 0.5 s, 0 goes to 0.25, 0.5, 0.75 and 1.
    alpha = Math::MoveTowards(alpha, goal, Qv::TimeUtils::GameTime() / _fadeTime);
    SetProjectionRendererAlpha(alpha);
    co_await EndOfFrame();
  }
}

bool GameSystem_IndicatorArrow::IsShowing() const {
  return (_renderer && _renderer->Object()->IsActiveInHierarchy()) ||
         (_spriteRenderer && _spriteRenderer->Object()->IsActiveInHierarchy());
}

void GameSystem_IndicatorArrow::Show(bool show) {
  SafeActive(_renderer, show);
  SafeActive(_spriteRenderer, show);
}

void GameSystem_IndicatorArrow::SetProjectionRendererAlpha(float alpha) {
  if (_renderer) _renderer->color.a = alpha;
  if (_spriteRenderer) _spriteRenderer->color.a = alpha;
}
