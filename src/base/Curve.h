#pragma once

#include <string_view>
#include <vector>

/// A value over time, through keys in rising order. It holds its end values outside them, and is 0 without keys.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };

  std::vector<Key> keys;
  /// Eases into and out of every key rather than running straight between them.
  bool smooth = false;

  static Curve Linear() { return {{{0, 0}, {1, 1}}}; }

  float Evaluate(float time) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};

/// Reads "time:value" pairs, such as "0:0 0.2:1 1:0", with "smooth" in front if wanted; or one constant.
bool ParseValue(std::string_view text, Curve& value);
