/*
 * Times one frame of the started shell, and one callback sent through SafeInvoke from the
 * benchmark's own thread. Both report heap allocations beside the time.
 */
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Templates.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/SafeInvoke.h"
#include "support/CountAllocations.h"

using namespace Qv;

static void StartShell() {
  QvFramework::Instance()->Initialize(false, Templates::Load("QvPrefabs/GEnv")->GetComponent<GEnv>(), nullptr, nullptr);
  // Steps a few frames before any timing, to keep the shell's first ones out of the figures.
  for (int i = 0; i < 3; ++i) FrameLoop::Step(1.0f / 60);
}

static void ShellFrame(benchmark::State& state) {
  StartShell();
  RunCountingAllocations(state, [] { FrameLoop::Step(1.0f / 60); });
}
BENCHMARK(ShellFrame);

static void SafeInvokeOnTheMainThread(benchmark::State& state) {
  StartShell();
  Tracked owner;
  int sum = 0;
  const Callback<int> add{&owner, [&sum](int amount) { sum += amount; }};
  RunCountingAllocations(state, [&] { Utils::SafeInvoke(add, 1); });
}
BENCHMARK(SafeInvokeOnTheMainThread);
