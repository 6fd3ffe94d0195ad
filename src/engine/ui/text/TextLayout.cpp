/*
 * Breaks styled characters into lines within a box, shrinks or cuts them to fit, and draws them as
 * distance-field quads. Work is put off: setters only clear flags, Chars parses when needed, and
 * Arranged lays out when a query or a draw asks for it. The preferred-size queries use the same
 * `_arrangement` as scratch space and therefore mark it stale. Code that reads `_chars` or
 * `_arrangement` directly must have called Arranged first. Since const methods write these caches,
 * one object must not be used from two threads at once.
 */
#include "engine/ui/text/TextLayout.h"

#include <utf8.h>

#include "engine/render/DrawList.h"
#include "engine/ui/text/Fonts.h"

namespace {

/// A box sized from the preferred size must fit in spite of rounding.
constexpr float kSlack = 0.05f;
// Six halvings narrow the range to 1/64: between 16 and 32 the result is within 0.25 of the limit.
constexpr int kShrinkSteps = 6;
constexpr char32_t kEllipsis = U'…';
constexpr float kItalicSlant = 0.2f;
/// The typeface is light for text on a dark ground, so its strokes grow by this much of the size.
constexpr float kRegularWeight = 0.008f, kBoldWeight = 0.014f;
/// Nearer to the rim of a distance field, an outline would be cut off square.
constexpr float kOutermostEdge = 0.08f;
/// How far beyond a point the bilinear filter of a glyph's field reads, and a texel more for a field that is not quite
/// a distance, in text sizes.
constexpr float kFieldFilterReach = 2 * Fonts::kFieldTexel;

// The zero-width space allows a break without showing a gap. The no-break space U+00A0 is absent,
// so it holds its neighbours together.
bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000' || code == U'\u200B'; }

/// Korean breaks between words, like English; Chinese and Japanese between any two characters.
bool AllowsBreakAfter(char32_t code) {
  return IsSpace(code) || code == U'-' || code == U'/' || (code >= U'\u3040' && code <= U'\u30FF') ||
         (code >= U'\u4E00' && code <= U'\u9FFF');
}

float Advance(const StyledChar& styled, float scale) { return styled.glyph->advance * styled.size * scale; }

StyledChar EllipsisLike(StyledChar styled) {
  styled.code = kEllipsis;
  styled.glyph = &Fonts::Find(kEllipsis, styled.bold);
  return styled;
}

}  // namespace

bool TextLayout::SetText(std::string_view text) {
  if (text == _text) return false;
  _text = text;
  Invalidate();
  return true;
}

bool TextLayout::SetStyle(const TextStyle& style) {
  if (style == _style) return false;
  _style = style;
  Invalidate();
  return true;
}

void TextLayout::SetBox(Vector2 size) {
  if (size == _box) return;
  _box = size;
  // Parsed characters and preferred sizes do not depend on the box, so they are kept.
  _arranged = false;
}

void TextLayout::Invalidate() {
  _parsed = _arranged = false;
  // Negative means not yet computed.
  _preferredWidth = _preferredHeight = -1;
}

float TextLayout::PreferredWidth() const {
  if (_preferredWidth < 0) {
    // With no width limit, lines end only at line feeds.
    BreakLines(Math::kInfinity, 1, _arrangement);
    _arranged = false;
    _preferredWidth = _arrangement.width;
  }
  return _preferredWidth;
}

float TextLayout::PreferredHeight(float width) const {
  // Without wrapping the width has no effect on the height, so all widths share one cached result.
  if (!_style.wrap) width = Math::kInfinity;
  if (_preferredHeight < 0 || width != _preferredHeightWidth) {
    BreakLines(width, 1, _arrangement);
    _arranged = false;
    _preferredHeight = _arrangement.height;
    _preferredHeightWidth = width;
  }
  return _preferredHeight;
}

float TextLayout::FittedSize() const { return _style.size * Arranged().scale; }

// The order matters: Arranged is what brings `_truncated` up to date.
bool TextLayout::Overflows() const { return !FitsBox(Arranged()) || _truncated; }

std::vector<std::string> TextLayout::Lines() const {
  std::vector<std::string> lines;
  for (const Line& line : Arranged().lines) {
    const auto out = std::back_inserter(lines.emplace_back());
    int end = line.end;
    while (end > line.begin && IsSpace(_chars[end - 1].code)) --end;
    for (int index = line.begin; index < end; ++index) utf8::append(_chars[index].code, out);
    if (line.ellipsis) utf8::append(kEllipsis, out);
  }
  return lines;
}

