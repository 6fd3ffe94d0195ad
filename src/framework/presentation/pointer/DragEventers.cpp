/*
 * Turns pointer drags into callbacks for three kinds of control: a floating stick, a general drag
 * area and a pad around a pivot. In each of them OnBeginDrag takes up a drag only if a listener is
 * set, and _isClicked then lets OnDrag through until OnEndDrag clears it. The stick, and the drag
 * area in its direction mode, also report from OnFrame, because a resting finger brings no new
 * movement. The stick alone keeps recent samples, from which it decides at release whether the
 * drag was a flick.
 */
#include "framework/presentation/pointer/DragEventers.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(UIEventer_MovableDragHandler)
DEFINE_COMPONENT(UIEventer_DragHandler)
DEFINE_COMPONENT(UIEventer_PadHandler)

static void PlaceAt(Ref<RectTransform> rect, Vector2 screenPoint) {
  if (rect) rect->Object()->SetPosition(Vector3::From(screenPoint));
}

static Vector2 Limited(Vector2 offset, float limit) {
  // Shortens the offset to the limit but keeps its direction.
  return offset.Magnitude() > limit ? offset.Normalized() * limit : offset;
}

// UIEventer_MovableDragHandler

void UIEventer_MovableDragHandler::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _defaultDragPadImage, _dragPadRoot, _dragPadImg);
  FIELDS(f, _dragPad_AutoHide, _dragEventThreshold, _dragPadImgMaxDistance, _fastDrag_Enable, _fastDrag_SamplingFrame,
         _fastDrag_Distance, _fastDrag_TimeLimit, _fastDrag_DistanceLastFrame, _fastDrag_TimeLimitLastFrame);
}

void UIEventer_MovableDragHandler::OnWake() {
  if (_dragPad_AutoHide) Utils::SafeActive(std::array{_dragPadImg, _dragPadRoot}, false);
}

void UIEventer_MovableDragHandler::Init(Callback<Vector2> pDragEventListener, Callback<> pDragComplete,
                                        Callback<Vector2> pOnFastDrag) {
  _dragEventListener = std::move(pDragEventListener);
  _dragComplete = std::move(pDragComplete);
  _fastDragEvent = std::move(pOnFastDrag);
  _curDragPoint = {};
}

void UIEventer_MovableDragHandler::Release() { Init(nullptr, nullptr, _fastDragEvent); }

float UIEventer_MovableDragHandler::PixelsPerUnit() const {
  // Settings are multiplied by this and measured pixels divided by it: at a scale of 2, a knob
  // distance of 25 becomes 50 pixels. Without a canvas both stay as they are.
  const Ref<Canvas> canvas = Transform()->RootCanvas();
  return canvas ? canvas->ScaleFactor() : 1;
}

void UIEventer_MovableDragHandler::OnBeginDrag(const PointerEvent& event) {
  if (!_dragEventListener) return;
  _timeSecFromDragBegin = 0;
  _curDragPoint = {};
  _startPosition = event.position;
  _isClicked = true;
  _beyondThreshold = false;
  Utils::SafeActive(_defaultDragPadImage, false);
  // The base first, since the knob may be its child.
  for (const Ref<RectTransform> pad : {_dragPadRoot, _dragPadImg}) {
    Utils::SafeActive(pad, true);
    PlaceAt(pad, event.position);
  }
  // The starting point counts as the first sample, so a single movement is enough to judge a
  // flick.
  if (_fastDrag_Enable) _fastDragSamplings = {{_startPosition, 0}};
}

void UIEventer_MovableDragHandler::OnFrame() {
  if (!_isClicked) return;
  _timeSecFromDragBegin += Time::Delta();
  _dragEventListener(_curDragPoint);
}

void UIEventer_MovableDragHandler::OnDrag(const PointerEvent& event) {
  if (!_isClicked) return;
  const Vector2 offset = event.position - _startPosition;
  _curDragPoint = offset.Normalized();
  PlaceAt(_dragPadImg, _startPosition + Limited(offset, _dragPadImgMaxDistance * PixelsPerUnit()));
  if (_fastDrag_Enable) {
    _fastDragSamplings.push_back({event.position, _timeSecFromDragBegin});
    // Drops the oldest sample, so that a flick is judged by the end of a long drag and not by all
    // of it.
    if (std::ssize(_fastDragSamplings) > _fastDrag_SamplingFrame) _fastDragSamplings.erase(_fastDragSamplings.begin());
  }
  // Stays set once reached, so a finger that comes back near the start still gets its drag
  // reports.
  _beyondThreshold |= offset.Magnitude() >= _dragEventThreshold * PixelsPerUnit();
  if (_beyondThreshold) _dragEventListener(_curDragPoint);
}

void UIEventer_MovableDragHandler::OnEndDrag(const PointerEvent& event) {
  _isClicked = false;
  _curDragPoint = {};
  Utils::SafeActive(_defaultDragPadImage, true);
  for (const Ref<RectTransform> pad : {_dragPadImg, _dragPadRoot}) {
    if (!pad) continue;
    if (_dragPad_AutoHide) Utils::SafeActive(pad, false);
    pad->SetAnchoredPosition({});
  }
  _dragComplete();
  // EndsInFlick is false for fewer than two samples, so front and back exist here. The samples are
  // cleared only afterwards, since the direction comes from them.
  if (EndsInFlick(event.position))
    _fastDragEvent((_fastDragSamplings.back().pos - _fastDragSamplings.front().pos).Normalized());
  _fastDragSamplings.clear();
}

