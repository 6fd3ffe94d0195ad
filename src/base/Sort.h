#pragma once

#include <algorithm>
#include <vector>

/// A stable sort that stays in bounds and ends whatever the comparator answers, which `std::sort` does not promise.
/// `compare(a, b)` is either a "less" predicate or gives an int that is negative when `a` goes first.
template <class T, class Compare>
void StableSort(std::vector<T>& items, Compare compare) {
  const auto goesAfter = [&](const T& earlier, const T& later) {
    if constexpr (std::is_same_v<decltype(compare(earlier, later)), bool>) {
      return compare(later, earlier);
    } else {
      return compare(earlier, later) > 0;
    }
  };
  // Merging copies, so that a comparator that throws leaves every item in the list.
  std::vector<T> merged;
  merged.reserve(items.size());
  for (size_t run = 1; run < items.size(); run *= 2) {
    merged.clear();
    for (size_t start = 0; start < items.size(); start += 2 * run) {
      const size_t middle = std::min(start + run, items.size());
      const size_t end = std::min(middle + run, items.size());
      for (size_t left = start, right = middle; left < middle || right < end;) {
        const bool takeRight = left == middle || (right < end && goesAfter(items[left], items[right]));
        merged.push_back(items[takeRight ? right++ : left++]);
      }
    }
    items.swap(merged);
  }
}