const std::vector<StyledChar>& TextLayout::Chars() const {
  if (!_parsed) {
    RichText::Parse(_text, _style, _chars);
    // Every character gets its glyph here, because Advance reads it without a check.
    for (StyledChar& styled : _chars) styled.glyph = &Fonts::Find(styled.code, styled.bold, _style.family);
    _parsed = true;
  }
  return _chars;
}

const TextLayout::Arrangement& TextLayout::Arranged() const {
  if (_arranged) return _arrangement;
  const float maxWidth = _style.wrap ? _box.x : Math::kInfinity;
  BreakLines(maxWidth, 1, _arrangement);
  // Shrinking starts from the full-size lines just made. Truncation comes after it, so text is cut
  // only when the smallest size is not enough.
  if (_style.minSize > 0 && _style.minSize < _style.size) ShrinkToFit(maxWidth);
  _truncated = false;
  if (_style.truncate) Truncate();
  _arranged = true;
  return _arrangement;
}

void TextLayout::BreakLines(float maxWidth, float scale, Arrangement& result) const {
  const std::vector<StyledChar>& chars = Chars();
  const int count = int(chars.size());
  result.lines.clear();
  result.scale = scale;
  result.width = result.height = 0;
  result.splitsWord = false;

  // Running up to and including `count` gives empty text one line, and text that ends in a line
  // feed an empty last line, so a caret has a place there.
  for (int begin = 0; begin <= count;) {
    Line line{begin, begin, 0, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    bool wrapped = false;
    while (line.end < count && chars[line.end].code != U'\n') {
      const StyledChar& next = chars[line.end];
      pen += Advance(next, scale);
      // Spaces hang over the edge, and every line takes at least one character.
      wrapped = !IsSpace(next.code) && pen > maxWidth + kSlack && line.end > begin;
      if (wrapped) break;
      if (!IsSpace(next.code)) line.width = pen;
      line.size = std::max(line.size, next.size * scale);
      ++line.end;
      // Leading spaces alone are no place to break; otherwise a long word behind them would leave
      // a line of nothing but spaces.
      if (AllowsBreakAfter(next.code) && line.width > 0) atLastBreak = line;
    }
    // Goes back to the last break. With advances of 10 and a limit of 40, "aa bb" overflows at 50
    // on the last letter, and the line becomes "aa " with width 20.
    if (wrapped && atLastBreak) line = *atLastBreak;
    if (wrapped && !atLastBreak) result.splitsWord = true;
    // Trailing spaces that the author wrote count, so that texts set side by side keep their gap.
    if (!wrapped) line.width = std::max(line.width, std::min(pen, maxWidth));
    // An empty line takes the size of its line feed, or the style's at the end of the text, so it
    // still has a height.
    if (line.end == begin) line.size = (begin < count ? chars[begin].size : _style.size) * scale;

    // Line spacing applies from the second line on: two lines of size 20 at spacing 1.5 take 24 +
    // 36 = 60.
    result.height += result.lines.empty() ? line.size * Fonts::kLineHeight : LineAdvance(line);
    result.width = std::max(result.width, line.width);
    result.lines.push_back(line);
    // A wrapped line is followed directly by the next character; otherwise the line feed is
    // skipped.
    begin = wrapped ? line.end : line.end + 1;
  }
}

void TextLayout::ShrinkToFit(float maxWidth) const {
  // A split word counts as not fitting, so long words shrink before they are broken.
  const auto fits = [&] { return FitsBox(_arrangement) && !_arrangement.splitsWord; };
  if (fits()) return;

  // `fitting` starts at the smallest allowed scale without being tested. If that does not fit
  // either, the search ends there and the text overflows.
  float fitting = _style.minSize / _style.size, tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    BreakLines(maxWidth, middle, _arrangement);
    (fits() ? fitting : tooLarge) = middle;
  }
  // The last scale tried may have been too large, so the lines are made again at the best one.
  BreakLines(maxWidth, fitting, _arrangement);
}

