/*
 * A plain value of four floats whose arithmetic runs channel by channel, opacity included, and
 * never clamps, so sums can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// Red, green, blue and opacity from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  // Exactly 0.5, while the text "gray" reads as 128 / 255, about 0.502, so the two do not compare
  // equal.
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Opacity adds up too: White() + White() has an alpha of 2.
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Compares the floats exactly, without a tolerance.
  bool operator==(const Color&) const = default;
};

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", a common name such as "white", or three or four numbers.
bool ParseValue(std::string_view text, Color& value);
