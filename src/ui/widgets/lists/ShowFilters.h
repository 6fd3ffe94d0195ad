#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "base/Sort.h"
#include "game/definitions/enums/EconomyEnums.h"

/// What the lists' filters have in common.
namespace ShowFilters {

/// Flags beyond the saved ones become `rest`.
template <size_t N, class Saved>
void CopyFlags(std::array<bool, N>& flags, const Saved& saved, bool rest = true) {
  for (size_t i = 0; i < N; ++i) flags[i] = i < saved.size() ? static_cast<bool>(saved[i]) : rest;
}

/// An index outside the flags sets only the default.
template <size_t N>
void ResetAndShow(std::array<bool, N>& flags, bool byDefault, int index, bool show) {
  flags.fill(byDefault);
  if (index >= 0 && index < static_cast<int>(N)) flags[index] = show;
}

/// What has no flag is never filtered.
template <size_t N>
bool Passes(const std::array<bool, N>& flags, int index) {
  return index < 0 || index >= static_cast<int>(N) || flags[index];
}

template <class Records, class Record>
bool Lists(const Records& records, const Record& record) {
  return std::ranges::any_of(records, [&](const auto& listed) { return listed->Equals(record); });
}

template <class Records, class Record>
void ResetTo(Records& records, const Record& recordOrNull) {
  records.clear();
  if (recordOrNull) records.push_back(recordOrNull);
}

}  // namespace ShowFilters
