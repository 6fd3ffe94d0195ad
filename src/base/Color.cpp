/*
 * Turns text into a Color by trying hex after '#', then the names, then plain numbers; the result
 * is written only on success.
 */
#include "base/Color.h"

#include <charconv>
#include <utility>

#include "base/Vector.h"

namespace {

// Names match in lower case only. The digits go through ParseHex, so "clear" needs its fourth
// digit to be transparent.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"white", "fff"},        {"black", "000"},   {"red", "f00"},       {"green", "008000"}, {"lime", "0f0"},
    {"blue", "00f"},         {"yellow", "ff0"},  {"cyan", "0ff"},      {"magenta", "f0f"},  {"orange", "ffa500"},
    {"gray", "808080"},      {"grey", "808080"}, {"silver", "c0c0c0"}, {"brown", "a52a2a"}, {"purple", "800080"},
    {"lightblue", "add8e6"}, {"clear", "0000"},
};

bool ParseHex(std::string_view digits, Color& value) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
  const size_t width = digits.size() <= 4 ? 1 : 2;
  uint8_t bytes[] = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* start = digits.data() + i * width;
    // Stopping short of the full width means a character that is not a hex digit.
    if (std::from_chars(start, start + width, bytes[i], 16).ptr != start + width) return false;
    // Doubles a single digit: 8 becomes 0x88, or 136, and f becomes 255.
    if (width == 1) bytes[i] *= 0x11;
  }
  value = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

}  // namespace

bool ParseValue(std::string_view text, Color& value) {
  if (text.starts_with('#')) return ParseHex(text.substr(1), value);
  for (const auto& [name, digits] : kNames) {
    if (name == text) return ParseHex(digits, value);
  }
  float n[4];
  if (ParseNumbers(text, n, 3)) {
    n[3] = 1;
  } else if (!ParseNumbers(text, n, 4)) {
    return false;
  }
  value = {n[0], n[1], n[2], n[3]};
  return true;
}
