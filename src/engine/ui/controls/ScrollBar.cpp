#include "engine/ui/controls/ScrollBar.h"

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

DEFINE_COMPONENT(ScrollBar)

namespace {

const TemplateElement kElement("ScrollBar", {"RectTransform", "ScrollBar"});

constexpr float kShortestHandle = 0.08f;

}  // namespace

void ScrollBar::SetValue(float value) {
  value = Math::Clamp01(value);
  if (_view) _view->SetPosition(_vertical, value);
  Show(value, _share);
}

void ScrollBar::Show(float value, float share) {
  _share = Math::Clamp(share, kShortestHandle, 1);
  if (_handle) {
    Vector2 min{0, 0}, max{1, 1};
    min[_vertical] = value * (1 - _share);
    max[_vertical] = min[_vertical] + _share;
    _handle->SetAnchors(min, max);
  }
  if (std::exchange(_value, value) != value) onValueChanged(value);
}

void ScrollBar::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _value, _vertical);
  CONTROL_PART(f, _handle);
}

void ScrollBar::OnEnable() {
  Base::OnEnable();
  Show(_value, _share);
}

std::optional<float> ScrollBar::PlaceOf(const PointerEvent& event) const {
  const std::optional<Vector2> point = Transform()->ScreenToLocal(event.position);
  if (!point || !IsUsable() || _share >= 1) return std::nullopt;
  const Rect box = Transform()->LocalRect();
  return Math::InverseLerp(box.Min()[_vertical], box.Max()[_vertical], (*point)[_vertical]);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  const std::optional<float> place = PlaceOf(event);
  if (!place) return;
  _grip = *place - _value * (1 - _share);
  if (_grip >= 0 && _grip <= _share) return;
  _grip = _share / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  if (const std::optional<float> place = PlaceOf(event)) SetValue((*place - _grip) / (1 - _share));
}
