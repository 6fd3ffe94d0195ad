/*
 * Checks the season clocks of rankings, clan battle, arena and time attack, and the rows that
 * scores and ranks select. Times are offsets from one fixed start, and remaining time is in
 * milliseconds. Changed rows are in place before the first lookup.
 */
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "support/game/ContentTest.h"

namespace {

const DateTime kStart(2024, 1, 1);
constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;

class SeasonTest : public ContentTest {
 protected:
  // A season lasts 604800 seconds, which is 7 days, and its last 3600 seconds are for settlement,
  // so play takes 167 hours.
  static Row Weekly(const char* tid) {
    return {{"Tid", tid},
            {"ValidStartDateSecUTC", "20240101_000000"},
            {"SeasonTermSec", "604800"},
            {"SeasonStatisticSec", "3600"}};
  }
};

TEST_F(SeasonTest, PlayEndsASettlementBeforeTheNextSeason) {
  ReplaceRows("rankCategory", {Weekly("CLAN_BATTLE")});
  const auto seasons = GameTable_Rank::Instance()->GetRankData("CLAN_BATTLE");

  // One hour in, 167 - 1 = 166 hours of play remain. During settlement the value turns negative,
  // and before the first season it runs to the end of that season's play, 2 + 167 = 169 hours.
  EXPECT_EQ(seasons->GetLeastSeasonTime(kStart + TimeSpan(0, 1, 0, 0)), 166 * kHour);
  EXPECT_EQ(seasons->GetLeastSeasonTime(kStart + TimeSpan(6, 23, 30, 0)), -30 * kMinute);
  EXPECT_EQ(seasons->GetLeastSeasonTime(kStart - TimeSpan(0, 2, 0, 0)), 169 * kHour);
  // Seasons count from 0: day 70 begins number 10.
  EXPECT_EQ(seasons->GetCurrentSeason(kStart.AddDays(70)), 10);
  // Play ends exactly at 13 days and 23 hours, so that instant is already closed.
  EXPECT_FALSE(GameTable_ClanBattle::GetIsSeasonTime(kStart + TimeSpan(13, 23, 0, 0)));
  EXPECT_TRUE(GameTable_ClanBattle::GetIsSeasonTime(kStart.AddDays(14)));
  // The sheet now has only the CLAN_BATTLE row, so the time attack has no season to measure and
  // answers -1.
  EXPECT_EQ(GameTable_TimeAttack::GetLeastSeasonTime(kStart), -1);
}

TEST_F(SeasonTest, TheArenaResetsAtItsHour) {
  AddRows("dataEnvVar", {{{"Tid", "GAME_RESET_TIME_CONTENTS_PVP"}, {"Type", "INT"}, {"Value", "5"}}});
  const auto arena = GameTable_Rank::Instance()->GetArenaData("PVP_RANK");

  EXPECT_EQ(arena->GetLeastSeasonTime(kStart + TimeSpan(3, 4, 0, 0)), kHour);
  // At the reset hour itself a full day remains rather than 0.
  EXPECT_EQ(arena->GetLeastSeasonTime(kStart + TimeSpan(3, 5, 0, 0)), 24 * kHour);
}

TEST_F(SeasonTest, TheTimeAttackTurnsAtMidnightInKoreaEveryWeek) {
  // Midnight in Korea is 15:00 UTC of the day before, hence the 9 hours taken off.
  const int64_t start = kStart.AddHours(-9).ToUnixMilliseconds();
  const int64_t week = GameTable_TimeAttack::WEEK_MILLISEC;
  // The order runs from 1 to 4 and starts over after four weeks. A time before the start gives 1,
  // where plain counting backwards would give 4.
  const std::pair<int64_t, int> cases[] = {{-week, 1}, {week - 1, 1}, {week, 2}, {3 * week, 4}, {4 * week, 1}};
  for (const auto& [elapsed, order] : cases) EXPECT_EQ(GameTable_TimeAttack::GetOpenOrder(start + elapsed), order);

  EXPECT_TRUE(GameTable_TimeAttack::Instance()->CheckOpenOrderValid("TimeAttack_Week2_1", start + week));
  EXPECT_FALSE(GameTable_TimeAttack::Instance()->CheckOpenOrderValid("TimeAttack_Week1_1", start + week));
}

TEST_F(SeasonTest, ScoresAndRanksFallIntoTheirTiersAndRewards) {
  // RankMax holds the better rank, which is the smaller number, and RankMin the worse one.
  const auto range = [](const char* tid, const char* best, const char* worst) {
    return Row{{"Tid", tid}, {"RankMax", best}, {"RankMin", worst}};
  };
  const std::vector rewards = {range("Rest", "0", "0"), range("Top", "2", "10"), range("", "11", "20"),
                               range("Draft", "21", "30")};
  for (const char* sheet : {"rankReward", "pvpReward", "clanBattleReward"}) ReplaceRows(sheet, rewards);
  const auto ranks = GameTable_Rank::Instance();

  for (const auto& [score, tier] : {std::pair{-5, "Tier_Bronze"}, {1299, "Tier_Silver"}, {1300, "Tier_Gold"}}) {
    EXPECT_EQ(ranks->GetTierData("AI_PVP_RANK", score)->TId(), tier);
  }
  EXPECT_EQ(ranks->GetArenaRewardData(10)->rankHigh, 2);
  // Rank 11 gets the row from 0 to 0 in the arena, while the league below has no reward for it.
  EXPECT_EQ(ranks->GetArenaRewardData(11)->rankHigh, 0);
  EXPECT_EQ(ranks->GetArenaRewardData(25)->rankHigh, 21);
  EXPECT_FALSE(ranks->GetLeagueRewardData(11));
  EXPECT_EQ(ranks->ClanBattleRewardData().size(), 1);
}

}  // namespace
