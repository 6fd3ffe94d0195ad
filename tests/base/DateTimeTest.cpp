/*
 * Checks calendar arithmetic, parsing, the settable clock and the seeded random generator against
 * fixed values. The clock is shared by the whole process, so the tests that set it reset it at
 * their end. One of them forks a child that follows the clock through a file, with two pipes
 * keeping both sides in step.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/Clock.h"
#include "base/Random.h"

namespace {

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay = DateTime::FromUnixMilliseconds(1709210096789);
  EXPECT_EQ(leapDay, DateTime(2024, 2, 29, 12, 34, 56, 789));
  EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
  // January's 31 days and 29 in February make 60. The next two lines show the day being clamped or
  // kept: 2025 has no 29 February, so a year later is the 28th, while December has a 29th.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.AddYears(1).Date(), DateTime(2025, 2, 28));
  EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2023, 12, 29));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
  EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToString(), "0001-01-01 00:00:00");
  // The largest count of seconds must clamp to the last moment of year 9999 instead of
  // overflowing.
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(NAN), DateTime::UnixEpoch());
}

TEST(DateTime, Parses) {
  const DateTime expected(2024, 1, 31, 23, 59, 0);
  // The third text carries an offset: 08:59 on 1 February, less nine hours, is 23:59 on 31
  // January.
  for (const char* text : {"2024-01-31 23:59:00", " 2024/1/31 23:59", "2024-02-01T08:59:00+09:00"}) {
    EXPECT_EQ(DateTime::Parse(text), expected) << text;
  }
  for (const char* text : {"", "2024-13-01", "2024-02-30", "2024-01-31 24:00", "2024-01-31 x", "31.01.2024"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  EXPECT_EQ(DateTime::ParseExact("20240131_235900", "yyyyMMdd_HHmmss"), expected);
  EXPECT_EQ(DateTime::ParseExact("2024131_235900", "yyyyMMdd_HHmmss"), std::nullopt);
  EXPECT_EQ(TimeSpan::Parse("-1.02:03:04"), -TimeSpan(1, 2, 3, 4));
  EXPECT_EQ(TimeSpan::Parse("04:00"), TimeSpan(4, 0, 0));
}

TEST(Clock, StandsStillOnceSetAndFollowsTheTimeZone) {
  // POSIX writes the offset with its sign reversed, so KST-9 is nine hours ahead of UTC. Set takes
  // UTC: 20:00 plus the minute and nine hours is 05:01 on the next day.
  setenv("TZ", "KST-9", 1);
  tzset();
  Clock::Set(DateTime(2030, 5, 1, 20, 0, 0));
  Clock::Advance(TimeSpan(0, 1, 0));
  EXPECT_EQ(Clock::Now(), DateTime(2030, 5, 2, 5, 1, 0));
  EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
  Clock::Reset();
}

// A scripted run's server is another process, which keeps the game's time rather than the system's.
TEST(Clock, AnotherProcessKeepsTheTimeOfAStoppedClockThatIsSharedWithIt) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("clock-test-" + std::to_string(getpid()));
  Clock::Set(DateTime(2030, 5, 1, 20, 0, 0));
  Clock::ShareThrough(file);
  // The follower reads, the clock moves on, and the follower reads again.
  int looked[2], moved[2];
  ASSERT_EQ(pipe(looked), 0);
  ASSERT_EQ(pipe(moved), 0);
  char signal = 0;
  const pid_t follower = fork();
  if (follower == 0) {
    Clock::Follow(file);
    const bool before = Clock::UtcNow() == DateTime(2030, 5, 1, 20, 0, 0);
    const bool woken = write(looked[1], "r", 1) == 1 && read(moved[0], &signal, 1) == 1;
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test runner.
    _exit(before && woken && Clock::UtcNow() == DateTime(2030, 5, 1, 22, 0, 1) ? 0 : 1);
  }
  // Waiting here makes sure the follower has read the first time before the clock moves.
  ASSERT_EQ(read(looked[0], &signal, 1), 1);
  Clock::Advance(TimeSpan(2, 0, 1));
  ASSERT_EQ(write(moved[1], "m", 1), 1);
  int status = 0;
  waitpid(follower, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const int end : {looked[0], looked[1], moved[0], moved[1]}) close(end);
  Clock::Reset();
  std::filesystem::remove(file);
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
  RandomGenerator first(42), second(42), other(43);
  std::map<int, int> counts;
  int sameAsOther = 0;
  for (int i = 0; i < 3000; ++i) {
    // The upper bound is excluded, so the draws are -1, 0 and 1, about 1000 of each in 3000. Two
    // unrelated sequences agree on a third of them, again about 1000.
    const int value = first.Range(-1, 2);
    ASSERT_EQ(value, second.Range(-1, 2));
    sameAsOther += value == other.Range(-1, 2);
    ++counts[value];
  }
  ASSERT_EQ(counts.size(), 3u);
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
  EXPECT_NEAR(sameAsOther, 1000, 100);
  EXPECT_EQ(first.Range(3, 3), 3);
  EXPECT_EQ(first.Range(3, 2), 3);
}

}  // namespace
