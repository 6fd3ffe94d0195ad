#pragma once

#include <string_view>
#include <vector>

#include "base/Color.h"

/// A colour over a ratio, through keys in rising order. It is white without keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  std::vector<Key> keys;

  Color Evaluate(float time) const;
};

/// Reads "time:colour" pairs, such as "0:#fff 0.2:#fa0 1:#f000"; colours without times are spread evenly.
bool ParseValue(std::string_view text, Gradient& value);
