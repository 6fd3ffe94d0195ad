/*
 * Produces pseudo-random integers and fractions from a 64-bit state that moves one step per 32-bit
 * output. Integer ranges and doubles go through Below, which joins two outputs and rejects the
 * uneven remainder, while floats take a single output. The number and order of calls therefore
 * decide what a seeded run yields.
 */
#include "base/Random.h"

#include <algorithm>
#include <random>

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

// Takes one output of the global generator, so creating a generator also moves the global sequence
// on.
RandomGenerator::RandomGenerator() : RandomGenerator(Random::Global().NextBits()) {}

void RandomGenerator::Seed(int64_t seed) {
  _state = (static_cast<uint64_t>(seed) + kIncrement) * kMultiplier + kIncrement;
}

uint32_t RandomGenerator::NextBits() {
  const uint64_t old = std::exchange(_state, _state * kMultiplier + kIncrement);
  const auto mixed = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<uint32_t>(old >> 59);
  // Masking with 31 keeps the left shift below 32 when rotation is 0.
  return (mixed >> rotation) | (mixed << (-rotation & 31));
}

uint64_t RandomGenerator::Below(uint64_t bound) {
  if (bound == 0) return 0;
  // Draws from the incomplete first stretch would favour small results.
  const uint64_t firstFair = -bound % bound;
  // For bound 10, firstFair is 2^64 mod 10 = 6, so draws 0 to 5 are repeated and each remainder
  // stays equally likely.
  while (true) {
    const uint64_t high = NextBits();
    const uint64_t draw = high << 32 | NextBits();
    if (draw >= firstFair) return draw % bound;
  }
}

int RandomGenerator::Range(int min, int max) { return static_cast<int>(Range(int64_t{min}, int64_t{max})); }

int64_t RandomGenerator::Range(int64_t min, int64_t max) {
  const auto from = static_cast<uint64_t>(min);
  const auto to = static_cast<uint64_t>(max);
  // Unsigned arithmetic lets the span exceed the int64_t range. From 5 to 2 it yields 5, 4 or 3.
  return static_cast<int64_t>(max >= min ? from + Below(to - from) : from - Below(from - to));
}

float RandomGenerator::Range(float min, float max) {
  const float value = min + (max - min) * Value();
  // Rounding can carry the value just past max, so it is clamped on that side.
  return max >= min ? std::min(value, max) : std::max(value, max);
}

float RandomGenerator::Value() {
  constexpr float kLargest24Bit = 16777215.0f;
  return static_cast<float>(NextBits() >> 8) / kLargest24Bit;
}

double RandomGenerator::NextDouble() {
  constexpr uint64_t kSteps = uint64_t{1} << 53;
  return static_cast<double>(Below(kSteps)) / static_cast<double>(kSteps);
}

RandomGenerator& Random::Global() {
  static RandomGenerator generator(std::random_device{}());
  return generator;
}
