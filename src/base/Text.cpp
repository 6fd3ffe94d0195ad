/*
 * Works on UTF-8 text held as bytes: splitting, trimming, comparing, parsing and converting to and
 * from UTF-16 and UTF-32. The three splitters share one loop and differ only in how they find the
 * next separator. Parsing trims first and accepts a number only if the whole remainder is
 * consumed. Conversions never fail on malformed input: whatever cannot be decoded or encoded
 * becomes U+FFFD.
 */
#include "base/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>

namespace Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls findNext on the text that remains until it answers npos; the rest is then the last piece.
// With Empties::Keep, "a,,b" gives "a", "" and "b", a trailing separator adds an empty piece, and
// empty text gives one empty piece.
template <class FindNext>
std::vector<std::string> SplitAt(std::string_view text, size_t separatorLength, Empties empties, FindNext findNext) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = findNext(text);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empties == Empties::Keep) pieces.emplace_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + separatorLength);
  }
}

bool SameLetter(char a, char b) { return ToLower(a) == ToLower(b); }
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The unchecked append encodes whatever it is given, so surrogates and codes above 0x10FFFF are
// replaced before they reach it.
void Append(std::string& text, char32_t code) {
  const bool valid = code <= 0x10FFFF && !IsHighSurrogate(code) && !IsLowSurrogate(code);
  utf8::unchecked::append(valid ? code : kReplacement, std::back_inserter(text));
}

std::string Repaired(std::string_view text) {
  std::string repaired;
  utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
  return repaired;
}

// Fails on empty text, on a value out of range for Number and on leftover characters, so "12x"
// gives nullopt rather than 12.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
  return SplitAt(text, 1, empties, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
  // An empty separator would be found at position 0 forever without shortening the text, so it
  // counts as not found and the text stays in one piece.
  return SplitAt(text, separator.size(), empties,
                 [&](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties) {
  return SplitAt(text, 1, empties, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

// The result is a view into the given text and must not outlive it.
std::string_view Trimmed(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string Trim(std::string_view text, std::string_view characters) { return std::string(Trimmed(text, characters)); }

std::string TrimStart(std::string_view text, std::string_view characters) {
  // When nothing but trimmed characters is found the position is npos, which substr would reject
  // with an exception; the size gives an empty result instead.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  // If every character is trimmed, npos + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLower(c);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper(c);
  return upper;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern matches at 0 without consuming anything, so the loop would never end.
  if (from.empty()) return std::string(text);
  std::string result;
  // The search resumes behind each match in the source, so inserted text is not searched again:
  // replacing "a" with "aa" in "aba" gives "aabaa".
  for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // The empty part is tested separately because in an empty text std::search would return the end,
  // which reads as not found.
  return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  // A text shorter than the prefix yields a shorter substr, and the size check then fails.
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    // Bytes are compared as unsigned, so those of non-ASCII characters sort after ASCII whether or
    // not char is signed.
    const int difference = static_cast<uint8_t>(ToLower(a[i])) - static_cast<uint8_t>(ToLower(b[i]));
    if (difference != 0) return difference;
  }
  // When one text is the beginning of the other, the shorter goes first: "ab" against "abc" gives
  // -1.
  return (a.size() > b.size()) - (a.size() < b.size());
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if constexpr (std::is_floating_point_v<Number>) {
    // Words such as "inf" and "nan" are not numbers in any of our data.
    if (text.find_first_not_of("0123456789+-.,eE") != text.npos) return std::nullopt;
    const size_t lastComma = text.rfind(',');
    if (lastComma != text.npos) {
      const size_t firstComma = text.find(',');
      // Commas may only group digits of the whole part: "1,234.5" reads as 1234.5, while "1.5,0"
      // and ",5" are refused. The size of the groups is not checked, so "1,5" reads as 15. Integer
      // types skip this branch and refuse commas.
      const bool inWholePart = lastComma < text.find_first_of(".eE");
      if (!inWholePart || firstComma == 0 || !IsDigit(text[firstComma - 1])) return std::nullopt;
      return ParseWhole<Number>(Replace(text, ",", ""));
    }
  }
  return ParseWhole<Number>(text);
}

// The template body is visible only in this source file, so a number type that other files parse
// needs its own line here.
template std::optional<int8_t> Parse(std::string_view);
template std::optional<uint8_t> Parse(std::string_view);
template std::optional<int16_t> Parse(std::string_view);
template std::optional<uint16_t> Parse(std::string_view);
template std::optional<int32_t> Parse(std::string_view);
template std::optional<uint32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
  text = Trimmed(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::u16string ToUtf16(std::string_view text) {
  // The unchecked converter relies on valid input. Repaired text passes this test, so the call
  // repeats at most once.
  if (!IsValidUtf8(text)) return ToUtf16(Repaired(text));
  std::u16string units;
  utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
  return units;
}

std::u32string ToUtf32(std::string_view text) {
  if (!IsValidUtf8(text)) return ToUtf32(Repaired(text));
  std::u32string codes;
  utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(codes));
  return codes;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Joins a surrogate pair and steps over its second half: 0xD83D and 0xDE00 give 0x10000 +
      // 0xF400 + 0x200 = 0x1F600. A half without its partner goes on to Append, which replaces it.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    Append(result, code);
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) Append(result, code);
  return result;
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

// Positions count UTF-16 units, so a character above U+FFFF takes two, and a cut between them
// turns the remaining half into U+FFFD. A negative start becomes 0 without shortening the length,
// and a start past the end gives empty text.
std::string Utf16Substring(std::string_view text, int start, int length) {
  const std::u16string units = ToUtf16(text);
  const size_t first = std::min<size_t>(std::max(start, 0), units.size());
  return ToUtf8(std::u16string_view(units).substr(first, std::max(length, 0)));
}

std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  return line;
}

}  // namespace Strings
