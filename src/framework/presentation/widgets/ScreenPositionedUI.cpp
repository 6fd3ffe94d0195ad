/*
 * Places interface elements by screen coordinates: over a point or object of the world, under the
 * pointer, or pushed back inside the screen edges. QvDynamicUI drives the first two: on enabling
 * and late in each frame it calls the overridden OnRefreshPosition and then raises
 * onDynamicUIUpdate. QvScreenRectUI listens to that event when such a component sits beside it, so
 * its correction comes after the placing; otherwise it corrects itself in each frame. The canvas
 * matcher stands apart and acts once, on waking.
 */
#include "framework/presentation/widgets/ScreenPositionedUI.h"

#include <bit>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/extensions/Extension_Camera.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvCanvasMatcher)
DEFINE_COMPONENT(QvDynamicUI)
DEFINE_COMPONENT(QvWorldPosUI)
DEFINE_COMPONENT(QvMouseFollowUI)
DEFINE_COMPONENT(QvScreenRectUI)

void QvCanvasMatcher::OnWake() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (canvas && GEnv::Get()) canvas->SetReferenceResolution(GEnv::Get()->_ui_ScaleWithSizeResolution);
}

void QvDynamicUI::OnLateFrame() {
  OnRefreshPosition();
  onDynamicUIUpdate();
}

void QvWorldPosUI::Init(Vector3 vWorldPos, Ref<SceneObject> pElementRoot) {
  _worldPos = vWorldPos;
  Follow(nullptr, false, pElementRoot);
}

void QvWorldPosUI::Init(Ref<SceneObject> pTarget, Ref<SceneObject> pElementRoot) {
  Follow(pTarget, true, pElementRoot);
}

void QvWorldPosUI::Follow(Ref<SceneObject> target, bool usingObject, Ref<SceneObject> elementRoot) {
  _targetObj = target;
  _usingObjectPos = usingObject;
  _elementRoot = elementRoot;
  _initialized = true;
  // Both caches belong to the former target. Dropping them makes the refresh below project and
  // place anew.
  _placed.reset();
  _projected.reset();
  OnRefreshPosition();
}

void QvWorldPosUI::OnRefreshPosition() {
  const Ref<Camera> camera = QvFramework::LastCamera();
  // A target that has gone ends the refresh here, which leaves the element at its last place. The
  // flag tells this case from a fixed position, where _targetObj is null from the start.
  if (!_initialized || !camera || (_usingObjectPos && !_targetObj)) return;
  if (_targetObj) _worldPos = _targetObj->Position();
  // A camera's screen points are those of the screen even when it draws into a smaller target. While neither the
  // point of the world nor the camera's view has changed, the point on the screen is the one found last time.
  const View& view = camera->ViewOfScreen();
  // The coordinates are compared as bits, so even a NaN equals itself and does not force a new
  // projection in each frame.
  const Projection seen{camera, camera->ScreenViewBuilds(), std::bit_cast<std::array<uint32_t, 3>>(_worldPos)};
  if (!_projected || _projected->first != seen) {
    _projected.emplace(seen, Extension_Camera::WorldToScreenPointProjected(view, _worldPos));
  }
  const Vector3 place{_projected->second.x, _projected->second.y, 0};
  // The pose version is read again after SetPosition, so the element's own move does not count as
  // a change. If something else moves it, the versions differ and it is put back.
  if (!_placed || _placed->first != place || _placed->second != Object()->PoseVersion()) {
    Object()->SetPosition(place);
    _placed.emplace(place, Object()->PoseVersion());
  }
  Utils::SafeActive(_elementRoot, true);
}

void QvMouseFollowUI::OnWake() {
  if (!GetComponent<RectTransform>()) SetEnabled(false);
}

void QvMouseFollowUI::OnRefreshPosition() {
  Object()->SetPosition(Vector3::From(Input::PointerPosition() + _offset));
  const auto isPressed = [](KeyCode button) { return Input::GetKey(button) || Input::GetKeyDown(button); };
  if (!_autoDestroyWhenNoClick || isPressed(KeyCode::Mouse0) || isPressed(KeyCode::Mouse1)) return;
  // Runs before the destruction, so the receiver is called while this component still exists.
  onDestroy();
  Utils::SafeDestroy(this);
}

void QvScreenRectUI::OnWake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) SetEnabled(false);
}

void QvScreenRectUI::OnEnable() {
  // The subscription outlasts disabling, so enabling again must not add a second one.
  if (_dynamicUI) return;
  _dynamicUI = GetComponent<QvDynamicUI>();
  if (_dynamicUI) return _dynamicUI->onDynamicUIUpdate.Add(this, &QvScreenRectUI::UpdatePosition);
  UpdatePosition();
}

void QvScreenRectUI::OnFrame() {
  if (!_dynamicUI) UpdatePosition();
}

void QvScreenRectUI::UpdatePosition() {
  const Rect box = _rectTransform->ScreenRect();
  Vector3 push;
  for (int axis = 0; axis < 2; ++axis) {
    // Only an overshoot counts. On a screen 1920 wide, a box from -30 to 170 is pushed by +30 and
    // one from 1800 to 1940 by -20; a box inside gets 0.
    push[axis] = std::max(-box.Min()[axis], 0.0f) - std::max(box.Max()[axis] - Screen::Size()[axis], 0.0f);
  }
  if (push != Vector3::Zero()) Object()->SetPosition(Object()->Position() + push);
}

}  // namespace Qv
