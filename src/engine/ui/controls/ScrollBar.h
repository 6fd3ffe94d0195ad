#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Selectable.h"

/// Shows and sets a scroll view's position: 0 is the left or bottom end, 1 the right or top.
class ScrollBar : public Selectable {
  COMPONENT(ScrollBar, Selectable)

  ScrollBar() { _pressScale = 1; }

  Event<float> onValueChanged;

  float Value() const { return _value; }
  /// Always moves the scroll view there, even if the bar itself has not caught up with new content yet.
  void SetValue(float value);

  void Describe(Fields& f) override;
  void OnEnable() override;
  int PointerInterests() const override { return kPress | kHover | kDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  friend class ScrollView;

  /// `share` is how much of the content is in view.
  void Show(float value, float share);
  std::optional<float> PlaceOf(const PointerEvent& event) const;

  float _value = 1;
  bool _vertical = true;
  Ref<RectTransform> _handle;

  Ref<ScrollView> _view;
  float _share = 1;
  /// Where the handle was taken, from its low end.
  float _grip = 0;
};
