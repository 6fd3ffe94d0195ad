#include <gtest/gtest.h>

#include "ui/screens/stage/UIPopup_Challenge_Raid.h"

namespace {

TEST(RaidList, CountsDownInHoursWithoutWholeDays) {
  const struct {
    TimeSpan left;
    const char* shown;
  } cases[] = {
      // Opened at 02:00 with the reset at 04:00: the reset of tomorrow is 26 hours off, and the day is dropped.
      {TimeSpan::FromHours(26), "02:00:00"},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "23:59:59"},
      {TimeSpan::FromSeconds(61), "00:01:01"},
      {TimeSpan::FromSeconds(-5), "00:00:00"},
  };
  for (const auto& [left, shown] : cases) EXPECT_EQ(UIPopup_Challenge_Raid::FormatRemaining(left), shown);
}

}  // namespace
