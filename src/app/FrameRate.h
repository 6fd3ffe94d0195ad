#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

/// Writes, every few seconds of play, the frame rate that the player saw: the frames shown in the window in a second,
/// from one frame's present to the next, the longest gap between two of them and the rate that the game aimed at. What
/// a frame costs to make is another matter: a frame waits for the one before it, and for the display.
class FrameRateReport {
 public:
  using SteadyClock = std::chrono::steady_clock;

  /// Throws when the file cannot be written.
  explicit FrameRateReport(const std::string& file);
  /// As each frame reaches the display, at `now`.
  void Presented(SteadyClock::time_point now = SteadyClock::now());

 private:
  void WriteLine(SteadyClock::time_point now);

  std::ofstream _file;
  SteadyClock::time_point _start = SteadyClock::now(), _stretchStart = _start, _last = _start;
  bool _presentedBefore = false;
  std::vector<float> _gapsMs;
};
