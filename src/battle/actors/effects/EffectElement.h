#pragma once

#include "base/Vector.h"
#include "game/definitions/enums/CombatEnums.h"

struct EffectTiming {
  float delay = 0;
  float duration = 0;
  bool realTime = false;
};

/// One timed effect: it waits for its delay, runs for its duration, and ends.
class EffectElement {
 public:
  EffectElement(float value, EffectTiming timing)
      : _value(value),
        _realTime(timing.realTime),
        _leastDelayTime(timing.delay),
        _totalDuration(timing.duration),
        _leastDuration(timing.duration) {}
  virtual ~EffectElement() = default;

  virtual eCameraEffectType::e GetEffectType() const = 0;
  float LeastDelayTime() const { return _leastDelayTime; }
  float LifeTimeRatio() const { return _totalDuration > 0 ? _leastDuration / _totalDuration : 0; }

  /// True while it is still waiting.
  bool WaitForDelay();
  /// True once it has ended.
  bool UpdateEffect();

 protected:
  virtual void OnUpdateEffect(float fLeastDuration) = 0;
  virtual void OnRelease() {}

  float FrameTime() const;

  float _value;
  bool _realTime;
  float _leastDelayTime;
  float _totalDuration;
  float _leastDuration;
};

/// Rattles the camera once.
class EffectElement_CamShake : public EffectElement {
 public:
  using EffectElement::EffectElement;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Shake; }

 protected:
  void OnUpdateEffect(float fLeastDuration) override;
};

/// Rolls the camera to and fro once.
class EffectElement_CamShake_Radial : public EffectElement {
 public:
  using EffectElement::EffectElement;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Shake_Radial; }

 protected:
  void OnUpdateEffect(float fLeastDuration) override;
};

/// Jolts the camera along a direction once.
class EffectElement_CamShake_Directional : public EffectElement {
 public:
  EffectElement_CamShake_Directional(float value, EffectTiming timing, Vector3 direction)
      : EffectElement(value, timing), _direction(direction) {}
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Shake_Directional; }

 protected:
  void OnUpdateEffect(float fLeastDuration) override;

 private:
  Vector3 _direction;
};

/// A blur that swells for `fadeInTime` and ebbs for the rest of its duration.
class EffectElement_RadialBlur : public EffectElement {
 public:
  EffectElement_RadialBlur(float size, EffectTiming timing, float weight, float fadeInTime, float fadeOutTime)
      : EffectElement(size, timing), _blurWeight(weight), _fadeInTime(fadeInTime), _fadeOutTime(fadeOutTime) {}
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::RadialBlur; }
  float BlurSize() const { return _value; }

 protected:
  void OnUpdateEffect(float fLeastDuration) override;

 private:
  float _blurWeight, _fadeInTime, _fadeOutTime;
};

/// Slow motion.
class EffectElement_TimeScale : public EffectElement {
 public:
  using EffectElement::EffectElement;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::TimeScale; }

 protected:
  void OnUpdateEffect(float fLeastDuration) override;
};

/// Hides the level around the fighters.
class EffectElement_BlackOut : public EffectElement {
 public:
  static inline bool blackOutEnabled = false;

  using EffectElement::EffectElement;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::BlackOut; }

 protected:
  void OnUpdateEffect(float fLeastDuration) override { blackOutEnabled = fLeastDuration > 0; }
};

/// An offset of the camera that ramps in, holds and ramps out. When it starts, it takes over from others of its kind.
class EffectElement_Ramp : public EffectElement {
 public:
  EffectElement_Ramp(float value, EffectTiming timing, float inTime, float outTime)
      : EffectElement(value, timing), _inTime(inTime), _outTime(outTime) {}

 protected:
  void OnUpdateEffect(float fLeastDuration) final;
  /// With the share of the value that is in force, from 0 to 1.
  virtual void Apply(float ramp) = 0;

 private:
  float _inTime, _outTime;
  bool initialized = false;
};

/// Lowers the camera's angle.
class EffectElement_CamDown : public EffectElement_Ramp {
 public:
  static inline float camDownValue = 0;

  using EffectElement_Ramp::EffectElement_Ramp;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Down; }

 protected:
  void Apply(float ramp) override { camDownValue = _value * ramp; }
  void OnRelease() override { camDownValue = 0; }
};

/// Swings the camera around its target.
class EffectElement_CamRotation : public EffectElement_Ramp {
 public:
  static inline float camRotationValue = 0;

  using EffectElement_Ramp::EffectElement_Ramp;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Rotation; }

 protected:
  void Apply(float ramp) override { camRotationValue = _value * ramp; }
  void OnRelease() override { camRotationValue = 0; }
};

/// Lifts the camera.
class EffectElement_CamHeight : public EffectElement_Ramp {
 public:
  static inline float camHeightValue = 0;

  using EffectElement_Ramp::EffectElement_Ramp;
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Height; }

 protected:
  void Apply(float ramp) override { camHeightValue = _value * ramp; }
  void OnRelease() override { camHeightValue = 0; }
};

/// Moves the camera along its line of sight.
class EffectElement_CamZoom : public EffectElement_Ramp {
 public:
  /// The strongest zoom of this frame.
  static inline float zoomValue = 0;

  EffectElement_CamZoom(float value, EffectTiming timing, float inTime, float outTime, bool curved)
      : EffectElement_Ramp(value, timing, inTime, outTime), useCurve(curved) {}
  eCameraEffectType::e GetEffectType() const override { return eCameraEffectType::Zoom; }

 protected:
  void Apply(float ramp) override;

 private:
  bool useCurve;
};
