#pragma once

#include "framework/core/util/RandomUtils.h"

/// The position of an entry, drawn in proportion to its weight; `fallback` when no entry has any.
template <class Entries, class WeightOf>
int DrawByWeight(const Entries& entries, WeightOf weightOf, int fallback) {
  int total = 0;
  for (const auto& entry : entries) total += weightOf(*entry);
  int remaining = Qv::RandomUtils::Range(0, total);
  for (int index = 0; index < std::ssize(entries); ++index) {
    remaining -= weightOf(*entries[index]);
    if (remaining < 0) return index;
  }
  return fallback;
}