// Asks for enough distance within the time limit from the oldest sample, and for a recent last
// one. Time runs on in OnFrame while the finger rests, so with the default limit of 0.05 a pause
// of 0.2 seconds before release rules out a flick.
bool UIEventer_MovableDragHandler::EndsInFlick(Vector2 release) const {
  constexpr float kSameMoment = 0.001f;
  if (_fastDragSamplings.size() < 2) return false;
  const auto age = [&](const FastDragSample& sample) { return _timeSecFromDragBegin - sample.sec; };
  const auto distance = [&](const FastDragSample& sample) {
    return Vector2::Distance(sample.pos, release) / PixelsPerUnit();
  };

  const FastDragSample& first = _fastDragSamplings.front();
  // A sample taken at the moment of release says nothing about the last movement, so the one
  // before it is used. With samples at 0.08 and 0.10 and a release at 0.10, the first of them
  // counts, at an age of 0.02. The size check above guarantees that it exists.
  const FastDragSample& last = _fastDragSamplings.rbegin()[age(_fastDragSamplings.back()) < kSameMoment ? 1 : 0];
  return distance(first) >= _fastDrag_Distance && age(first) < _fastDrag_TimeLimit &&
         distance(last) >= _fastDrag_DistanceLastFrame && age(last) < _fastDrag_TimeLimitLastFrame;
}

// UIEventer_DragHandler

void UIEventer_DragHandler::Describe(Fields& f) {
  FIELDS(f, _dragRatio, _dragType, _dragPadImgMaxDistance);
  OPTIONAL_FIELDS(f, _dragPadImg);
}

void UIEventer_DragHandler::Init(Callback<Vector2> pDragEventListener, Callback<Vector2> pDragStart,
                                 Callback<> pDragComplete) {
  _dragEventListener = std::move(pDragEventListener);
  _dragStart = std::move(pDragStart);
  _dragComplete = std::move(pDragComplete);
  _curDragPoint = {};
}

void UIEventer_DragHandler::Release() { Init(nullptr, _dragStart, nullptr); }

void UIEventer_DragHandler::OnBeginDrag(const PointerEvent& event) {
  if (!_dragEventListener) return;
  _curDragPoint = {};
  _prevDragPoint = event.position;
  _isClicked = true;
  PlaceAt(_dragPadImg, event.position);
  _dragStart(_prevDragPoint);
}

void UIEventer_DragHandler::OnDrag(const PointerEvent& event) {
  if (!_isClicked) return;
  PlaceAt(_dragPadImg, event.position);
  if (_dragType == eDragHandlerType::DirectionDrag) {
    _curDragPoint = event.position;
    // PlaceAt has just put the knob under the pointer, and this pulls it back to within the limit
    // around its anchor.
    if (_dragPadImg) _dragPadImg->SetAnchoredPosition(Limited(_dragPadImg->AnchoredPosition(), _dragPadImgMaxDistance));
    return;
  }
  _curDragPoint = (event.position - _prevDragPoint) * _dragRatio;
  // Drag keeps measuring from the start, while RelativeDrag moves the reference along. From x 100
  // through 110 to 130 at a ratio of 1, the first reports 10 and 30, the second 10 and 20.
  if (_dragType == eDragHandlerType::RelativeDrag) _prevDragPoint = event.position;
  _dragEventListener(_curDragPoint);
}

void UIEventer_DragHandler::OnEndDrag(const PointerEvent&) {
  _isClicked = false;
  _curDragPoint = {};
  if (_dragPadImg) _dragPadImg->SetAnchoredPosition({});
  _dragComplete();
}

void UIEventer_DragHandler::OnFrame() {
  // A zero point stands for no movement yet or a finished drag, since OnBeginDrag and OnEndDrag
  // both reset it.
  if (_dragType != eDragHandlerType::DirectionDrag || _curDragPoint == Vector2::Zero()) return;
  _dragEventListener((_curDragPoint - Transform()->AnchoredPosition()).Normalized() * _dragRatio);
}

// UIEventer_PadHandler

void UIEventer_PadHandler::Describe(Fields& f) { FIELDS(f, _pivot); }

void UIEventer_PadHandler::InvokeDrag(const PointerEvent& event) {
  // Normalized, so the listener learns the direction from the pivot but not how far away the
  // pointer is.
  _padEventListener((event.position - _pivot->AnchoredPosition()).Normalized());
}

void UIEventer_PadHandler::OnBeginDrag(const PointerEvent& event) {
  if (!_padEventListener) return;
  InvokeDrag(event);
  _isClicked = true;
}

void UIEventer_PadHandler::OnDrag(const PointerEvent& event) {
  if (_isClicked) InvokeDrag(event);
}

void UIEventer_PadHandler::OnEndDrag(const PointerEvent& event) {
  InvokeDrag(event);
  _isClicked = false;
}

}  // namespace Qv
