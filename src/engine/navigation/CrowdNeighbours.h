#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Vector.h"

/// Who is close enough to each agent of a crowd to matter to it, found once a step. Agents are sorted into squares as
/// wide as the furthest reach, so each pair in neighbouring squares is looked at once and the rest never.
class CrowdNeighbours {
 public:
  /// `reaches(a, b)` tells whether two agents matter to each other, the same way in either order. Two that do are never
  /// further apart than `cell` along either ground axis.
  template <class Reaches>
  void Build(std::span<const Vector3> positions, float cell, Reaches reaches) {
    _cell = std::max(cell, 0.01f);
    const auto count = static_cast<uint32_t>(positions.size());
    _entries.clear();
    for (uint32_t i = 0; i < count; ++i) _entries.push_back({KeyOf(positions[i]), i});
    std::ranges::sort(_entries);

    // Within a square and toward the four squares ahead of it, which together meet every neighbouring square once.
    _pairs.clear();
    constexpr std::pair<int64_t, int64_t> kAhead[] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};
    for (auto cell = _entries.begin(); cell != _entries.end();) {
      const auto cellEnd =
          std::ranges::find_if(cell, _entries.end(), [&](const Entry& e) { return e.key != cell->key; });
      for (auto a = cell; a != cellEnd; ++a) {
        for (auto b = a + 1; b != cellEnd; ++b) AddIfReaching(a->index, b->index, reaches);
      }
      const auto [x, z] = Unpack(cell->key);
      for (const auto& [dx, dz] : kAhead) {
        const int64_t key = Pack(x + dx, z + dz);
        const auto other = std::ranges::lower_bound(_entries, Entry{key, 0});
        for (auto b = other; b != _entries.end() && b->key == key; ++b) {
          for (auto a = cell; a != cellEnd; ++a) AddIfReaching(a->index, b->index, reaches);
        }
      }
      cell = cellEnd;
    }

    // Each agent's neighbours in crowd order, which keeps the result of a walk through them the same as that of a walk
    // through the whole crowd.
    _starts.assign(count + 1, 0);
    for (const auto& [a, b] : _pairs) ++_starts[a + 1], ++_starts[b + 1];
    for (uint32_t i = 0; i < count; ++i) _starts[i + 1] += _starts[i];
    _lists.resize(_starts[count]);
    _filled.assign(_starts.begin(), _starts.end() - 1);
    for (const auto& [a, b] : _pairs) _lists[_filled[a]++] = b, _lists[_filled[b]++] = a;
    for (uint32_t i = 0; i < count; ++i) std::sort(_lists.begin() + _starts[i], _lists.begin() + _starts[i + 1]);
  }

  /// The agents that matter to this one, in the order they were given.
  std::span<const uint32_t> Of(uint32_t agent) const {
    return std::span(_lists).subspan(_starts[agent], _starts[agent + 1] - _starts[agent]);
  }

 private:
  struct Entry {
    int64_t key;
    uint32_t index;
    auto operator<=>(const Entry&) const = default;
  };

  template <class Reaches>
  void AddIfReaching(uint32_t a, uint32_t b, Reaches& reaches) {
    if (reaches(a, b)) _pairs.push_back({a, b});
  }

  static int64_t Pack(int64_t x, int64_t z) { return (x << 32) ^ (z & 0xffffffff); }
  static std::pair<int64_t, int64_t> Unpack(int64_t key) { return {key >> 32, static_cast<int32_t>(key & 0xffffffff)}; }
  int64_t KeyOf(Vector3 position) const {
    return Pack(static_cast<int64_t>(std::floor(position.x / _cell)),
                static_cast<int64_t>(std::floor(position.z / _cell)));
  }

  float _cell = 1;
  std::vector<Entry> _entries;
  std::vector<std::pair<uint32_t, uint32_t>> _pairs;
  std::vector<uint32_t> _starts, _filled, _lists;
};
