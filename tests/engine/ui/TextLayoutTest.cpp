/*
 * These tests lay real text out with the engine's own fonts and compare lines, sizes, carets and
 * vertices. RichText is checked first on its own, as the step that turns tagged text into styled
 * characters, and TextLayout then on top of it. Box sizes are mostly measured from sample strings,
 * so few expectations depend on a font's exact widths.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/ui/text/TextLayout.h"

namespace {

using testing::ElementsAre;

TextLayout LaidOut(std::string_view text, Vector2 box, TextStyle style = {}) {
  TextLayout layout;
  layout.SetText(text);
  layout.SetStyle(style);
  layout.SetBox(box);
  return layout;
}

// Measured with an empty box, because the preferred width is that of the unbroken text and does
// not depend on the box.
float WidthOf(std::string_view text) { return LaidOut(text, {}).PreferredWidth(); }

TEST(RichText, KeepsWhatIsNoTagAndForgivesUnbalancedOnes) {
  // Only a complete, known tag is removed. In "<<b>x" the first bracket is text and the tag starts
  // at the second, while "cut <color=#ff" stays whole because its tag never closes. A known tag
  // with a useless value still vanishes, and a byte that is not valid UTF-8 becomes U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>밤</b>의 <color=#fc0>파수꾼</color>", "밤의 파수꾼"},
      {"<COLOR=\"red\"><size='40'>a</size></Color>", "a"},
      {"1 < 2 > 0, <boss>", "1 < 2 > 0, <boss>"},
      {"<<b>x", "<x"},
      {"</b></color>stray", "stray"},
      {"<color=nonsense>a</color><size=>b</size>", "ab"},
      {"cut <color=#ff", "cut <color=#ff"},
      {"bad\xFF byte", "bad\uFFFD byte"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::StripTags(text), plain);
}

TEST(RichText, InnerTagsGiveWayToOuterOnes) {
  std::vector<StyledChar> chars;
  // The four characters are a, b, c and d. Closing the blue tag brings red back for c, which keeps
  // the size of 50 around it, and d falls back to the style's 20.
  RichText::Parse("<color=red>a<size=50><color=#00f>b</color><b>c</b></size></color>d", {.size = 20}, chars);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[1].color, Color::Blue());
  EXPECT_EQ(chars[2].color, Color::Red());
  EXPECT_TRUE(chars[2].bold);
  EXPECT_EQ(chars[2].size, 50);
  EXPECT_FALSE(chars[3].color || chars[3].bold);
  EXPECT_EQ(chars[3].size, 20);
}

TEST(TextLayout, PlainModeShowsTags) {
  EXPECT_THAT(LaidOut("<b>me</b>", {999, 99}, {.richText = false}).Lines(), ElementsAre("<b>me</b>"));
}

TEST(TextLayout, BreaksBetweenWordsAndInsideOnlyThoseTooLong) {
  // One unit less than three words need sends the third to the next line, and the space at the
  // break belongs to neither line.
  EXPECT_THAT(LaidOut("오늘 밤도 도시를 지킨다", {WidthOf("오늘 밤도 도시를") - 1, 999}).Lines(),
              ElementsAre("오늘 밤도", "도시를 지킨다"));
  EXPECT_THAT(LaidOut("가나다라마", {WidthOf("가나"), 999}).Lines(), ElementsAre("가나", "다라", "마"));
  // Even a box without width takes one character per line, so breaking always advances.
  EXPECT_THAT(LaidOut("ab", {0, 0}).Lines(), ElementsAre("a", "b"));
  EXPECT_THAT(LaidOut("a\n\nb", {999, 999}).Lines(), ElementsAre("a", "", "b"));
}

TEST(TextLayout, ABoxOfThePreferredSizeHoldsTheText) {
  TextLayout layout = LaidOut("Keep the <size=60>night</size> watch", {});
  const float width = layout.PreferredWidth();
  // The height depends on the width, as a narrower box breaks into more lines. An exact fit must
  // not count as overflow, while one unit less forces a second line.
  layout.SetBox({width, layout.PreferredHeight(width)});
  EXPECT_EQ(layout.Lines().size(), 1u);
  EXPECT_FALSE(layout.Overflows());
  EXPECT_GT(layout.PreferredHeight(width - 1), layout.PreferredHeight(width));
}

TEST(TextLayout, ShrinksJustEnoughAndNoFurtherThanItsLimit) {
  const float width = WidthOf("Nightwarden");
  // Three quarters of the width need three quarters of the size, so 24 implies an unfitted size of
  // 32. Shrinking goes before breaking the word.
  const TextLayout fitted = LaidOut("Nightwarden", {width * 0.75f, 999}, {.minSize = 16});
  EXPECT_NEAR(fitted.FittedSize(), 24, 0.5f);
  EXPECT_THAT(fitted.Lines(), ElementsAre("Nightwarden"));

  // A quarter of the width would need size 8, so the text stops at 16 and overflows, having no
  // leave to wrap.
  const TextLayout cramped = LaidOut("Nightwarden", {width / 4, 40}, {.wrap = false, .minSize = 16});
  EXPECT_EQ(cramped.FittedSize(), 16);
  EXPECT_TRUE(cramped.Overflows());
}

TEST(TextLayout, TruncatesWithAnEllipsis) {
  const Vector2 oneLine{WidthOf("가나다…") + 1, 40};
  EXPECT_THAT(LaidOut("가나다라마바", oneLine, {.wrap = false, .truncate = true}).Lines(), ElementsAre("가나다…"));
  // With wrapping on, the second word moves to a line for which the height of 40 has no room, so
  // the ellipsis follows the first word without the space.
  EXPECT_THAT(LaidOut("가나 다라마바", oneLine, {.truncate = true}).Lines(), ElementsAre("가나…"));
}

TEST(TextLayout, ACaretIsFoundAgainWhereItWasPlaced) {
  const TextLayout layout = LaidOut("파수꾼 ab\ncd", {400, 200}, {.alignment = {0.5f, 0.5f}});
  // Nine characters, counting the space and the line break, give ten caret places. Indices count
  // characters and not UTF-8 bytes, and the centred alignment must be undone on the way back.
  for (int index = 0; index <= 9; ++index) EXPECT_EQ(layout.CaretIndexAt(layout.CaretRect(index).Center()), index);
}

TEST(TextLayout, AMissingGlyphIsReportedOnceAndStillDrawn) {
  // The fonts remember the characters that they lack for as long as the program runs, so each run asks for one that
  // none asked for before, from the private use planes that no font fills.
  static char32_t unknown = U'\U000FFFFF';
  // The first run asks for U+100000, and after U+10FFFD the search starts again at U+F0000.
  unknown = unknown == U'\U0010FFFD' ? U'\U000F0000' : unknown + 1;
  const std::string missing = Strings::ToUtf8(std::u32string(1, unknown));
  int reports = 0;
  const Log::Listener listener([&](Log::Level, std::string_view) { ++reports; });
  DrawList list;
  list.Begin({999, 999});
  LaidOut(missing + " " + missing + "♥", {400, 200}).Draw(list, {}, {});
  EXPECT_EQ(reports, 1);
  // Four vertices make one glyph: the missing character twice and the heart. The space draws
  // nothing.
  EXPECT_EQ(list.Vertices().size(), 3 * 4u);
}

}  // namespace
