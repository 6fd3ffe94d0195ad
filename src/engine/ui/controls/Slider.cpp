#include "engine/ui/controls/Slider.h"

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

DEFINE_COMPONENT(Slider)

static const TemplateElement kElement("Slider", {"RectTransform", "Slider"});

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
  ShowValue();
}

void Slider::Set(float value, bool notify) {
  value = std::isnan(value) ? _min : Math::Clamp(value, _min, _max);
  if (_wholeNumbers) value = Math::Round(value);
  if (value == _value) return;
  _value = value;
  ShowValue();
  if (!notify) return;
  _changed(std::any(value));
  onValueChanged(value);
}

void Slider::ShowValue() {
  if (_bar) _bar->SetFillAmount(NormalizedValue());
  if (!_handle) return;
  Vector2 min = _handle->AnchorMin(), max = _handle->AnchorMax();
  min[_vertical] = max[_vertical] = NormalizedValue();
  _handle->SetAnchors(min, max);
}

void Slider::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _value, _min, _max, _wholeNumbers, _vertical, _readOnly, _changed);
  CONTROL_PART(f, _bar);
  CONTROL_PART(f, _handle);
}

void Slider::OnEnable() {
  Base::OnEnable();
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<RectTransform> track = _handle ? _handle->Parent() : Transform();
  const std::optional<Vector2> point = track->ScreenToLocal(event.position);
  if (!point || !IsUsable()) return;
  const Rect box = track->LocalRect();
  SetNormalizedValue(Math::InverseLerp(box.Min()[_vertical], box.Max()[_vertical], (*point)[_vertical]));
}
