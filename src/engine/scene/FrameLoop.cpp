/*
 * Advances the world by one frame in a fixed order: clocks, loads, input, fixed steps, per-frame
 * hooks, drawing, then destruction. Systems register a function for a phase and run between the
 * component hooks that `Lifecycle` calls. Time not yet covered by fixed steps is carried over from
 * frame to frame.
 */
#include "engine/scene/FrameLoop.h"

#include "base/Log.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

// After a stall the game moves on by this much at most, which also bounds the fixed steps of one frame.
constexpr float kLongestGameFrame = 1.0f / 3;

double unsteppedSeconds = 0;
bool quitRequested = false;

// A local static, so that `FrameSystem` objects can register during static initialisation. C++
// leaves the order between source files open, so systems of one phase must not rely on it.
std::vector<void (*)()>& Systems(FramePhase phase) {
  static std::vector<void (*)()> systems[static_cast<int>(FramePhase::Count)];
  return systems[static_cast<int>(phase)];
}

void Run(FramePhase phase) {
  for (void (*update)() : Systems(phase)) Guarded("frame system", update);
}

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*update)()) { Systems(phase).push_back(update); }

void FrameLoop::Step(float realSeconds, const std::function<void()>& draw) {
  AdvanceClocks(realSeconds);
  Scene::AdvanceLoads();
  Run(FramePhase::Begin);
  Run(FramePhase::Input);
  RunFixedSteps();
  Lifecycle::Tick(ComponentType::kFrame);
  Routines::ResumeAfterUpdate();
  Run(FramePhase::Navigation);
  Run(FramePhase::Animation);
  Lifecycle::Tick(ComponentType::kLateFrame);
  Run(FramePhase::Effects);
  Run(FramePhase::Layout);
  if (draw) Guarded("drawing", draw);
  Routines::ResumeAtEndOfFrame();
  Lifecycle::DestroyDue();
  Run(FramePhase::End);
  if (Lifecycle::FreeBuried()) Run(FramePhase::SceneLeft);
}

void FrameLoop::AdvanceClocks(float realSeconds) {
  Time::_unscaledDelta = realSeconds;
  // A stall of 2 seconds at scale 1 moves the game by a third of a second, but the unscaled clock
  // by the full 2.
  Time::_delta = std::min(realSeconds, kLongestGameFrame) * Time::_scale;
  Time::_unscaledNow += Time::_unscaledDelta;
  Time::_now += Time::_delta;
  ++Time::_frameCount;
  Routines::BeginFrame(Time::_delta, Time::_unscaledDelta);
}

void FrameLoop::RunFixedSteps() {
  Lifecycle::StartPending();
  unsteppedSeconds += Time::_delta;
  // Fixed-step hooks read the step length as the delta; the frame's own comes back after the loop.
  // With steps of 0.02 and nothing carried over, a frame of 0.05 seconds runs two steps and leaves
  // 0.01 for the next.
  const float frameDelta = std::exchange(Time::_delta, Time::FixedDelta());
  for (; unsteppedSeconds >= Time::FixedDelta(); unsteppedSeconds -= Time::FixedDelta()) {
    Lifecycle::Tick(ComponentType::kFixedStep);
    Run(FramePhase::Physics);
    Routines::ResumeAfterFixedStep();
  }
  Time::_delta = frameDelta;
}

void FrameLoop::RestartFixedSteps() { unsteppedSeconds = 0; }

void FrameLoop::SetPaused(bool paused) {
  Lifecycle::Broadcast("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void FrameLoop::RequestQuit() { quitRequested = true; }

bool FrameLoop::IsQuitRequested() { return quitRequested; }

void FrameLoop::Shutdown() {
  Lifecycle::Broadcast("OnQuit", &Component::OnQuit);
  Scene::UnloadEverything();
  Routines::StopEverything();
  // `FreeBuried` frees what was buried before the mark, so the mark has to follow the unloading.
  Lifecycle::MarkSceneChange();
  Lifecycle::FreeBuried();
  Guarded("saving the preferences", Preferences::Save);
  Time::_scale = 1;
  unsteppedSeconds = 0;
  quitRequested = false;
}
