/*
 * Adjusts a light in two layers: quality and platform decide whether it shines and casts shadows,
 * while effects change its colour and intensity every frame. Effects go through the getters and
 * setters, which stamp the frame of the last write, so the first read in a frame falls back to the
 * values saved on waking. The derived classes supply only the routine that is started on enabling:
 * one multiplies the colour by a gradient, the other writes the intensity outright.
 */
#include "framework/presentation/effects/QvLightEffect.h"

#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/presentation/effects/QvTimeOfDay.h"

namespace Qv {

DEFINE_COMPONENT(QvLightEffect)
DEFINE_COMPONENT(QvLightEffect_Dynamic)
DEFINE_COMPONENT(QvLightEffect_Wave)

void QvLightEffect::Describe(Fields& f) {
  FIELDS(f, _requireRenderingQuality, _castShadow, _requireShadowQuality, _todLinked, _todLinkedColor);
  FIELDS(f, _enablePlatform, _rangeOverwrapOnMobile, _rangeOverwrap, _disableGameObjectTogether);
}

void QvLightEffect::OnWake() {
  _targetLight = GetComponent<Light>();
  if (!_targetLight) {
    QvDebug::PrintLog(eMessageType::Warning, "[QvLight] Has not light component!");
    return SetEnabled(false);
  }
  // Must be saved before any effect writes to the light, as these are the values that each frame
  // starts from.
  _defaultColor = _targetLight->color;
  _defaultIntensity = _targetLight->intensity;

  if (QvAfxPref::CheckPlatform(_enablePlatform)) {
    QvAfxPref::onChangeQuality.Add(this, &QvLightEffect::OnChangeQuality);
    // The event reports only later changes, so the current level is applied by hand.
    return OnChangeQuality(Quality::Level());
  }
  SetEnabled(false);
  _targetLight->SetEnabled(false);
  if (_disableGameObjectTogether) Object()->SetActive(false);
}

void QvLightEffect::OnChangeQuality(int nLevel) {
  _targetLight->SetEnabled(nLevel >= _requireRenderingQuality);
  _targetLight->shadows = _castShadow && nLevel >= _requireShadowQuality;
  if (QvAfxPref::IsMobilePlatform() && _rangeOverwrapOnMobile) _targetLight->range = _rangeOverwrap;
}

void QvLightEffect::OnFrame() {
  const Ref<QvTimeOfDay> clock = QvTimeOfDay::Instanced();
  if (_todLinked && clock) SetCurLightColor(_todLinkedColor.Evaluate(clock->CurTimeRatio()));
}

Color QvLightEffect::CurLightColor() {
  // A stamp from an older frame means the light still holds last frame's result. Without the
  // reset, a tint of 0.5 would give 0.5, then 0.25, then 0.125 of the colour.
  if (_lastColorUpdatedFrame != QvFramework::AfxCycleFrame()) SetCurLightColor(_defaultColor);
  return _targetLight->color;
}

void QvLightEffect::SetCurLightColor(Color color) {
  _lastColorUpdatedFrame = QvFramework::AfxCycleFrame();
  _targetLight->color = color;
}

float QvLightEffect::CurIntensity() {
  if (_lastIntensityUpdatedFrame != QvFramework::AfxCycleFrame()) SetCurIntensity(_defaultIntensity);
  return _targetLight->intensity;
}

void QvLightEffect::SetCurIntensity(float intensity) {
  _lastIntensityUpdatedFrame = QvFramework::AfxCycleFrame();
  _targetLight->intensity = intensity;
}

void QvLightEffect_Dynamic::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _lightLifeTime, _lightColorByLifeTime);
}

Routine QvLightEffect_Dynamic::QvLight_Internal() {
  for (float life = 0; life < _lightLifeTime;) {
    // The clamp makes the last step evaluate the gradient at exactly 1. With a life time of zero
    // or less the loop is skipped, so the division below never sees zero.
    life = Math::Clamp(life + TimeUtils::GameTime(), 0, _lightLifeTime);
    SetCurLightColor(CurLightColor() * _lightColorByLifeTime.Evaluate(life / _lightLifeTime));
    co_await EndOfFrame();
  }
  Utils::SafeDestroy(this);
}

float QvLightEffect_Wave::Setting::Draw() const { return useRange ? RandomUtils::Range(min, max) : value; }

void QvLightEffect_Wave::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, effect_Wave_High_Intensity, effect_Wave_Low_Intensity, effect_Wave_Time);
}

Routine QvLightEffect_Wave::QvLight_Internal() {
  float start = Effect_Wave_Low_Intensity();
  for (bool rising = true;; rising = !rising) {
    const float end = rising ? Effect_Wave_High_Intensity() : Effect_Wave_Low_Intensity();
    const float duration = Effect_Wave_Time();
    float remaining = duration;
    // Yields at least once for each swing, so a duration of zero cannot trap the routine in a loop
    // that never gives the frame back.
    do {
      remaining -= TimeUtils::GameTime();
      // The share left runs from 1 down to 0, hence the end value comes first. Rising from 1 to 3
      // over 2 seconds, with 0.5 left, the share is 0.25 and the intensity 2.5.
      SetCurIntensity(Math::Lerp(end, start, duration > 0 ? remaining / duration : 0));
      co_await EndOfFrame();
    } while (remaining > 0);
    // The next swing starts from the value just reached and not from a fresh draw, which would
    // make the light jump when the settings use a range.
    start = end;
  }
}

}  // namespace Qv
