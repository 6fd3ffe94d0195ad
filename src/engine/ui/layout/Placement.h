#pragma once

#include <string_view>

#include "base/Enum.h"
#include "base/Vector.h"

/// Distances from the four sides of a box. As text: "all", "horizontal vertical" or "left top right bottom".
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  /// Left or bottom.
  float Low(int axis) const { return axis == 0 ? left : bottom; }
  /// Right or top.
  float High(int axis) const { return axis == 0 ? right : top; }
  float Total(int axis) const { return Low(axis) + High(axis); }
  Rect Shrink(Rect box) const { return {box.x + left, box.y + bottom, box.width - Total(0), box.height - Total(1)}; }
};

/// A point of a box, from (0, 0) at its bottom left to (1, 1). As text: "center", "top", "bottom-left", ...
struct Alignment {
  Vector2 point{0.5f, 0.5f};

  static constexpr Alignment Center() { return {}; }
  static constexpr Alignment Left() { return {{0, 0.5f}}; }
  static constexpr Alignment Right() { return {{1, 0.5f}}; }
  static constexpr Alignment Top() { return {{0.5f, 1}}; }
  static constexpr Alignment Bottom() { return {{0.5f, 0}}; }
  static constexpr Alignment TopLeft() { return {{0, 1}}; }
  bool operator==(const Alignment&) const = default;
};

/// Where a rectangle's width or height comes from. `Auto` stretches where that makes sense and fits elsewhere.
ENUM(Sizing, Auto, Fixed, Fit, Fill);

/// A width or height. As text: a number, "auto", "fit", "fill", or "fill*2" for a double share.
struct Length {
  Sizing sizing = Sizing::Auto;
  /// The size when fixed, the share when filling.
  float value = 0;
};

bool ParseValue(std::string_view text, Edges& value);
bool ParseValue(std::string_view text, Alignment& value);
bool ParseValue(std::string_view text, Length& value);
