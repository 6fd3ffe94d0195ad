#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// How much the picture may cost. Low has coarse meshes and no point lights; High adds ink lines around figures.
class Quality {
 public:
  static constexpr int kLow = 0, kMiddle = 1, kHigh = 2;
  static constexpr std::array<std::string_view, 3> kNames{"Low", "Middle", "High"};

  static int Level() { return _level; }
  static void SetLevel(int level) { _level = std::clamp(level, kLow, kHigh); }

 private:
  static inline int _level = kHigh;
};
