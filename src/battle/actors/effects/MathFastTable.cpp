/*
 * Tabulates a quarter circle once, on first use, so that a lookup rounds x to the nearest entry
 * instead of taking a square root.
 */
#include "battle/actors/effects/MathFastTable.h"

#include "base/Math.h"

const MathFastTable* MathFastTable::Instance() {
  static const MathFastTable table;
  return &table;
}

MathFastTable::MathFastTable() {
  for (int i = 0; i <= TABLE_SIZE; ++i) {
    const float fromEnd = static_cast<float>(i) / TABLE_SIZE - 1;
    tableQuaterCircle[i] = std::sqrt(1 - fromEnd * fromEnd);
  }
}

int MathFastTable::GetIndex(float x) const {
  return Math::Clamp(Math::RoundToInt(TABLE_SIZE * Math::Clamp01(x)), 0, TABLE_SIZE);
}

float MathFastTable::GetSlope(float x) const {
  // Entry 0 has no left neighbour, so x near 0 gets the slope of the first step.
  const int i = std::max(GetIndex(x), 1);
  return (tableQuaterCircle[i] - tableQuaterCircle[i - 1]) / tableSizeTemp;
}
