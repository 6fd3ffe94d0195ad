/*
 * Expands brace items in a text and turns numbers into text by working on their decimal digits.
 * FormatList copies the text and hands each item to FormatItem, which picks the argument and pads
 * the result of its ToText. Numbers of every type then meet in FormatNumber, which treats a letter
 * with up to two digits as a standard format and passes other patterns to Custom. Both routes
 * round a Decimal first and lay out its digits afterwards, so sign, grouping and padding fit the
 * rounded value.
 */
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/Text.h"

namespace {

constexpr int kLargestPrecision = 99;
constexpr int kLargestAlignment = 1000;

/// A number as decimal digits, so that rounding works on what a reader would see: 2.675 rounds to 2.68.
struct Decimal {
  bool negative = false;
  /// Without leading or trailing zeros; empty for zero.
  std::string digits;
  /// How many digits stand before the decimal point; negative for small fractions.
  int point = 0;

  // Takes the shortest digits that read back as the same value, so 2.675 arrives as "2.675e+00"
  // and becomes digits "2675" with point 1.
  template <class Number>
  static Decimal Of(Number value) {
    char buffer[40];
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
      end = std::to_chars(buffer, std::end(buffer), value).ptr;
    } else {
      end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    }
    const std::string_view text(buffer, end);
    const size_t exponent = text.find('e');
    Decimal number;
    number.negative = text[0] == '-';
    for (const char c : text.substr(0, exponent)) {
      if (Strings::IsDigit(c)) number.digits += c;
    }
    // Count() must be taken before Normalize drops trailing zeros: 1500 has point 4 and then keeps
    // only the digits "15".
    number.point = exponent == text.npos ? number.Count() : *Strings::ParseInt(text.substr(exponent + 1)) + 1;
    number.Normalize();
    return number;
  }

  int Count() const { return static_cast<int>(digits.size()); }
  bool IsZero() const { return digits.empty(); }
  // Places outside the stored digits read as zero, which is how Whole and Fraction pad on either
  // side.
  char DigitAt(int position) const { return position >= 0 && position < Count() ? digits[position] : '0'; }
  std::string Sign() const { return negative ? "-" : ""; }

  void Normalize() {
    // For nothing but zeros the search gives npos, and npos + 1 is 0, so all digits go.
    digits.erase(digits.find_last_not_of('0') + 1);
    // The reset also clears the sign, so -0.001 rounded to two decimals shows "0.00" without a
    // minus.
    if (IsZero()) *this = {};
  }

  void Scale(int powerOfTen) { point += IsZero() ? 0 : powerOfTen; }

  /// Halves round away from zero.
  void KeepDigits(int count) {
    if (count >= Count()) return;
    // A negative count reads '0' here and leaves zero; a count of 0 can still round up, as 0.6
    // does to 1.
    const bool roundUp = DigitAt(count) >= '5';
    digits.resize(std::max(count, 0));
    if (roundUp) {
      // Nines that take the carry would turn into trailing zeros, so they are dropped and the
      // digit before them is raised: "199" becomes "2". If all were nines, a new leading digit
      // moves the point: 9.96 to one decimal gives digit "1" with point 2, which is 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    Normalize();
  }

  void KeepDecimals(int count) { KeepDigits(point + count); }

  std::string Whole(int fewestDigits) const {
    std::string text;
    // Starting before position 0 adds leading zeros: 5 with two digits runs from -1 to 0 and gives
    // "05".
    for (int position = std::min(0, point - fewestDigits); position < point; ++position) text += DigitAt(position);
    return text;
  }

  std::string Fraction(int fewestDigits) const {
    std::string text;
    // A negative point starts the loop before the digits, so 0.05, with digit "5" and point -1,
    // gives "05".
    for (int position = point; position < std::max(Count(), point + fewestDigits); ++position) {
      text += DigitAt(position);
    }
    return text;
  }
};

std::string Grouped(std::string whole) {
  // Working from the right keeps the offsets still to come valid. The text must carry no sign,
  // which Plain puts in front afterwards.
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
  return whole;
}

std::string Plain(const Decimal& number, int fewestDecimals, bool grouped = false) {
  const std::string fraction = number.Fraction(fewestDecimals);
  return number.Sign() + (grouped ? Grouped(number.Whole(1)) : number.Whole(1)) + (fraction.empty() ? "" : ".") +
         fraction;
}

std::string Fixed(Decimal number, int decimals, bool grouped) {
  number.KeepDecimals(decimals);
  return Plain(number, decimals, grouped);
}

std::string Scientific(Decimal number, int fewestDecimals, char letter, int exponentDigits) {
  // One digit stays before the point: 1234.5 has point 4, hence exponent 3 and the digits 1.2345.
  const int exponent = number.IsZero() ? 0 : number.point - 1;
  number.Scale(-exponent);
  return Plain(number, fewestDecimals) + letter + (exponent < 0 ? '-' : '+') +
         Decimal::Of(exponent).Whole(exponentDigits);
}

std::string General(Decimal number, int significantDigits) {
  constexpr int kMostWholeDigits = 20, kMostLeadingZeros = 4;
  // The limit does not cut into the whole part: 123456789 keeps its nine digits even when seven
  // are asked for.
  number.KeepDigits(std::max(significantDigits, number.point));
  // 0.00001 has point -4 and stays plain, while 0.000001 becomes "1E-06".
  const bool plain = number.point <= kMostWholeDigits && number.point >= -kMostLeadingZeros;
  return plain ? Plain(number, 0) : Scientific(number, 0, 'E', 2);
}

/// One section of a custom pattern such as "#,##0.0#' pts'".
struct Picture {
  /// The literal text before each digit place; a last entry follows them all.
  std::vector<std::string> literals{1};
  int wholePlaces = 0, wholeZeros = 0;
  int fractionPlaces = 0, fractionZeros = 0;
  int scale = 0;
  bool grouped = false;

