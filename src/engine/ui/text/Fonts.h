#pragma once

#include <string>

#include "base/Vector.h"

class Texture;

/// One character of one weight. Lengths are fractions of the text size.
struct Glyph {
  float advance = 0;
  /// Where its picture goes, from the pen on the baseline. This and the rest are set by Fonts::Rasterize.
  Rect box;
  Rect uv;
  /// The part of `box` where the field reaches the glyph's edge, as shares of it: the field falls away from there to
  /// its rim, over which nothing is drawn.
  Rect ink{0, 0, 1, 1};
  /// Null for a blank.
  Texture* texture = nullptr;

  bool rasterized = false;
  int face = 0;
  unsigned index = 0;
};

/// The game's typeface with its fallbacks. Glyphs are kept as distance fields, so one picture serves
/// every size and outline.
namespace Fonts {

inline constexpr float kLineHeight = 1.2f;
/// From the top of a line to its baseline.
inline constexpr float kAscent = 0.94f;
/// A distance field runs from 0 to 1 over this length, and is 0.5 on the glyph's edge.
inline constexpr float kFieldRange = 1.f / 3;
/// The side of a texel of a glyph's field.
inline constexpr float kFieldTexel = 1.f / 48;

/// Glyphs live as long as the process. One that no font has logs once and is a hollow box.
Glyph& Find(char32_t code, bool bold, int family = 0);
/// The number of an installed font family, for `Find`. The empty name is the game's own, 0.
int Family(const std::string& name);
void Rasterize(Glyph& glyph);

}  // namespace Fonts
