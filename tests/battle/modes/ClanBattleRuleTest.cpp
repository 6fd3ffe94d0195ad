#include <gtest/gtest.h>

#include "battle/modes/GameRule_ClanBattle.h"

namespace {

TEST(ClanBattleRule, PlacesTheSquadInAWedgeBehindTheStartAndLeavesFurtherPlacesAlone) {
  const Vector3 start{10, 0, 5};
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 0), (Vector3{10, 0, 5}));
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 1), (Vector3{11, 0, 2.5f}));
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 2), (Vector3{11, 0, 7.5f}));
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 3), std::nullopt);
}

}  // namespace
