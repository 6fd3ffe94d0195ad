#pragma once

#include <algorithm>

#include "base/Random.h"

namespace Qv {

/// A closed range. The two ends are kept as given, in either order.
template <class T>
struct Range {
  T min{};
  T max{};

  T Size() const { return max - min; }
  bool IsInRange(T value) const { return min <= value && value <= max; }
  /// Whole numbers exclude `max`; floats include it.
  T RandomRange() const { return Random::Range(min, max); }
  bool operator==(const Range&) const = default;
};

using RangeFloat = Range<float>;

/// A value that stays within a range.
struct RangeValueFloat : RangeFloat {
  float value = 0;

  RangeValueFloat() = default;
  RangeValueFloat(float min_, float max_, float value_) : RangeFloat{min_, max_} { IncreaseValue(value_); }

  float MakeRandomValue() const { return RandomRange(); }
  float SetupRandomValue() { return value = MakeRandomValue(); }
  float IncreaseValue(float increaseValue) { return value = std::min(max, std::max(min, value + increaseValue)); }
};

}  // namespace Qv
