#pragma once

#include <array>

/// A quarter circle that rises steeply from (0, 0) and levels out at (1, 1): the easing of forced movement.
class MathFastTable {
 public:
  static constexpr int TABLE_SIZE = 1000;

  static const MathFastTable* Instance();

  int GetIndex(float x) const;
  float GetY(float x) const { return tableQuaterCircle[GetIndex(x)]; }
  float GetSlope(float x) const;

 private:
  static constexpr float tableSizeTemp = 1.0f / TABLE_SIZE;

  MathFastTable();

  std::array<float, TABLE_SIZE + 1> tableQuaterCircle;
};
