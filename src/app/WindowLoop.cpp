#include "app/WindowLoop.h"

#include <chrono>
#include <thread>

#include "app/FramePacer.h"
#include "app/FrameRate.h"
#include "engine/audio/AudioOutput.h"
#include "engine/desktop/Window.h"
#include "engine/scene/FrameLoop.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// For a display that does not hold the loop back by itself.
constexpr int kHighestFrameRate = 240;
constexpr auto kMinimizedPollInterval = 50ms;

SteadyClock::duration FrameInterval() {
  return SteadyClock::duration(1s) / (FrameLoop::targetFrameRate > 0 ? FrameLoop::targetFrameRate : kHighestFrameRate);
}

/// A minimized window is what the background is to a phone.
void PauseWhileMinimized(Window& window) {
  FrameLoop::SetPaused(true);
  AudioOutput::Get().SetPaused(true);
  while (window.IsMinimized() && !window.CloseRequested()) {
    std::this_thread::sleep_for(kMinimizedPollInterval);
    window.PollEvents();
  }
  AudioOutput::Get().SetPaused(false);
  FrameLoop::SetPaused(false);
}

}  // namespace

void RunInWindow(Window& window, FrameRateReport* report) {
  uint64_t showingsTaken = window.TimesShown();
  const std::function<void()> show = [&window, report, &showingsTaken] {
    // Where another thread copies the frames to the display, each frame counts once its copy has ended.
    if (report && window.ShowsApart()) {
      for (const uint64_t shown = window.TimesShown(); showingsTaken < shown; ++showingsTaken)
        report->Presented(window.ShownAt(showingsTaken));
    }
    window.ShowFrame();
    if (report && !window.ShowsApart()) report->Presented();
  };
  auto lastFrame = SteadyClock::now();
  FramePacer pacer;
  while (!window.CloseRequested() && !FrameLoop::IsQuitRequested()) {
    window.PollEvents();
    if (window.IsMinimized()) {
      PauseWhileMinimized(window);
      lastFrame = SteadyClock::now();
    }
    const auto now = SteadyClock::now();
    FrameLoop::Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), show);

    std::this_thread::sleep_until(pacer.Next(SteadyClock::now(), FrameInterval()));
  }
}
