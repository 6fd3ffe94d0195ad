/*
 * Counts down one camera or time effect and writes its current strength where the camera, the
 * controller or the clock picks it up. The caller asks WaitForDelay each frame and, once that is
 * false, UpdateEffect until it returns true.
 */
#include "battle/actors/effects/EffectElement.h"

#include "battle/actors/effects/EffectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameConstants.h"

float EffectElement::FrameTime() const { return _realTime ? Qv::TimeUtils::RealTime() : Qv::TimeUtils::GameTime(); }

bool EffectElement::WaitForDelay() {
  if (_leastDelayTime > 0) _leastDelayTime -= FrameTime();
  return _leastDelayTime > 0;
}

bool EffectElement::UpdateEffect() {
  if (_leastDuration > 0) _leastDuration -= FrameTime();
  // Called once more when the time is up, which is where the time scale goes back to 1. An effect
  // of zero duration gets just this one call.
  OnUpdateEffect(_leastDuration);
  if (_leastDuration > 0) return false;
  OnRelease();
  return true;
}

void EffectElement_CamShake::OnUpdateEffect(float) { GameCamera::onCamShake(_value); }

void EffectElement_CamShake_Radial::OnUpdateEffect(float) { GameCamera::onCamShake_Radial(_value); }

void EffectElement_CamShake_Directional::OnUpdateEffect(float) { GameCamera::onCamShake_Direction(_value, _direction); }

void EffectElement_RadialBlur::OnUpdateEffect(float fLeastDuration) {
  const float share = fLeastDuration > _fadeOutTime ? 1 - (fLeastDuration - _fadeOutTime) / _fadeInTime
                                                    : Math::InverseLerp(0, _fadeOutTime, fLeastDuration);
  GameController::Sets().ExtraRadialBlurSize = share * _value;
  GameController::Sets().ExtraRadialBlurWeight = _blurWeight;
}

void EffectElement_TimeScale::OnUpdateEffect(float fLeastDuration) {
  Qv::TimeUtils::SetTimeScale(fLeastDuration > 0 ? _value : 1, GameConstants::TIMELAYER_SKILLEFFECT);
}

void EffectElement_Ramp::OnUpdateEffect(float fLeastDuration) {
  if (fLeastDuration <= 0) return;
  // On its first active frame it removes running effects of its type; those still waiting stay.
  if (!std::exchange(initialized, true)) EffectManager::Instance()->RemoveEffect(GetEffectType(), true, this);

  const float elapsed = _totalDuration - fLeastDuration;
  // With an _inTime of 0.5, 0.2 s elapsed gives 0.4. Zero ramp times never reach a division.
  if (elapsed < _inTime) return Apply(elapsed / _inTime);
  Apply(fLeastDuration < _outTime ? fLeastDuration / _outTime : 1);
}

void EffectElement_CamZoom::Apply(float ramp) {
  const float zoom = _value * (useCurve ? std::pow(ramp, 5.0f) : ramp);
  zoomValue = _value > 0 ? std::max(zoomValue, zoom) : std::min(zoomValue, zoom);
}
