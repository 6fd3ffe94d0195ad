#pragma once

#include "base/Event.h"
#include "engine/scene/MethodCalls.h"
#include "engine/ui/controls/Selectable.h"

/// A value within a range, shown by an image's fill amount and a handle. A read-only one is a gauge.
class Slider : public Selectable {
  COMPONENT(Slider, Selectable)

  Slider() { _pressScale = 1; }

  /// Raised at once, and only on a change.
  Event<float> onValueChanged;

  float Value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueSilently(float value) { Set(value, false); }
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetMinValue(float min) { SetRange(min, _max); }
  void SetMaxValue(float max) { SetRange(_min, max); }
  void SetRange(float min, float max);
  float NormalizedValue() const { return Math::InverseLerp(_min, _max, _value); }
  void SetNormalizedValue(float share) { SetValue(Math::Lerp(_min, _max, share)); }
  Ref<Image> FillImage() const { return _bar; }

  void Describe(Fields& f) override;
  void OnEnable() override;
  int PointerInterests() const override { return _readOnly ? kNone : kPress | kHover | kDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Set(float value, bool notify);
  void ShowValue();

  float _value = 0, _min = 0, _max = 1;
  bool _wholeNumbers = false;
  bool _vertical = false;
  bool _readOnly = false;
  Ref<Image> _bar;
  /// Travels the length of its parent.
  Ref<RectTransform> _handle;
  MethodCalls _changed;
};
