#pragma once

#include "base/Color.h"
#include "base/Vector.h"

/// Everything that decides where a text's glyphs go. Sizes are in canvas units.
struct TextStyle {
  float size = 32;
  /// From `Fonts::Family`.
  int family = 0;
  bool bold = false;
  bool italic = false;
  /// Off for player-written text, which is then shown with its tags.
  bool richText = true;
  bool wrap = true;
  /// Leaves out what does not fit the box and ends the last line with an ellipsis.
  bool truncate = false;
  /// Above 0: the text shrinks to fit its box, but no further than this size.
  float minSize = 0;
  float lineSpacing = 1;
  /// Where the text sits in its box: (0, 1) is top left, (0.5, 0.5) the middle.
  Vector2 alignment{0, 1};

  bool operator==(const TextStyle&) const = default;
};

/// The colours of a text. Changing them needs no new layout.
struct TextPaint {
  /// Colour tags replace its hue and keep its alpha.
  Color color{1, 1, 1, 1};
  /// Multiplied into each line from top to bottom.
  Color gradientTop{1, 1, 1, 1};
  Color gradientBottom{1, 1, 1, 1};
  /// In canvas units; at most about a seventh of the text's size shows.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Vector2 shadowOffset{0, 0};
  Color shadowColor{0, 0, 0, 0};
};

/// Takes a point of a text's box to the screen: origin + x * xAxis + y * yAxis.
struct TextPlacement {
  Vector2 origin{0, 0};
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
};
