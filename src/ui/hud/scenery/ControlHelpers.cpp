/*
 * Small controls that work independently of each other. Two set colours, one when a slider's value
 * changes and one by checking a control in each frame; a button weighs the distance between press
 * and release before it passes a click on; the last measures its children to set its own size.
 */
#include "ui/hud/scenery/ControlHelpers.h"

#include <cmath>

#include "engine/ui/UI.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/presentation/widgets/UIUtils.h"

DEFINE_COMPONENT(QvColoredSlider)
DEFINE_COMPONENT(InteractionLinkObject)
DEFINE_COMPONENT(DragRangeLimitedButton)
DEFINE_COMPONENT(QvSimpleContentSizeFilter)

// QvColoredSlider

void QvColoredSlider::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _slider);
  FIELDS(f, _sliderImage, _defaultColor, _elements);
}

void QvColoredSlider::OnWake() {
  if (!_slider) _slider = GetComponent<Slider>();
  if (_slider) _slider->onValueChanged.Add(this, &QvColoredSlider::OnValueChanged);
}

void QvColoredSlider::OnValueChanged(float value) {
  // The elements must stand in ascending order of ratio. With 0.3 and 0.7, a value of 0.3 takes
  // the first, 0.5 the second and 0.9 the default colour.
  const auto element = std::ranges::find_if(_elements, [value](const auto& each) { return each.ratio >= value; });
  Qv::UIUtils::SafeSetColor(_sliderImage, element == _elements.end() ? _defaultColor : element->color);
}

// InteractionLinkObject

void InteractionLinkObject::Describe(Fields& f) { FIELDS(f, _targets, _enableColor, _disableColor); }

void InteractionLinkObject::OnWake() { _selectable = GetComponent<Selectable>(); }

void InteractionLinkObject::OnFrame() {
  // The stored state starts empty and so differs from both answers, which colours the targets in
  // the first frame.
  if (!_selectable || _lastState == _selectable->IsInteractable()) return;
  _lastState = _selectable->IsInteractable();
  for (const Ref<Graphic> target : _targets)
    Qv::UIUtils::SafeSetColor(target, *_lastState ? _enableColor : _disableColor);
}

// DragRangeLimitedButton

void DragRangeLimitedButton::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _rangeLimitPixel);
}

void DragRangeLimitedButton::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  _mouseTouchStart = event.position;
}

void DragRangeLimitedButton::OnPointerUp(const PointerEvent& event) {
  Base::OnPointerUp(event);
  _mouseTouchEnd = event.position;
}

void DragRangeLimitedButton::OnPointerClick(const PointerEvent& event) {
  const Vector2 moved = _mouseTouchEnd - _mouseTouchStart;
  const auto limit = static_cast<float>(_rangeLimitPixel);
  // Relies on the release having been stored before the click arrives. Each axis is measured
  // alone: with a limit of 50, a move of (40, 50) still clicks and one of (51, 0) does not.
  if (std::abs(moved.x) <= limit && std::abs(moved.y) <= limit) Base::OnPointerClick(event);
}

// QvSimpleContentSizeFilter

void QvSimpleContentSizeFilter::OnWake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) return SetEnabled(false);
  _layoutGroup = GetComponent<LayoutGroup>();
  Refresh();
}

void QvSimpleContentSizeFilter::Refresh() {
  const int count = std::ssize(_rectTransform->Children());
  // The count starts at 0, so a rectangle without children keeps its size at first. A child that
  // only moves or grows sets off no new measuring.
  if (count == std::exchange(_prevChildCount, count)) return;

  // The children's places are read below, so the layout has to be up to date first.
  _rectTransform->UpdateLayout();
  float right = 0, bottom = 0, top = 0;
  for (const Ref<RectTransform> child : _rectTransform->Children()) {
    const Vector2 lowerLeft = child->AnchoredPosition() + child->LocalRect().Min();
    const Vector2 upperRight = lowerLeft + child->Size();
    right = std::max(right, upperRight.x);
    top = std::max(top, upperRight.y);
    bottom = std::min(bottom, lowerLeft.y);
  }
  const Edges padding = _layoutGroup ? _layoutGroup->Padding() : Edges{};
  if (_horizonFit) _rectTransform->SetWidth(right + padding.right);
  // For children that run downwards, a lowest edge at -120 and a bottom padding of 10 give a
  // height of 130.
  if (_verticalFit) _rectTransform->SetHeight(_childToDown ? padding.bottom - bottom : top + padding.top);
}
