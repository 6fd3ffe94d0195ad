#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

/// A small generator (PCG32) that gives the same numbers for a seed on every platform. Not for secrets.
class RandomGenerator {
 public:
  /// Seeded from the global generator, so a seeded run still repeats.
  RandomGenerator();
  explicit RandomGenerator(int64_t seed) { Seed(seed); }

  void Seed(int64_t seed);
  uint32_t NextBits();

  /// From min up to but excluding max; min when they are equal. With max below min it counts downward from min.
  int Range(int min, int max);
  int64_t Range(int64_t min, int64_t max);
  /// From min to max, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  /// From 0 up to but excluding 1.
  double NextDouble();

  template <class List>
  void Shuffle(List& list) {
    using std::swap;
    for (int count = static_cast<int>(list.size()); count > 1; --count) swap(list[count - 1], list[Range(0, count)]);
  }

 private:
  uint64_t Below(uint64_t bound);

  uint64_t _state = 0;
};

/// The one generator that game code shares. It belongs to the main thread.
namespace Random {

/// Starts from an unpredictable seed until Seed is called.
RandomGenerator& Global();
inline void Seed(int64_t seed) { Global().Seed(seed); }
inline int Range(int min, int max) { return Global().Range(min, max); }
inline float Range(float min, float max) { return Global().Range(min, max); }
inline float Value() { return Global().Value(); }

}  // namespace Random
