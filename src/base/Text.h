#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. None depends on the process locale; letter case means ASCII letter case.
namespace Strings {

enum class Empties { Keep, Drop };

/// An empty text gives one empty piece unless empties are dropped.
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties = Empties::Keep);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);

inline constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Trim without a copy; the result points into the argument.
std::string_view Trimmed(std::string_view text, std::string_view characters = WhiteSpace);
bool IsBlank(std::string_view text);

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
/// Negative, zero or positive as a sorts before, with or after b.
int CompareIgnoreCase(std::string_view a, std::string_view b);

/// A decimal number of any integer or floating type, with optional sign and surrounding white space.
/// Floating types also take an exponent and ',' between thousands. None when it is no number or does not fit.
template <class Number>
std::optional<Number> Parse(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// Invalid sequences convert to U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view text);
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);
/// The length that rules about names and messages count.
int Utf16Length(std::string_view text);
/// A part counted in UTF-16 units, cut short at the end of the text.
std::string Utf16Substring(std::string_view text, int start, int length);
/// The text with a space for each control character, a line's end among them: for a text that another chose, on the
/// one line of a log that tells of it.
std::string OnOneLine(std::string_view text);

inline std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
inline std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }
inline std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
inline std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace Strings
