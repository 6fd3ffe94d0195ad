#pragma once

#include <benchmark/benchmark.h>

#include "tools/drive/Allocations.h"

/// Runs `work` as the benchmark's loop, and reports the heap allocations of one pass beside its time.
template <class Work>
void RunCountingAllocations(benchmark::State& state, Work work) {
  work();  // Buffers grow on first use.
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    work();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
