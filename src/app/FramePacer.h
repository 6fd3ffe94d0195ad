#pragma once

#include <chrono>

/// Says when the next frame may begin, so that frames begin at a steady rate. Each frame's deadline follows the last
/// one's, not the time at which the frame ended: a frame that ran past its deadline is made up for by the ones after
/// it starting at once, until the frames are back on time, and a quick frame waits out the rest of its own. Over any
/// stretch the frames then begin at the rate asked for, never above it, as long as they take no longer than it on
/// average. A delay longer than `kMostMadeUp` (a scene loading, a window dragged) starts the count afresh instead of
/// being raced through.
class FramePacer {
 public:
  using SteadyClock = std::chrono::steady_clock;

  static constexpr SteadyClock::duration kMostMadeUp = std::chrono::milliseconds(100);

  /// The first frame begins at `start`.
  explicit FramePacer(SteadyClock::time_point start = SteadyClock::now()) : _deadline(start) {}

  /// When the frame after the one that ends at `now` may begin, `interval` after the deadline of that one.
  SteadyClock::time_point Next(SteadyClock::time_point now, SteadyClock::duration interval);

 private:
  SteadyClock::time_point _deadline;
};
