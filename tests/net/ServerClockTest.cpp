#include "net/ServerClock.h"

#include <gtest/gtest.h>

#include "base/Clock.h"

namespace {

// The design tables write their dates in the game's standard zone, nine hours ahead of UTC. A window written to end
// at midnight there ends at 15:00 UTC, whatever zone the server keeps.
TEST(ServerClock, ADesignTableWindowClosesAtTheSameMomentWhateverTheServersZone) {
  const DateTime start(2026, 12, 1);
  const DateTime end(2027, 1, 1);
  for (const int offset : {540, 0, -300}) {
    const ServerClock clock{.utcOffsetMinutes = offset, .synchronised = true};
    Clock::Set(DateTime(2026, 12, 31, 15, 0, 0));
    EXPECT_TRUE(clock.IsWithinTableTimes(start, end)) << offset;
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(clock.IsWithinTableTimes(start, end)) << offset;
    Clock::Set(DateTime(2026, 11, 30, 14, 59, 59));
    EXPECT_FALSE(clock.IsWithinTableTimes(start, end)) << offset;
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(clock.IsWithinTableTimes(start, end)) << offset;
  }
  Clock::Reset();
}

}  // namespace
