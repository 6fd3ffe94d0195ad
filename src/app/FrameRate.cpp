/*
 * Gathers the gaps between presented frames and, once a stretch of five seconds has passed, sums
 * them up in one line of the file and starts the next stretch.
 */
#include "app/FrameRate.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/FrameLoop.h"

namespace {

/// Long enough for a rate that a player would notice to settle, short enough to tell a loading screen from a battle.
constexpr auto kStretch = std::chrono::seconds(5);

float MillisecondsBetween(FrameRateReport::SteadyClock::time_point from, FrameRateReport::SteadyClock::time_point to) {
  return std::chrono::duration<float, std::milli>(to - from).count();
}

}  // namespace

FrameRateReport::FrameRateReport(const std::string& file) : _file(file) {
  if (!_file) throw std::runtime_error("the frame rate cannot be written to " + file);
}

void FrameRateReport::Presented(SteadyClock::time_point now) {
  // The first frame has none before it to measure from, so it only sets the flag.
  if (std::exchange(_presentedBefore, true)) _gapsMs.push_back(MillisecondsBetween(_last, now));
  _last = now;
  // WriteLine divides by the total and reads the last gap, so it needs at least one.
  if (now - _stretchStart >= kStretch && !_gapsMs.empty()) WriteLine(now);
}

void FrameRateReport::WriteLine(SteadyClock::time_point now) {
  std::vector<float> gaps = std::exchange(_gapsMs, {});
  std::ranges::sort(gaps);
  float total = 0;
  for (const float gap : gaps) total += gap;
  // 300 gaps adding up to 5000 ms give 1000 * 300 / 5000 = 60 frames a second. For an even count
  // the median is the upper of the middle two.
  _file << Format(
      "{0:F1} s: {1:F1} frames a second shown, {2:F1} ms between two at the median and {3:F1} at the "
      "longest, aiming at {4}\n",
      MillisecondsBetween(_start, now) / 1000, 1000 * float(gaps.size()) / total, gaps[gaps.size() / 2], gaps.back(),
      FrameLoop::targetFrameRate);
  // Leaves the line in the file even if the game ends abruptly.
  _file.flush();
  _stretchStart = now;
}
