#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollBar.h"

DEFINE_COMPONENT(ScrollView)

namespace {

const TemplateElement kElement("Scroll", {"RectTransform", "Mask", "ScrollView"}, {{"size", "fill"}});

/// The share of its speed that gliding content keeps after a second.
constexpr float kSpeedKept = 0.06f;
constexpr float kSlowestGlide = 8;
constexpr float kSpringSeconds = 0.1f;
constexpr float kWheelStep = 160;
constexpr float kIndicatorWidth = 6, kShortestIndicator = 64;
constexpr Color kIndicatorColor{0.6f, 0.72f, 1, 0.35f};

/// How far content follows a finger that has pulled it `overshoot` beyond its end.
float Resisted(float overshoot, float viewLength) {
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)) * viewLength * Math::Sign(overshoot);
}

}  // namespace

Ref<RectTransform> ScrollView::FindContent() {
  for (const Ref<RectTransform> child : Transform()->Children()) {
    if (!child->IsFloating()) return child;
  }
  return RectTransform::Create("Content", Object());
}

Ref<RectTransform> ScrollView::Content() {
  if (_contentReady) return _content;
  _contentReady = true;
  if (!_content) _content = FindContent();

  // The content hangs by its top or left edge, so that it grows away from where the player starts reading.
  const int axis = Axis();
  Vector2 min = _content->AnchorMin(), max = _content->AnchorMax(), pivot = _content->Pivot();
  min[axis] = max[axis] = pivot[axis] = static_cast<float>(axis);
  _content->SetAnchors(min, max);
  _content->SetPivot(pivot);
  if (_content->GetLength(axis).sizing != Sizing::Fixed) _content->FitContent(axis);
  SetOffset(0);
  return _content;
}

Ref<RectTransform> ScrollView::Viewport() { return Content()->Parent(); }

float ScrollView::Offset() { return _horizontal ? -Content()->AnchoredPosition().x : Content()->AnchoredPosition().y; }

void ScrollView::SetOffset(float offset) {
  Vector2 position = Content()->AnchoredPosition();
  position[Axis()] = _horizontal ? -offset : offset;
  _content->SetAnchoredPosition(position);
}

float ScrollView::Range() {
  Content()->UpdateLayout();
  return std::max(_content->Size()[Axis()] - Viewport()->Size()[Axis()], 0.f);
}

float ScrollView::Position(int axis) {
  const float travelled = axis == Axis() ? Math::InverseLerp(0, Range(), Offset()) : 0;
  return axis == 0 ? travelled : 1 - travelled;
}

void ScrollView::SetPosition(int axis, float position) {
  if (axis != Axis()) return;
  StopMovement();
  SetOffset(Range() * Math::Clamp01(axis == 0 ? position : 1 - position));
  OnScrolled();
}

void ScrollView::Reveal(Ref<RectTransform> item) {
  const float range = Range();
  const std::array<Vector3, 4> corners = item->WorldCorners();
  const std::optional<Vector2> low = _content->ScreenToLocal(corners[0].XY());
  const std::optional<Vector2> high = _content->ScreenToLocal(corners[2].XY());
  if (!low || !high) return;
  const float start = _horizontal ? low->x : -high->y, end = _horizontal ? high->x : -low->y;
  StopMovement();
  SetOffset(Math::Clamp(std::min(std::max(Offset(), end - Viewport()->Size()[Axis()]), start), 0, range));
}

void ScrollView::Describe(Fields& f) {
  FIELDS(f, _horizontal, _elastic, _inertia, _indicator, _fillView);
  CONTROL_PART(f, _content);
  CONTROL_PART(f, _verticalBar);
  CONTROL_PART(f, _horizontalBar);
}

void ScrollView::OnWake() {
  Content();
  for (const Ref<ScrollBar> bar : {_verticalBar, _horizontalBar}) {
    if (bar) bar->_view = this;
  }
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
  Base::OnDisable();
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!_dragging) {
    Glide(seconds);
  } else if (seconds > 0) {
    constexpr float kSmoothing = 20;
    _velocity = _inertia ? Math::Lerp(_velocity, (Offset() - _lastOffset) / seconds, seconds * kSmoothing) : 0;
  }
  OnScrolled();
  Report();
  if (_fillView) StretchContent();
}

void ScrollView::StretchContent() {
  const int axis = Axis();
  const Ref<RectTransform> content = Content();
  content->SetMinLength(axis, std::max(0.f, Viewport()->Size()[axis] - content->Margin().Total(axis)));
}

void ScrollView::Glide(float seconds) {
  const float range = Range();
  float offset = Offset();
  const float nearest = Math::Clamp(offset, 0, range);
  if (offset == nearest) {
    _velocity = std::abs(_velocity) < kSlowestGlide ? 0 : _velocity * std::pow(kSpeedKept, seconds);
    offset += _velocity * seconds;
    if (!_elastic) offset = Math::Clamp(offset, 0, range);
  } else if (!_elastic || range != _lastRange || std::abs(offset - nearest) < 0.5f) {
    // Content that has shrunk is put right at once; only a pull springs back.
    offset = nearest;
    StopMovement();
  } else {
    offset = Math::SmoothDamp(offset, nearest, _velocity, kSpringSeconds, seconds);
  }
  SetOffset(offset);
}

void ScrollView::Report() {
  const bool moved = std::exchange(_lastOffset, Offset()) != Offset();
  const bool resized = std::exchange(_lastRange, Range()) != Range();
  if (const Ref<ScrollBar> bar = _horizontal ? _horizontalBar : _verticalBar) {
    const float view = Viewport()->Size()[Axis()];
    bar->Show(Position(Axis()), _lastRange > 0 ? view / (view + _lastRange) : 1);
  }
  if (moved || resized) onValueChanged({Position(0), Position(1)});
}

void ScrollView::FinishDrawing(Painter& painter) {
  if (!_indicator || _verticalBar || _horizontal || _lastRange < 1) return;
  const Rect box = Transform()->LocalRect();
  const float length = std::max(box.height * box.height / (box.height + _lastRange), kShortestIndicator);
  const float bottom = box.y + (box.height - length) * (1 - Math::InverseLerp(0, _lastRange, _lastOffset));
  painter.Quad({}, {box.Max().x - kIndicatorWidth, bottom, kIndicatorWidth, length}, {}, kIndicatorColor);
}

bool ScrollView::WantsDrag(Vector2 direction) const {
  // Content that fits has nowhere to go: a finger or a mouse that slips a little on one of its rows is still
  // pressing the row, not pulling a list that would only spring back.
  if (!_scrollable || _lastRange < 1) return false;
  return std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  _dragStartOffset = Offset();
  _dragStartPoint = Viewport()->ScreenToLocal(event.dragStartPosition).value_or(Vector2{});
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vector2> point = Viewport()->ScreenToLocal(event.position);
  if (!_dragging || !point) return;
  const Vector2 pulled = *point - _dragStartPoint;
  const float wanted = _dragStartOffset + (_horizontal ? -pulled.x : pulled.y);
  const float allowed = Math::Clamp(wanted, 0, Range());
  SetOffset(allowed + (_elastic ? Resisted(wanted - allowed, Viewport()->Size()[Axis()]) : 0));
}

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMovement();
  if (!_scrollable) return;
  SetOffset(Math::Clamp(Offset() + (event.delta.x - event.delta.y) * kWheelStep, 0, Range()));
}
