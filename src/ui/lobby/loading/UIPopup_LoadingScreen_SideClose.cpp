/*
 * Shuts or opens a pair of door images by playing a queue of effects one after another. Init works
 * out the end points for the direction, fills the queue and starts it; PlayEffect steps one effect
 * and then calls NextFunc, which starts the next or, on an empty queue, ends the run. The end
 * fires the stored callback and, after an opening, closes the popup. OnFrame separately shakes the
 * root while a shake lasts. The indicator class below turns a tween's ratio into a ring that fills
 * and empties.
 */
#include "ui/lobby/loading/UIPopup_LoadingScreen_SideClose.h"

#include <cmath>

#include "base/Random.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/TweenBase.h"

DEFINE_COMPONENT(UIPopup_LoadingScreen_SideClose)
DEFINE_COMPONENT(UIElement_CustomLoadingIndicator)

namespace {

/// Seconds between two steps of every effect; a step moves this share of the effect's duration.
constexpr float _smoothness = 0.033f;
constexpr float kEndPoint = 1;
constexpr float kSpeed = 1;

Vector2 RandomInsideUnitCircle() {
  const float angle = Random::Range(0.f, 2 * Math::kPi);
  // The square root spreads the points evenly over the disc; a plain random radius would crowd
  // them around the centre.
  const float radius = std::sqrt(Random::Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void UIPopup_LoadingScreen_SideClose::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _upperImage, _downImage, _handle);
  FIELDS(f, _duration_door_close, _duration_handle_close, _duration_door_open, _duration_handle_open,
         _duration_handleSize);
  FIELDS(f, _upperStartY, _upperEndY, _downStartY, _downEndY, _handleStartRot, _handleEndRot, _handleStartSize,
         _handleEndSize, _shakeTimer, _shakeAmountX, _shakeAmountY);
}

void UIPopup_LoadingScreen_SideClose::Init(bool CloseTheDoor, Callback<> E_openAction) {
  // On an inactive object nothing starts, and the callback is neither stored nor called.
  if (!Object()->IsActiveInHierarchy()) return;
  // An empty callback leaves one that is already waiting in place.
  if (E_openAction) _E_Action = std::move(E_openAction);
  DirectionInit(CloseTheDoor);
  _upperImage->Transform()->SetAnchoredPosition(_upperStartVec.XY());
  _downImage->Transform()->SetAnchoredPosition(_downStartVec.XY());
  // A pooled popup keeps the alpha its last opening faded the doors to.
  if (CloseTheDoor) ImageAlpha(1);
  _UIOriginalPosition = Root()->Object()->Position();
  _closeTheDoor = CloseTheDoor;
  // A new run takes over from one still under way rather than racing it.
  _effectProc.Stop();
  _effects.clear();
  Logic(CloseTheDoor);
  NextFunc();
}

void UIPopup_LoadingScreen_SideClose::DirectionInit(bool CloseTheDoor) {
  const auto travel = [CloseTheDoor](Vector3 shut, Vector3 open, Vector3& from, Vector3& to) {
    // Closing runs from the Start fields to the End fields and opening runs back, so the End
    // values describe the shut doors.
    from = CloseTheDoor ? shut : open;
    to = CloseTheDoor ? open : shut;
  };
  travel(_upperStartY, _upperEndY, _upperStartVec, _upperEndVec);
  travel(_downStartY, _downEndY, _downStartVec, _downEndVec);
  travel({0, 0, _handleStartRot}, {0, 0, _handleEndRot}, _handleStartRotVec, _handleEndRotVec);
  travel(Vector3::One() * _handleStartSize, Vector3::One() * _handleEndSize, _handleStartSizeVec, _handleEndSizeVec);
}

void UIPopup_LoadingScreen_SideClose::Logic(bool CloseTheDoor) {
  _effects.push_back(eEffect::Door);
  // Closing goes on to squeeze and turn the handle once the doors have met; opening only moves the
  // doors.
  if (!CloseTheDoor) return;
  _effects.push_back(eEffect::HandleSize);
  _effects.push_back(eEffect::HandleRot);
}

void UIPopup_LoadingScreen_SideClose::NextFunc() {
  if (_effects.empty()) return EffectEnd();
  const eEffect next = _effects.front();
  _effects.pop_front();
  _effectProc = StartRoutine(PlayEffect(next));
}

void UIPopup_LoadingScreen_SideClose::EffectEnd() {
  // The callback may send the doors the other way at once; what ends here is this run.
  const bool opened = !_closeTheDoor;
  // The field is emptied before the call, so a callback that calls Init can store a new one
  // without losing it.
  std::exchange(_E_Action, nullptr)();
  // The direction is read again after the callback: if it has sent the doors shut once more, the
  // popup has to stay open.
  if (opened && !_closeTheDoor) Base::ClosePopup();
}

void UIPopup_LoadingScreen_SideClose::ImageAlpha(float fAlpha) {
  // All three images take the upper door's colour, not only the alpha.
  const Color color = _upperImage->GetColor();
  for (const Ref<Image> image : {_upperImage, _downImage, _handle})
    image->SetColor({color.r, color.g, color.b, fAlpha});
}

float UIPopup_LoadingScreen_SideClose::DurationOf(eEffect effect) const {
  switch (effect) {
    case eEffect::Door: return _closeTheDoor ? _duration_door_close : _duration_door_open;
    case eEffect::HandleSize: return _duration_handleSize;
    case eEffect::HandleRot: return _closeTheDoor ? _duration_handle_close : _duration_handle_open;
  }
  return 0;
}

void UIPopup_LoadingScreen_SideClose::Apply(eEffect effect, float progress) {
  switch (effect) {
    case eEffect::Door:
      _upperImage->Transform()->SetAnchoredPosition(Math::Lerp(_upperStartVec, _upperEndVec, progress).XY());
      _downImage->Transform()->SetAnchoredPosition(Math::Lerp(_downStartVec, _downEndVec, progress).XY());
      // The doors and the handle fade out as the doors part, reaching alpha 0 at the end.
      if (!_closeTheDoor) ImageAlpha(1 - progress);
      break;
    case eEffect::HandleSize:
      _handle->Object()->SetLocalScale(Math::Lerp(_handleStartSizeVec, _handleEndSizeVec, progress));
      break;
    case eEffect::HandleRot:
      _handle->Object()->SetLocalEulerAngles(Math::Lerp(_handleStartRotVec, _handleEndRotVec, progress));
      break;
  }
}

Routine UIPopup_LoadingScreen_SideClose::PlayEffect(eEffect effect) {
  // A duration of 0.5 gives steps of 0.066. The lower bound on the duration prevents a division by
  // zero: a duration of 0 gives a step of 1, so the effect jumps from start to end.
  const float increment = kSpeed * _smoothness / std::max(DurationOf(effect), _smoothness);
  // The lock's squeeze is what shakes the doors.
  if (effect == eEffect::HandleSize) ShakeCamera(_shakeTimer);
  for (float progress = 0; progress <= kEndPoint; progress += increment) {
    Apply(effect, Math::Clamp01(progress));
    co_await Seconds(_smoothness);
  }
  // The steps seldom land on 1: with 0.066 the last is 0.99, so the end state is set explicitly.
  Apply(effect, kEndPoint);
  NextFunc();
}

void UIPopup_LoadingScreen_SideClose::OnFrame() {
  if (_shakeTime < 0) return;
  const Ref<SceneObject> root = Root()->Object();
  const Vector2 jolt = RandomInsideUnitCircle();
  // Each jolt adds to the last, so the root drifts until the end of the shake puts it back at the
  // position saved by Init.
  root->SetPosition(root->Position() + Vector3{jolt.x * _shakeAmountX, jolt.y * _shakeAmountY, 0});
  _shakeTime -= Qv::TimeUtils::GameTime();
  if (_shakeTime <= 0) {
    root->SetPosition(_UIOriginalPosition);
    // A negative time means that no shake is on; 0 would still pass the check at the top.
    _shakeTime = -1;
  }
}

void UIElement_CustomLoadingIndicator::Describe(Fields& f) { FIELDS(f, _tweenBase, _tweenTarget); }

void UIElement_CustomLoadingIndicator::OnWake() {
  _tweenBase->OnUpdateCallback.Add(this, &UIElement_CustomLoadingIndicator::OnUpdate);
}

void UIElement_CustomLoadingIndicator::OnUpdate(float fRatio) {
  // The ring fills clockwise in the first half and empties in the second: 0.25 and 0.75 both give
  // half a ring, and 0.5 a full one. Reversing the fill at the full ring makes it empty from the
  // end where it began, without a visible jump.
  const bool growing = fRatio < 0.5f;
  _tweenTarget->SetFill(growing ? ImageFill::Clockwise : ImageFill::Anticlockwise);
  _tweenTarget->SetFillAmount(growing ? fRatio * 2 : 1 - (fRatio - 0.5f) * 2);
}
