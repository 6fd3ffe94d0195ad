/*
 * Turns the placement attributes of a template into anchors, pivot, size and offset. Each accepted
 * attribute is first recorded as written, and then the whole placement is worked out again from
 * all that has been recorded. The result therefore depends on the last value of each attribute,
 * not on their order.
 */
#include "engine/ui/RectTransform.h"

#include "engine/templates/Templates.h"
#include "engine/ui/UIComponent.h"

namespace {

const TemplateElement kPanel("Panel", {"RectTransform"});
const TemplateElement kSpace("Space", {"RectTransform"}, {{"size", "fill"}});

// Any element may take these.
const ImpliedComponent kImplied[] = {
    {"sprite", "Image"}, {"color", "Image"}, {"touch", "Image"},  {"alpha", "CanvasGroup"},
    {"click", "Button"}, {"clip", "Mask"},   {"order", "Canvas"}, {"safe", "SafeArea"},
};

}  // namespace

bool RectTransform::SetAttribute(std::string_view name, std::string_view value) {
  if (!SetPlacementAttribute(name, value)) return false;
  ApplyPlacement();
  return true;
}

bool RectTransform::SetPlacementAttribute(std::string_view name, std::string_view value) {
  if (name == "width" || name == "height") {
    _lengths[name == "height"] = UIComponent::Parsed<Length>(value);
  } else if (name == "size") {
    const size_t space = value.find(' ');
    _lengths[0] = UIComponent::Parsed<Length>(value.substr(0, space));
    // A single word sets both sides; "fill 40" would stretch the width and fix the height.
    _lengths[1] = space == value.npos ? _lengths[0] : UIComponent::Parsed<Length>(value.substr(space + 1));
  } else if (name == "anchor") {
    // A side pins one axis and leaves the other free to stretch.
    _writtenAnchor = value == "fill" ? Vector2{kUnset, kUnset} : UIComponent::Parsed<Alignment>(value).point;
    // With "top" the y anchor stays pinned while x is unset, so an automatic width stretches and
    // an automatic height does not.
    if (value == "top" || value == "bottom") _writtenAnchor.x = kUnset;
    if (value == "left" || value == "right") _writtenAnchor.y = kUnset;
  } else if (name == "pivot") {
    _writtenPivot = UIComponent::Parsed<Alignment>(value).point;
  } else if (name == "pos") {
    _writtenOffset = UIComponent::Parsed<Vector2>(value);
  } else if (name == "margin") {
    _margins = UIComponent::Parsed<Edges>(value);
  } else {
    return false;
  }
  return true;
}

void RectTransform::ApplyPlacement() {
  for (const int axis : {0, 1}) {
    const Length length = _lengths[axis];
    const bool pinned = _writtenAnchor[axis] != kUnset;
    const bool stretches = length.sizing == Sizing::Fill || (length.sizing == Sizing::Auto && !pinned);
    const float anchor = pinned ? _writtenAnchor[axis] : 0.5f;

    _pivotPoint[axis] = _writtenPivot ? (*_writtenPivot)[axis] : anchor;
    _anchorMin[axis] = stretches ? 0 : anchor;
    _anchorMax[axis] = stretches ? 1 : anchor;
    _sizeDelta[axis] = stretches ? -_margins.Total(axis) : length.value;
    const float marginShare = stretches ? _pivotPoint[axis] : anchor;
    // Margins shift the pivot by its share of them. Stretched with a low margin of 10, a high one
    // of 30 and the pivot at 0.5, the offset is 10 - 40 * 0.5 = -10 and the size delta -40: in a
    // parent 100 wide the rectangle runs from 10 to 70.
    _anchoredPosition[axis] = _writtenOffset[axis] + _margins.Low(axis) - _margins.Total(axis) * marginShare;
  }
}