void TextLayout::Truncate() const {
  std::vector<Line>& lines = _arrangement.lines;
  while (lines.size() > 1 && _arrangement.height > _box.y + kSlack) {
    // Takes off exactly what BreakLines added for this line. The first line, which was added
    // without spacing, is never removed.
    _arrangement.height -= LineAdvance(lines.back());
    lines.pop_back();
    lines.back().ellipsis = true;
  }

  const float scale = _arrangement.scale;
  for (Line& line : lines) {
    // Without wrapping, each line that is too wide gets its own ellipsis.
    if (line.width > _box.x + kSlack) line.ellipsis = true;
    if (!line.ellipsis) continue;
    _truncated = true;
    // The ellipsis is counted first and characters are added while they fit: in a box of 100, with
    // an ellipsis of 10 and characters of 20, four stay and the width is 90.
    line.width = Advance(EllipsisLike(_chars[line.begin]), scale);
    int end = line.begin;
    while (end < line.end && line.width + Advance(_chars[end], scale) <= _box.x) {
      line.width += Advance(_chars[end++], scale);
    }
    while (end > line.begin && IsSpace(_chars[end - 1].code)) line.width -= Advance(_chars[--end], scale);
    line.end = end;
  }
}

bool TextLayout::FitsBox(const Arrangement& arrangement) const {
  return arrangement.width <= _box.x + kSlack && arrangement.height <= _box.y + kSlack;
}

float TextLayout::LineAdvance(const Line& line) const { return line.size * Fonts::kLineHeight * _style.lineSpacing; }

Rect TextLayout::LineRect(size_t index) const {
  const std::vector<Line>& lines = Arranged().lines;
  // Alignment shares out the spare height: a box of 100 with text of 60 aligned to the top starts
  // at 40. With the two lines of 24 + 36, the first then lies at 40 + 36 = 76 and ends at 100.
  float bottom = (_box.y - _arrangement.height) * _style.alignment.y;
  for (size_t below = index + 1; below < lines.size(); ++below) bottom += LineAdvance(lines[below]);
  const Line& line = lines[index];
  return {(_box.x - line.width) * _style.alignment.x, bottom, line.width, line.size * Fonts::kLineHeight};
}

Rect TextLayout::CaretRect(int index) const {
  const std::vector<Line>& lines = Arranged().lines;
  size_t row = 0;
  while (row + 1 < lines.size() && index >= lines[row + 1].begin) ++row;

  Rect caret = LineRect(row);
  caret.width = 0;
  // Stops at the line's end, so an index beyond the text gives the place after the last character.
  for (int before = lines[row].begin; before < std::min(index, lines[row].end); ++before) {
    caret.x += Advance(_chars[before], _arrangement.scale);
  }
  return caret;
}

int TextLayout::CaretIndexAt(Vector2 point) const {
  const std::vector<Line>& lines = Arranged().lines;
  size_t row = 0;
  while (row + 1 < lines.size() && point.y < LineRect(row).y) ++row;

  float pen = LineRect(row).x;
  for (int index = lines[row].begin; index < lines[row].end; ++index) {
    const float advance = Advance(_chars[index], _arrangement.scale);
    // The middle of a character decides: on one 10 wide, 4 gives the caret before it and 6 the one
    // after.
    if (point.x < pen + advance / 2) return index;
    pen += advance;
  }
  return lines[row].end;
}

void TextLayout::Draw(DrawList& list, const TextPlacement& placement, const TextPaint& paint) const {
  if (_text.empty() || paint.color.a <= 0) return;
  // Each pass covers the whole text before the next begins, so no letter's shadow or outline lies
  // over its neighbour's fill.
  if (paint.shadowColor.a > 0) DrawPass(Pass::Shadow, list, placement, paint);
  if (paint.outlineWidth > 0) DrawPass(Pass::Outline, list, placement, paint);
  DrawPass(Pass::Fill, list, placement, paint);
}