  explicit Picture(std::string_view pattern) {
    bool inFraction = false;
    int commas = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
      const char c = pattern[i];
      if (c == '0' || c == '#') {
        // Commas followed by another whole place ask for grouping and are used up here; those left
        // at the end scale the number instead. "0,.0" thus shows 12345 as "12.3".
        if (!inFraction && std::exchange(commas, 0) > 0) grouped = true;
        AddPlace(c == '0', inFraction);
      } else if (c == '.') {
        inFraction = true;
      } else if (c == ',') {
        // A comma before the first place or after the point has no effect and is not shown.
        commas += wholePlaces > 0 && !inFraction;
      } else if (c == '\\') {
        // A backslash at the very end adds nothing, since substr accepts a start equal to the
        // size.
        literals.back() += pattern.substr(++i, 1);
      } else if (c == '\'' || c == '"') {
        // A quote that is not closed runs to the end of the pattern.
        const size_t end = std::min(pattern.find(c, i + 1), pattern.size());
        literals.back() += pattern.substr(i + 1, end - i - 1);
        i = end;
      } else {
        if (c == '%') scale += 2;
        literals.back() += c;
      }
    }
    // Commas that end the whole part each divide by a thousand.
    scale -= 3 * commas;
  }

  void AddPlace(bool required, bool inFraction) {
    literals.emplace_back();
    if (inFraction) {
      ++fractionPlaces;
      // The last '0' decides, so ".#0" requires both places.
      if (required) fractionZeros = fractionPlaces;
    } else {
      ++wholePlaces;
      // From the first '0' on, each whole place is required, even one written '#'.
      if (required || wholeZeros > 0) ++wholeZeros;
    }
  }

  Decimal Rounded(Decimal number) const {
    // Scaling comes first, because the decimals are counted in the number as shown.
    number.Scale(scale);
    number.KeepDecimals(fractionPlaces);
    return number;
  }

  std::string Fill(const Decimal& rounded) const {
    std::string text = literals[0];
    // A pattern without digit places shows just its literal text.
    if (literals.size() == 1) return text;

    const std::string whole = rounded.Whole(wholeZeros);
    const int wholeDigits = static_cast<int>(whole.size());
    // `left` counts places from the right, so surplus digits come out before the first place: 1234
    // in "0-00" gives "12-34". Literals are written even where a place has no digit.
    for (int left = std::max(wholeDigits, wholePlaces); left > 0; --left) {
      if (left <= wholeDigits) {
        text += whole[wholeDigits - left];
        if (grouped && left > 1 && left % 3 == 1) text += ',';
      }
      if (left <= wholePlaces) text += literals[wholePlaces - left + 1];
    }
    const std::string fraction = rounded.Fraction(fractionZeros);
    // The point depends on the digits that remain: "0.#" shows 3 as "3".
    if (!fraction.empty()) text += '.';
    for (int place = 0; place < fractionPlaces; ++place) {
      if (place < static_cast<int>(fraction.size())) text += fraction[place];
      text += literals[wholePlaces + place + 1];
    }
    return text;
  }
};

