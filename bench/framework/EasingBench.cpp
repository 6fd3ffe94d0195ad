/*
 * Times a sweep over every pair of easing family and direction, each looked up anew and evaluated
 * once at 0.3, and counts the sweep's heap allocations.
 */
#include "framework/presentation/tween/Tween.h"
#include "support/CountAllocations.h"

using namespace Qv;

static void EveryEasingOnce(benchmark::State& state) {
  RunCountingAllocations(state, [] {
    for (int family = 0; family < static_cast<int>(eTweenType::Max); ++family) {
      for (int direction = 0; direction < static_cast<int>(eTweenInOut::Max); ++direction) {
        benchmark::DoNotOptimize(Tween::Function(eTweenType{family}, eTweenInOut{direction}).ease(0.3f, 0, 1, 1));
      }
    }
  });
}
BENCHMARK(EveryEasingOnce);
