#pragma once

#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"
#include "framework/core/config/QvAfxPref.h"

class Light;

namespace Qv {

/// Fits the light on its object to the platform and the quality level, and can tint it by the time of day.
class QvLightEffect : public Component {
  COMPONENT(QvLightEffect, Component)

  // In each frame the first reader starts from the light's own value, so effects build on each other within a frame
  // but never from one frame to the next.
  Color CurLightColor();
  void SetCurLightColor(Color color);
  float CurIntensity();
  void SetCurIntensity(float intensity);

  void OnChangeQuality(int nLevel);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override { StartRoutine(QvLight_Internal()); }
  void OnFrame() override;
  void OnDisable() override { StopAllRoutines(); }

 protected:
  /// Runs from the beginning each time the component is enabled.
  virtual Routine QvLight_Internal() { return {}; }

 private:
  int _requireRenderingQuality = 0;
  bool _castShadow = false;
  int _requireShadowQuality = 1;
  bool _todLinked = false;
  Gradient _todLinkedColor;
  ePlatformObject _enablePlatform = ePlatformObject::EnableAll;
  bool _rangeOverwrapOnMobile = false;
  float _rangeOverwrap = 1;
  bool _disableGameObjectTogether = false;

  Ref<Light> _targetLight;
  Color _defaultColor = Color::White();
  float _defaultIntensity = 0;
  uint64_t _lastColorUpdatedFrame = 0, _lastIntensityUpdatedFrame = 0;
};

/// A light that follows a gradient for its life time, and then removes its object.
class QvLightEffect_Dynamic : public QvLightEffect {
  COMPONENT(QvLightEffect_Dynamic, QvLightEffect)

  void Describe(Fields& f) override;

 protected:
  Routine QvLight_Internal() override;

 private:
  float _lightLifeTime = 1;
  Gradient _lightColorByLifeTime;
};

/// A light whose intensity swings between a low and a high value.
class QvLightEffect_Wave : public QvLightEffect {
  COMPONENT(QvLightEffect_Wave, QvLightEffect)

  /// A fixed value, or one that is drawn anew at each read.
  struct Setting {
    bool useRange = false;
    float value = 1, max = 1, min = 1;

    float Draw() const;
    void Describe(Fields& f) { FIELDS(f, useRange, value, max, min); }
  };

  float Effect_Wave_High_Intensity() const { return effect_Wave_High_Intensity.Draw(); }
  float Effect_Wave_Low_Intensity() const { return effect_Wave_Low_Intensity.Draw(); }
  /// Of one swing.
  float Effect_Wave_Time() const { return effect_Wave_Time.Draw(); }

  void Describe(Fields& f) override;

 protected:
  Routine QvLight_Internal() override;

 private:
  Setting effect_Wave_High_Intensity, effect_Wave_Low_Intensity, effect_Wave_Time;
};

}  // namespace Qv
