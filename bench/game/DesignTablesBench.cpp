#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/GameTable.h"

// From the encrypted bundle to the last row. The budget is 100 ms of processor time.
static void LoadEveryDesignTable(benchmark::State& state) {
  Resources::MountPackedBundles();
  for (auto _ : state) {
    GameTable::LoadDesignTables();
    state.PauseTiming();
    Qv::SingletonContainer::Release();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadEveryDesignTable)->Unit(benchmark::kMillisecond);
