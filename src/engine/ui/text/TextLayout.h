#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

class DrawList;

/// A text broken into lines inside a box. It needs no window, and lays out again only after a change.
/// Points are measured from the box's bottom left corner.
class TextLayout {
 public:
  /// Both tell whether anything changed.
  bool SetText(std::string_view text);
  bool SetStyle(const TextStyle& style);
  void SetBox(Vector2 size);

  const std::string& Text() const { return _text; }
  const TextStyle& Style() const { return _style; }

  /// The width of the longest line when nothing is wrapped or shrunk.
  float PreferredWidth() const;
  /// The height at full size in a box of this width.
  float PreferredHeight(float width) const;

  /// The size after shrinking to fit.
  float FittedSize() const;
  /// Whether the text is still larger than its box, or had to be cut short.
  bool Overflows() const;
  /// The lines as shown, without tags.
  std::vector<std::string> Lines() const;

  /// The place of a caret before the shown character `index` (counted in code points); it has no width.
  Rect CaretRect(int index) const;
  /// The caret position nearest to a point.
  int CaretIndexAt(Vector2 point) const;

  void Draw(DrawList& list, const TextPlacement& placement, const TextPaint& paint) const;

 private:
  struct Line {
    int begin, end;
    float width;
    /// The largest glyph size on the line.
    float size;
    bool ellipsis = false;
  };
  struct Arrangement {
    std::vector<Line> lines;
    float scale = 1;
    float width = 0, height = 0;
    bool splitsWord = false;
  };
  enum class Pass { Shadow, Outline, Fill };

  void Invalidate();
  const std::vector<StyledChar>& Chars() const;
  const Arrangement& Arranged() const;
  void BreakLines(float maxWidth, float scale, Arrangement& result) const;
  void ShrinkToFit(float maxWidth) const;
  void Truncate() const;
  bool FitsBox(const Arrangement& arrangement) const;
  float LineAdvance(const Line& line) const;
  Rect LineRect(size_t index) const;
  void DrawPass(Pass pass, DrawList& list, const TextPlacement& placement, const TextPaint& paint) const;

  std::string _text;
  TextStyle _style;
  Vector2 _box{0, 0};

  mutable std::vector<StyledChar> _chars;
  mutable Arrangement _arrangement;
  mutable bool _parsed = false, _arranged = false, _truncated = false;
  mutable float _preferredWidth = -1, _preferredHeight = -1, _preferredHeightWidth = 0;
};
