/*
 * Runs values through standard and custom format strings, fills placeholders in templates, and
 * checks the string helpers for parsing, splitting and UTF-16. Many cases are tables of input and
 * expected text, so a new rule usually needs only another row.
 */
#include "base/Format.h"

#include <gmock/gmock.h>

#include "base/Text.h"

namespace {

using testing::ElementsAre;

ENUM(Side, Left, Right = 4);

TEST(Format, WritesEveryKindOfValue) {
  const DateTime date(2024, 2, 9, 15, 4, 5, 60);
  // Rounding works on the shortest decimal form, halves away from zero: 2.675f is stored slightly
  // below 2.675 yet gives 2.68. A result that rounds to zero loses its minus sign, and with
  // sections it takes the first one. Commas directly after the whole digits divide by a thousand
  // each, so 2500000 with two becomes 2.5 and then 3M, but a comma after the decimals scales
  // nothing.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {1234567, "N0", "1,234,567"},
      {-999.5f, "N0", "-1,000"},
      {1234.5, "N", "1,234.50"},
      {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
      {UINT64_MAX, "", "18446744073709551615"},
      {7, "D2", "07"},
      {-7, "D3", "-007"},
      {0, "D0", "0"},
      {2.675f, "F2", "2.68"},
      {0.5f, "F0", "1"},
      {0.004, "F1", "0.0"},
      {-0.04f, "F1", "0.0"},
      {9.99f, "F1", "10.0"},
      {0.1234f, "P2", "12.34%"},
      {0.0f, "P0", "0%"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},
      {12345.678, "E2", "1.23E+004"},
      {0.1f + 0.2f, "", "0.3"},
      {16777216.0f, "", "16777216"},
      {1.0f / 3, "R", "0.33333334"},
      {1e-7, "", "1E-07"},
      {NAN, "N0", "NaN"},
      {5, "00", "05"},
      {123, "00", "123"},
      {0, "#,###", ""},
      {1234567, "#,###", "1,234,567"},
      {0.5f, "0.0#", "0.5"},
      {3.0f, "0.##", "3"},
      {0.256f, "0.0%", "25.6%"},
      {1500, "0.0,'k'", "1500.0k"},
      {2500000, "0,,M", "3M"},
      {1234, "00-00", "12-34"},
      {3, "+0;-0", "+3"},
      {-3, "+0;-#", "-3"},
      {0, "+0;-#", "+0"},
      {-0.25f, "+0.00;-#.00", "-.25"},
      {-0.001f, "+0.00;-0.00", "+0.00"},
      {0, "0;-0;none", "none"},
      {true, "", "True"},
      {Side::Right, "", "Right"},
      {Side::Right, "D", "4"},
      {Side{9}, "", "9"},
      {date, "", "2024-02-09 15:04:05"},
      {date, "yyMMdd_HHmmss.fff", "240209_150405.060"},
      {date, "ddd d MMM, h tt", "Fri 9 Feb, 3 PM"},
      {TimeSpan(1, 2, 3, 4), "hh\\:mm\\:ss", "02:03:04"},
      {-TimeSpan(1, 2, 3, 4), "", "-1.02:03:04"},
  };
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, PlacesArgumentsAndLeavesBrokenItemsAsWritten) {
  // Doubled braces stand for one. A positive width pads on the left and a negative one on the
  // right. An item with an unknown index, a name or an enormous width stays as written, so a bad
  // template neither fails nor asks for two billion spaces.
  const std::pair<const char*, const char*> cases[] = {
      {"{1}/{0:D2}/{1}", "밤/05/밤"},
      {"{{{0}}}", "{5}"},
      {"[{1,3}][{0,-3}]", "[  밤][5  ]"},
      {"{2} {0}", "{2} 5"},
      {"{0", "{0"},
      {"} { {0}", "} { 5"},
      {"{name}{}", "{name}{}"},
      {"{-1}", "{-1}"},
      {"{0,2000000000}", "{0,2000000000}"},
      {"{0:0\\}", "5"},
      {"{0:0'open}", "5open"},
  };
  for (const auto& [format, expected] : cases) EXPECT_EQ(Format(format, 5, "밤"), expected);
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(Strings::ParseInt(" +7 "), 7);
  // Commas may group the whole digits: -1234.5 times ten is -12345. Further down, ",5" and "1.5,0"
  // are refused because their commas stand elsewhere.
  EXPECT_EQ(Strings::ParseFloat("-1,234.5e1"), -12345.0f);
  EXPECT_EQ(Strings::ParseFloat(".5"), 0.5f);
  for (const char* text : {"", "1.5", "1,000", "2147483648", "+-1", "0x10", "1 2"}) {
    EXPECT_EQ(Strings::ParseInt(text), std::nullopt) << text;
  }
  for (const char* text : {"", "nan", "inf", ",5", "1.5,0", "1e99", "1f"}) {
    EXPECT_EQ(Strings::ParseFloat(text), std::nullopt) << text;
  }
  EXPECT_EQ(Strings::Parse<uint8_t>("256"), std::nullopt);
  EXPECT_EQ(Strings::Parse<uint32_t>("-1"), std::nullopt);
}

TEST(Strings, SplitsTrimsAndReplaces) {
  EXPECT_THAT(Strings::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Strings::Split("--a--b", "--", Strings::Empties::Drop), ElementsAre("a", "b"));
  EXPECT_EQ(Strings::TrimEnd("  "), "");
  // Replaced text is not searched again; three letters become six, where rescanning would never
  // end.
  EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
  // A line's end and every other control character become spaces; the rest stays as it was.
  EXPECT_EQ(Strings::OnOneLine("a\nerror: b\r\tc\x7f밤"), "a error: b  c\x7f밤");
}

TEST(Strings, CountsUtf16UnitsAndRepairsBadText) {
  // The emoji needs a surrogate pair, so the units are 1 + 1 + 2. Taking two units from index 1
  // cuts that pair, and the lone half becomes U+FFFD.
  EXPECT_EQ(Strings::Utf16Length("a밤😀"), 4);
  EXPECT_EQ(Strings::ToUtf8(Strings::ToUtf16("a밤😀")), "a밤😀");
  EXPECT_EQ(Strings::Utf16Substring("a밤😀", 1, 2), "밤\uFFFD");
  // The literal is split because b is a hex digit and would otherwise join the \xFF escape. The
  // unfinished three-byte sequence at the end yields one replacement character, not two.
  EXPECT_EQ(Strings::ToUtf16("a\xFF"
                             "b\xEB\xB0"),
            u"a\uFFFDb\uFFFD");
}

}  // namespace
