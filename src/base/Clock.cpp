#include "base/Clock.h"

#include <atomic>
#include <chrono>

namespace Clock {
namespace {

std::atomic<bool> stopped = false;
/// The time itself while stopped, and the distance from the system's clock while running.
std::atomic<int64_t> ticks = 0;

}  // namespace

DateTime UtcNow() {
  if (stopped) return DateTime(ticks);
  using Tick = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() + ticks);
}

DateTime Now() { return UtcNow().ToLocalTime(); }
int64_t UnixSeconds() { return UtcNow().ToUnixSeconds(); }
int64_t UnixMilliseconds() { return UtcNow().ToUnixMilliseconds(); }

void Set(DateTime utc) {
  ticks = utc.Ticks();
  stopped = true;
}

void Advance(TimeSpan span) { ticks += span.Ticks(); }

void Reset() {
  stopped = false;
  ticks = 0;
}

}  // namespace Clock
