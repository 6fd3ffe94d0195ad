/*
 * Settles sizes and positions in a tree of rectangles. Invalidating forgets the cached measures,
 * marks the rectangle stale and flags the way up to the root as pending. A layout then starts at
 * the top and follows only the pending branches down. Wishes for size are measured from the
 * children upwards, while a layout group hands out the final areas from above.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace {

/// Arranging may change content, which asks for another pass; a tree that never settles waits for the next frame.
constexpr int kMaxPasses = 4;

}  // namespace

void RectTransform::SetFloating(bool floating) {
  _float = floating;
  if (_parent) _parent->InvalidateLayout();
}

void RectTransform::InvalidateLayout() {
  // Has to be read before the next line clears both measures.
  const bool wasMeasured = _measuredWidth != kUnset || _measuredHeight != kUnset;
  _measuredWidth = _measuredHeight = kUnset;
  RequestLayout();
  // Nothing outside can depend on content that was never measured.
  if (wasMeasured && _parent && !_float) _parent->InvalidateLayout();
}

void RectTransform::RequestLayout() {
  _layoutStale = _layoutPending = true;
  // The walk may stop at the first pending ancestor, since those above it were flagged along with
  // it.
  for (RectTransform* above = _parent.Get(); above && !above->_layoutPending; above = above->_parent.Get()) {
    above->_layoutPending = true;
  }
}

void RectTransform::UpdateLayout() {
  Size();
  // An object that is itself inactive is missing from its parent's children, so a layout from the
  // root would not reach it and it starts its own.
  if (_parent && Object()->IsActiveSelf()) return _parent->UpdateLayout();
  for (int pass = 0; pass < kMaxPasses && _layoutPending; ++pass) RunLayout();
}

void RectTransform::RunLayout() {
  if (_layoutStale) {
    ++_layoutCount;
    // A size set by the parent's group or by the screen must not be overwritten with the
    // content's.
    if (!IsArrangedByParent() && !FillsScreen()) FitToContent();
    // Cleared before arranging, so that a request raised meanwhile survives and leads to another
    // pass.
    _layoutStale = false;
    if (_layout) _layout->Arrange();
  }
  // The list is asked for on each turn, as laying out one child may change it.
  for (size_t index = 0; index < Children().size(); ++index) {
    if (RectTransform& child = *_children[index]; child._layoutPending) child.RunLayout();
  }
  _layoutPending = _layoutStale || std::ranges::any_of(Children(), [](auto child) { return child->_layoutPending; });
}

bool RectTransform::IsArrangedByParent() const {
  return !_float && _parent && _parent->_layout && _parent->_layout->SetsSizes();
}

void RectTransform::FitToContent() {
  for (const int axis : {0, 1}) {
    // Width comes first in this loop because the height is measured for the final width.
    if (_lengths[axis].sizing == Sizing::Fixed || IsStretched(axis)) continue;
    const float length = axis == 0 ? PreferredWidth() : PreferredHeight(Width());
    if (length == _sizeDelta[axis]) continue;
    _sizeDelta[axis] = length;
    Place();
  }
}

void RectTransform::PlaceAt(Rect area) {
  Size();
  // Hung from the top left corner, where every layout starts.
  _anchorMin = _anchorMax = {0, 1};
  _sizeDelta = area.Size();
  // With a centred pivot, an area from (10, -50) sized 100 by 40 puts the pivot at (60, -30);
  // taking off the anchor's position leaves the distance to store.
  _anchoredPosition = area.Min() + area.Size() * _pivotPoint - AnchorPosition();
  Place();
}

float RectTransform::Limited(int axis, float length) const {
  return axis == 0 ? Math::Clamp(length, _minWidth, _maxWidth) : Math::Clamp(length, _minHeight, _maxHeight);
}

float RectTransform::PreferredWidth() const {
  // A fixed length is returned as it is, without the limits.
  if (_lengths[0].sizing == Sizing::Fixed) return _lengths[0].value;
  if (_measuredWidth == kUnset) _measuredWidth = Limited(0, MeasureWidth());
  return _measuredWidth;
}

float RectTransform::PreferredHeight(float width) const {
  if (_lengths[1].sizing == Sizing::Fixed) return _lengths[1].value;
  // The height is kept for one width only; asking with another measures again.
  if (_measuredHeight == kUnset || width != _measuredHeightFor) {
    _measuredHeight = Limited(1, MeasureHeight(width));
    _measuredHeightFor = width;
  }
  return _measuredHeight;
}

bool RectTransform::AddsToParentSize(int axis) const {
  if (_float) return false;
  // A picture stretched over its parent is a backdrop, whatever its native size.
  return !IsStretched(axis) || !Children().empty() || !GetComponent<Image>();
}

// Without a layout group the children lie on top of each other, so the largest decides.

float RectTransform::MeasureWidth() const {
  if (_layout) return _layout->MeasureWidth();
  float width = 0;
  for (const Ref<UIComponent> part : _parts) width = std::max(width, part->MeasureWidth());
  for (const Ref<RectTransform> child : Children()) {
    if (child->AddsToParentSize(0)) width = std::max(width, child->PreferredWidth() + child->_margins.Total(0));
  }
  return width;
}

float RectTransform::MeasureHeight(float width) const {
  if (_layout) return _layout->MeasureHeight(width);
  float height = 0;
  for (const Ref<UIComponent> part : _parts) height = std::max(height, part->MeasureHeight(width));
  for (const Ref<RectTransform> child : Children()) {
    if (!child->AddsToParentSize(1)) continue;
    // A stretched child is measured at the width it will get: 280 in a parent of 300 with margins
    // of 20 in total.
    const float childWidth = child->IsStretched(0) ? width - child->_margins.Total(0) : child->PreferredWidth();
    height = std::max(height, child->PreferredHeight(childWidth) + child->_margins.Total(1));
  }
  return height;
}
