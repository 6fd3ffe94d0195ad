#pragma once

#include "base/Color.h"
#include "engine/ui/Forward.h"
#include "engine/ui/controls/Button.h"

/// Colours a slider's image by its value.
class QvColoredSlider : public Component {
  COMPONENT(QvColoredSlider, Component)

  /// The colour for values up to `ratio`. The first element that fits counts.
  struct QvColoredSliderElement {
    float ratio = 0;
    Color color = Color::White();

    void Describe(Fields& f) { FIELDS(f, ratio, color); }
  };

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnValueChanged(float value);

  Ref<Slider> _slider;
  Ref<Image> _sliderImage;
  Color _defaultColor = Color::White();
  std::vector<QvColoredSliderElement> _elements;
};

/// Colours some graphics by whether the control beside it is interactable.
class InteractionLinkObject : public Component {
  COMPONENT(InteractionLinkObject, Component)

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  std::vector<Ref<Graphic>> _targets;
  Color _enableColor = Color::White(), _disableColor = Color::White();

  Ref<Selectable> _selectable;
  std::optional<bool> _lastState;
};

/// A button that takes a long drag for no click.
class DragRangeLimitedButton : public Button {
  COMPONENT(DragRangeLimitedButton, Button)

  void Describe(Fields& f) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int _rangeLimitPixel = 50;
  Vector2 _mouseTouchStart, _mouseTouchEnd;
};

/// Sizes its rectangle to reach around its children, whenever their number changes.
class QvSimpleContentSizeFilter : public Component {
  COMPONENT(QvSimpleContentSizeFilter, Component)

  void Describe(Fields& f) override { FIELDS(f, _horizonFit, _verticalFit, _childToDown); }
  void OnWake() override;
  void OnFixedStep() override { Refresh(); }

 private:
  void Refresh();

  bool _horizonFit = false, _verticalFit = false, _childToDown = false;

  Ref<RectTransform> _rectTransform;
  Ref<LayoutGroup> _layoutGroup;
  int _prevChildCount = 0;
};
