#include "battle/modes/GameRule_Lobby.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyRule, FinishedSeasonsAreAskedForOnceInEachHourOfTheClock) {
  const auto at = [](int day, int hour, int minute) { return DateTime(2026, 12, day, hour, minute); };
  // What was stored at a check at 09:30.
  const DateTime checked = at(28, 9, 27);
  struct Case {
    DateTime now;
    bool due;
  };
  const Case cases[] = {
      {at(28, 9, 45), false}, {at(28, 10, 2), false}, {at(28, 10, 3), true},
      {at(29, 9, 30), true},  {at(28, 11, 0), true},
  };
  for (const Case& c : cases) EXPECT_EQ(GameRule_Lobby::IsSeasonCheckDue(checked, c.now), c.due) << c.now.ToString();
  // The first lobby after launch always asks.
  EXPECT_TRUE(GameRule_Lobby::IsSeasonCheckDue(DateTime::MinValue(), at(28, 10, 2)));
}

}  // namespace
