#pragma once

#include "base/Event.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/events/PointerHandler.h"

/// Moves its content, by default its first child, under the finger or the wheel, with momentum and a springy end.
/// The content fits its own children along the scrolling direction unless it has a fixed size. With `fillView`, content
/// that is shorter than the view is stretched to it, so that its rows of `fill` share what is left.
class ScrollView : public UIComponent, public PointerHandler {
  COMPONENT(ScrollView, UIComponent)

  /// Gives both positions whenever the content has moved.
  Event<Vector2> onValueChanged;

  Ref<RectTransform> Content();
  /// The content's parent.
  Ref<RectTransform> Viewport();
  Ref<ScrollBar> VerticalBar() const { return _verticalBar; }
  Ref<ScrollBar> HorizontalBar() const { return _horizontalBar; }

  /// 1 at the top, 0 at the bottom.
  float VerticalPosition() { return Position(1); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }
  /// 0 at the left, 1 at the right.
  float HorizontalPosition() { return Position(0); }
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  float Position(int axis);
  void SetPosition(int axis, float position);
  /// Moves as little as it takes to bring a descendant of the content into view.
  void Reveal(Ref<RectTransform> item);
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _dragging; }
  /// While false, a finger or the wheel leaves the content where it is.
  void SetScrollable(bool bScrollable) { _scrollable = bScrollable; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void FinishDrawing(Painter& painter) override;
  int PointerInterests() const override { return kDrag | kWheel; }
  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  bool WantsDrag(Vector2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  void OnWheel(const PointerEvent& event) override;

 protected:
  /// The axis that it scrolls along.
  int Axis() const { return _horizontal ? 0 : 1; }
  /// How far the content has moved from its start, which is the top or the left.
  float Offset();
  void SetOffset(float offset);
  /// The largest offset that leaves no gap.
  float Range();
  /// Gives the content, the first time it is needed.
  virtual Ref<RectTransform> FindContent();
  virtual void OnScrolled() {}

 private:
  void Glide(float seconds);
  void Report();
  void StretchContent();

  Ref<RectTransform> _content;
  Ref<ScrollBar> _verticalBar, _horizontalBar;
  bool _horizontal = false;
  bool _elastic = true;
  bool _inertia = true;
  /// Draws a thin mark of the position where there is no bar.
  bool _indicator = true;
  bool _scrollable = true;
  bool _fillView = false;

  bool _contentReady = false;
  bool _dragging = false;
  float _dragStartOffset = 0;
  Vector2 _dragStartPoint;
  float _velocity = 0;
  float _lastOffset = 0, _lastRange = 0;
};