/// The sections, parted by ';', serve positive numbers, negative numbers and zero.
std::string Custom(const Decimal& number, std::string_view pattern) {
  std::vector<std::string> sections = Strings::Split(pattern, ';');
  // Sections left out become empty, which selects the first one below; any beyond the third are
  // ignored.
  sections.resize(3);
  // A negative section supplies its own sign, so no minus is added in front of it.
  const bool hasOwnSign = number.negative && !sections[1].empty();
  const Picture picture(sections[hasOwnSign ? 1 : 0]);
  const Decimal rounded = picture.Rounded(number);
  // Zero is judged after rounding: 0.04 under "0.0;;none" gives "none".
  if (rounded.IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Fill(rounded);
  return (hasOwnSign ? "" : rounded.Sign()) + picture.Fill(rounded);
}

template <class Integer>
std::string Hexadecimal(Integer value, int fewestDigits, bool upperCase) {
  // Negative numbers that fit 32 bits take eight digits, so -1 gives "ffffffff" whatever its
  // integer type; lower ones take sixteen.
  const bool fits32Bits = std::cmp_less(value, 0) && std::in_range<int32_t>(value);
  const uint64_t bits = fits32Bits ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
  char buffer[16];
  std::string text(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr);
  text.insert(0, std::max(0, fewestDigits - static_cast<int>(text.size())), '0');
  return upperCase ? Strings::ToUpper(text) : text;
}

template <class Number>
std::string FormatNumber(Number value, std::string_view format) {
  if constexpr (std::is_floating_point_v<Number>) {
    // These have no digits for Decimal::Of to collect.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  }
  // Seven digits hide the noise of single-precision sums: 0.1f + 0.2f shows as 0.3.
  constexpr int kShownDigits = std::is_same_v<Number, float> ? 7 : 15;
  Decimal number = Decimal::Of(value);
  if (format.empty()) return General(number, kShownDigits);

  const char letter = Strings::ToUpper(format[0]);
  // At most two digits may follow the letter, so "N100" is read as a custom pattern.
  const bool isStandard = letter >= 'A' && letter <= 'Z' && format.size() <= 3 &&
                          std::all_of(format.begin() + 1, format.end(), Strings::IsDigit);
  if (!isStandard) return Custom(number, format);

  const std::optional<int> precision = Strings::ParseInt(format.substr(1));
  switch (letter) {
    // The sign stands outside the padding: -7 under "D3" gives "-007".
    case 'D': number.KeepDecimals(0); return number.Sign() + number.Whole(std::max(precision.value_or(1), 1));
    case 'F': return Fixed(number, precision.value_or(2), false);
    case 'N': return Fixed(number, precision.value_or(2), true);
    case 'P': number.Scale(2); return Fixed(number, precision.value_or(2), true) + '%';
    case 'E':
      // One digit stands before the point, hence the extra one: 12345 under "E2" gives
      // "1.23E+004".
      number.KeepDigits(precision.value_or(6) + 1);
      return Scientific(number, precision.value_or(6), format[0], 3);
    case 'G': return General(number, precision.value_or(0) > 0 ? *precision : kShownDigits);
    // This exceeds the digits that to_chars yields, so nothing is rounded away.
    case 'R': return General(number, kLargestPrecision);
    case 'X':
      // Fractional types have no hexadecimal form here and fall through to the general one.
      if constexpr (std::is_integral_v<Number>) return Hexadecimal(value, precision.value_or(0), format[0] == 'X');
      [[fallthrough]];
    default: return General(number, kShownDigits);
  }
}

/// Expands what stands between braces, "index[,alignment][:format]"; none when that names no argument.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArg> arguments) {
  const size_t colon = item.find(':');
  // The colon is sought first, because a comma after it belongs to the format, as in "0:#,##0".
  const std::string_view head = item.substr(0, colon);
  const size_t comma = head.find(',');
  const auto index = Strings::Parse<uint32_t>(head.substr(0, comma));
  const auto alignment = comma == head.npos ? 0 : Strings::ParseInt(head.substr(comma + 1));
  if (!index || *index >= arguments.size()) return std::nullopt;
  // The bound limits how much padding a format text can ask for.
  if (!alignment || *alignment < -kLargestAlignment || *alignment > kLargestAlignment) return std::nullopt;

  const std::string text = arguments[*index].ToText(colon == item.npos ? "" : item.substr(colon + 1));
  if (*alignment == 0) return text;
  // A positive alignment pads on the left; text that is already wider is not cut.
  const std::string padding(std::max(0, std::abs(*alignment) - Strings::Utf16Length(text)), ' ');
  return *alignment > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArg::ToText(std::string_view format) const {
  return std::visit(
      [&]<class T>(const T& value) -> std::string {
        if constexpr (std::is_arithmetic_v<T>) {
          return FormatNumber(value, format);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, EnumMember>) {
          // A value without a name falls back to its number, which a format starting with D asks
          // for outright.
          const bool asNumber = value.name.empty() || (!format.empty() && Strings::ToUpper(format[0]) == 'D');
          return asNumber ? FormatNumber(value.number, format) : value.name;
        } else {
          return value.ToString(format);
        }
      },
      _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments) {
  std::string text;
  while (true) {
    const size_t brace = format.find_first_of("{}");
    text += format.substr(0, brace);
    if (brace == format.npos) return text;
    format.remove_prefix(brace);

    const bool doubled = format.size() > 1 && format[1] == format[0];
    const size_t close = format[0] == '{' && !doubled ? format.find('}') : format.npos;
    const auto item = close == format.npos ? std::nullopt : FormatItem(format.substr(1, close - 1), arguments);
    // A rejected item gives up only its opening brace; the rest is scanned again as ordinary text.
    // Expanded text goes to the output and is not scanned, so braces in an argument stay as they
    // are.
    text += item ? std::string_view(*item) : format.substr(0, 1);
    format.remove_prefix(item ? close + 1 : doubled ? 2 : 1);
  }
}
