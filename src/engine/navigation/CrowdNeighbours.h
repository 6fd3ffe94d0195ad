#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Math.h"
#include "base/Vector.h"

/// Who is close enough to each agent of a crowd to matter to it, found once a step. Agents are sorted into squares
/// about as wide as a typical agent's reach, and each looks only through the squares within twice its own reach, so a
/// crowd with a few wide figures among many small ones is not cut into squares as wide as the widest.
class CrowdNeighbours {
 public:
  /// `reach[i]` says how far agent `i` matters: two agents can matter to each other only when they stand no further
  /// apart along either ground axis than the sum of their reaches. `matters(a, b)` tells whether they do, the same way
  /// in either order.
  template <class Matters>
  void Build(std::span<const Vector3> positions, std::span<const float> reach, Matters matters) {
    const auto count = static_cast<uint32_t>(positions.size());
    Lay(positions, reach);

    // Of two agents that matter to each other, the one that reaches further, or the later one of two that reach as far,
    // finds the other within twice its reach; so each pair is looked at once, by that one.
    _pairs.clear();
    for (uint32_t a = 0; a < count; ++a) {
      const float span = 2 * reach[a] * (1 + kSlack) + kSlack;
      const Vector3 at = positions[a];
      const int left = Column(at.x - span), right = Column(at.x + span) + 1;
      const int near = Row(at.z - span), far = Row(at.z + span);
      for (int row = near; row <= far; ++row) {
        // A row's squares lie side by side, so the agents in a stretch of it are one run.
        const uint32_t end = _squareStarts[row * _columns + right];
        for (uint32_t i = _squareStarts[row * _columns + left]; i < end; ++i) {
          const uint32_t b = _members[i];
          const bool outreaches = reach[b] < reach[a] || (reach[b] == reach[a] && b < a);
          if (outreaches && matters(a, b)) _pairs.push_back({a, b});
        }
      }
    }

    // Each agent's neighbours in crowd order, which keeps the result of a walk through them the same as that of a walk
    // through the whole crowd. They are listed in the order found first, and then each agent, in crowd order, is added
    // to the lists of its own neighbours, which leaves every list in order without sorting it.
    Fit(_starts, count + 1);
    std::ranges::fill(_starts, 0);
    for (const auto& [a, b] : _pairs) ++_starts[a + 1], ++_starts[b + 1];
    for (uint32_t i = 0; i < count; ++i) _starts[i + 1] += _starts[i];
    Fit(_found, _starts[count]);
    Fit(_filled, count);
    std::copy(_starts.begin(), _starts.end() - 1, _filled.begin());
    for (const auto& [a, b] : _pairs) _found[_filled[a]++] = b, _found[_filled[b]++] = a;
    Fit(_lists, _starts[count]);
    std::copy(_starts.begin(), _starts.end() - 1, _filled.begin());
    for (uint32_t a = 0; a < count; ++a) {
      for (uint32_t i = _starts[a]; i < _starts[a + 1]; ++i) _lists[_filled[_found[i]]++] = a;
    }
  }

  /// The agents that matter to this one, in the order they were given.
  std::span<const uint32_t> Of(uint32_t agent) const {
    return std::span(_lists).subspan(_starts[agent], _starts[agent + 1] - _starts[agent]);
  }

 private:
  /// Covers the rounding of the sums of reaches, so that a pair at the very edge is still looked at.
  static constexpr float kSlack = 1e-3f;
  static constexpr float kMinSquare = 0.01f;
  /// A crowd spread far apart gets wider squares rather than more of them than this.
  static constexpr int kSquaresPerAgent = 8, kMinSquares = 256;

  /// Sorts the agents into squares over the ground that they cover, row by row.
  void Lay(std::span<const Vector3> positions, std::span<const float> reach) {
    const auto count = static_cast<uint32_t>(positions.size());
    _west = _south = 0;
    float east = 0, north = 0, meanReach = 0;
    for (uint32_t i = 0; i < count; ++i) {
      _west = i == 0 ? positions[i].x : std::min(_west, positions[i].x);
      _south = i == 0 ? positions[i].z : std::min(_south, positions[i].z);
      east = i == 0 ? positions[i].x : std::max(east, positions[i].x);
      north = i == 0 ? positions[i].z : std::max(north, positions[i].z);
      meanReach += reach[i] / static_cast<float>(count);
    }

    // A crowd that stands nowhere sensible shares one square, where everyone meets everyone.
    const float width = east - _west, depth = north - _south;
    const float maxSquares = static_cast<float>(std::max<uint32_t>(kSquaresPerAgent * count, kMinSquares));
    _side = std::max(meanReach, kMinSquare);
    if (!std::isfinite(width + depth + _side)) {
      _columns = _rows = 1;
    } else {
      _side = std::max(_side, std::sqrt(width * depth / maxSquares));
      for (;;) {
        _columns = Math::ToInt(std::floor(width / _side)) + 1;
        _rows = Math::ToInt(std::floor(depth / _side)) + 1;
        if (_columns > 0 && _rows > 0 && static_cast<float>(_columns) * static_cast<float>(_rows) <= maxSquares) break;
        _side *= 2;
      }
    }

    // Counted into their squares, and then placed in crowd order within each.
    // Room for the most squares that a crowd of this size may have, so that one that spreads out allocates nothing.
    _squareStarts.reserve(static_cast<size_t>(maxSquares) + 1);
    _filled.reserve(static_cast<size_t>(maxSquares));
    Fit(_squareStarts, static_cast<size_t>(_columns) * _rows + 1);
    std::ranges::fill(_squareStarts, 0);
    Fit(_squares, count);
    for (uint32_t i = 0; i < count; ++i) {
      _squares[i] = Row(positions[i].z) * _columns + Column(positions[i].x);
      ++_squareStarts[_squares[i] + 1];
    }
    for (size_t square = 1; square < _squareStarts.size(); ++square) _squareStarts[square] += _squareStarts[square - 1];
    Fit(_members, count);
    Fit(_filled, _squareStarts.size() - 1);
    std::copy(_squareStarts.begin(), _squareStarts.end() - 1, _filled.begin());
    for (uint32_t i = 0; i < count; ++i) _members[_filled[_squares[i]]++] = i;
  }

  /// Resizes a list that grows with the crowd by doubling, as pushing onto it would, so that a crowd that grows a few
  /// agents at a time seldom allocates.
  template <class T>
  static void Fit(std::vector<T>& list, size_t size) {
    if (size > list.capacity()) list.reserve(std::max(size, 2 * list.capacity()));
    list.resize(size);
  }

  int Column(float x) const { return Cell(x - _west, _columns); }
  int Row(float z) const { return Cell(z - _south, _rows); }
  /// Clamped to the grid, and the first square for an offset that is not a number.
  int Cell(float offset, int cells) const {
    const float cell = std::floor(offset / _side);
    if (!(cell > 0)) return 0;
    return cell < static_cast<float>(cells - 1) ? static_cast<int>(cell) : cells - 1;
  }

  float _west = 0, _south = 0, _side = 1;
  int _columns = 1, _rows = 1;
  std::vector<uint32_t> _squares, _squareStarts, _members;
  std::vector<std::pair<uint32_t, uint32_t>> _pairs;
  std::vector<uint32_t> _starts, _filled, _found, _lists;
};