void TextLayout::DrawPass(Pass pass, DrawList& list, const TextPlacement& placement, const TextPaint& paint) const {
  const Arrangement& arrangement = Arranged();
  const Vector2 offset = pass == Pass::Shadow ? paint.shadowOffset : Vector2{0, 0};
  // The shadow grows with the outline too, and so matches the outlined shape.
  const float growth = pass == Pass::Fill ? 0 : paint.outlineWidth;

  // Draws one character with its pen at (x, baseline), and gives its advance.
  const auto draw = [&](const StyledChar& styled, float x, float baseline) {
    Glyph& glyph = *styled.glyph;
    Fonts::Rasterize(glyph);
    const float size = styled.size * arrangement.scale;
    // A blank draws nothing but still moves the pen.
    if (!glyph.texture) return glyph.advance * size;

    Color color = styled.color.value_or(paint.color);
    const float alpha = styled.color ? color.a * paint.color.a : color.a;
    if (pass != Pass::Fill) color = pass == Pass::Shadow ? paint.shadowColor : paint.outlineColor;
    // Shadow and outline are multiplied by the text's alpha, so they fade together with it.
    color.a = pass == Pass::Fill ? alpha : color.a * alpha;

    const float swell = (styled.bold ? kBoldWeight : kRegularWeight) + growth / size;
    // A lower edge value makes strokes thicker. Regular text of size 32 with an outline of 2
    // swells by 0.008 + 0.0625 = 0.0705, which puts the edge at 0.5 - 0.0705 * 3 = 0.2885.
    const float edge = std::max(0.5f - swell / Fonts::kFieldRange, kOutermostEdge);
    // Only as far beyond the ink as the field stays above the edge, and a pixel and the filter's reach more: the rest
    // of the field's rim would be shaded for nothing. Lengths in text sizes.
    const float pixel =
        1 / (size * std::max(std::min(placement.xAxis.Magnitude(), placement.yAxis.Magnitude()), 1e-6f));
    const float reach = (0.5f - edge) * Fonts::kFieldRange + pixel + kFieldFilterReach;
    // On the field's texels, which a place in a page goes to exactly.
    const float columns = glyph.box.width / Fonts::kFieldTexel, rows = glyph.box.height / Fonts::kFieldTexel;
    const float leftmost = std::max(std::floor((glyph.ink.x - reach / glyph.box.width) * columns), 0.f) / columns;
    const float rightmost =
        std::min(std::ceil((glyph.ink.Max().x + reach / glyph.box.width) * columns), columns) / columns;
    const float lowest = std::max(std::floor((glyph.ink.y - reach / glyph.box.height) * rows), 0.f) / rows;
    const float highest = std::min(std::ceil((glyph.ink.Max().y + reach / glyph.box.height) * rows), rows) / rows;
    if (leftmost >= rightmost || lowest >= highest) return glyph.advance * size;

    const auto corner = [&](float right, float up) {
      const float rise = glyph.box.y + up * glyph.box.height;
      // The slant follows the height above the baseline, so parts below it lean the other way.
      const float slant = styled.italic ? rise * kItalicSlant : 0;
      const float boxX = x + offset.x + (glyph.box.x + right * glyph.box.width + slant) * size;
      const float boxY = baseline + offset.y + rise * size;
      // Gives 1 at the top of the line, where `rise` is 0.94, and 0 at its bottom, at -0.26. The
      // gradient thus spans the line rather than each glyph.
      const float heightInLine = 1 + (rise - Fonts::kAscent) / Fonts::kLineHeight;
      return DrawVertex{
          placement.origin + placement.xAxis * boxX + placement.yAxis * boxY,
          {glyph.uv.x + right * glyph.uv.width, glyph.uv.y + up * glyph.uv.height},
          pass == Pass::Fill ? color * Math::Lerp(paint.gradientBottom, paint.gradientTop, heightInLine) : color};
    };
    const Paint ink{.texture = glyph.texture, .distanceField = true, .edge = edge};
    list.AddQuad(ink, {corner(leftmost, lowest), corner(leftmost, highest), corner(rightmost, highest),
                       corner(rightmost, lowest)});
    return glyph.advance * size;
  };

  for (size_t row = 0; row < arrangement.lines.size(); ++row) {
    const Line& line = arrangement.lines[row];
    const Rect area = LineRect(row);
    // Characters of all sizes on a line share this baseline, placed by the largest: size 20 in an
    // area ending at 100 gives 100 - 18.8 = 81.2.
    const float baseline = area.y + area.height - line.size * Fonts::kAscent;
    float pen = area.x;
    for (int index = line.begin; index < line.end; ++index) pen += draw(_chars[index], pen, baseline);
    // Styled after the line's first character, as in Truncate, so that it takes the width set
    // aside there.
    if (line.ellipsis) draw(EllipsisLike(_chars[line.begin]), pen, baseline);
  }
}
