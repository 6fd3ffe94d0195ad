/*
 * Checks what the arena and league widgets show. Static functions such as RankChangeText, AgeText
 * and RangeText get fixed ranks, times and scores, so their boundaries can be hit exactly. Row and
 * card tests bind one record and then another to the same widget, which shows that the earlier one
 * leaves nothing behind. The ladder test writes its own tiers into the rank table and a score into
 * the player's record before it builds the ladder.
 */
#include "base/Clock.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameConstants.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/pvp/UIPopup_PvPLobby.h"
#include "ui/widgets/pvp/UIElement_PvPHistorySlot.h"
#include "ui/widgets/pvp/UIElement_PvPOpponentSlot.h"
#include "ui/widgets/pvp/UIFeature_RankTierInfo.h"

namespace {

using History = UIElement_PvPHistorySlot;

class PvPRowsTest : public WidgetTest {
 protected:
  static Ptr<ServerData_PVPGetHistory> Entry(int prevRank, std::string didWin) {
    const auto entry = New<ServerData_PVPGetHistory>();
    // The stamp is in milliseconds and three hours back, so a row drawn from it within the next
    // hour reads "3h ago".
    entry->timestamp = Clock::UnixMilliseconds() - 3 * 60 * 60 * 1000;
    entry->targetNickname = "Halyard";
    entry->didWin = std::move(didWin);
    entry->prevRank = prevRank;
    return entry;
  }
};

TEST_F(PvPRowsTest, TheRankChangeHasOneSign) {
  struct Case {
    int myRank, prevRank;
    const char* didWin;
    const char* shown;
  };
  // The change is the previous rank minus the present one, so going from 120 to 100 is +20. The
  // red colour needs the exact text "Lose": "lose" and "draw" keep the blue even when the rank
  // fell. A previous rank of -1 counts as 0, which gives 0 - 30 = -30. Rank 10000 still gets a
  // number and 10001 gets a dash.
  for (const Case& c : {
           Case{100, 120, "win", "<color=#0BCEFB>+20</color>"},
           Case{120, 100, "Lose", "<color=#FF1E0A>-20</color>"},
           Case{120, 100, "draw", "<color=#0BCEFB>-20</color>"},
           Case{120, 100, "lose", "<color=#0BCEFB>-20</color>"},
           Case{30, -1, "win", "<color=#0BCEFB>-30</color>"},
           Case{10000, 10000, "win", "<color=#0BCEFB>+0</color>"},
           Case{10001, 9000, "Lose", "<b><color=#FBDC0B>-</color></b>"},
       }) {
    EXPECT_EQ(History::RankChangeText(c.myRank, c.prevRank, c.didWin), c.shown) << c.myRank << " " << c.didWin;
  }
}

TEST_F(PvPRowsTest, TheAgeIsTheLargestWholeUnitSinceTheFight) {
  const DateTime now = DateTime::FromUnixSeconds(1'800'000'000);
  const auto ago = [now](double seconds) { return History::AgeText(now - TimeSpan::FromSeconds(seconds), now); };
  // The remainder is cut off, not rounded: nine days are one week with two days dropped, and 2
  // hours 59 minutes stay "2h".
  EXPECT_EQ(ago(9 * 86400), "1w ago");
  EXPECT_EQ(ago(3 * 86400 + 5), "3d ago");
  EXPECT_EQ(ago(2 * 3600 + 59 * 60), "2h ago");
  EXPECT_EQ(ago(59), "59s ago");
  // A fight on the last day of the month seen on the first of the next is a day old, not a negative count.
  const DateTime first = DateTime::FromUnixSeconds(1'798'761'600);  // 2027-01-01 00:00 UTC
  // The 25 hours hold one whole day. Subtracting day numbers across the turn of the month would
  // give a negative count instead, so the age has to come from the elapsed time.
  EXPECT_EQ(History::AgeText(first - TimeSpan::FromHours(25), first), "1d ago");
}

TEST_F(PvPRowsTest, AHistoryRowShowsRankResultAndAge) {
  const auto row = Make<History>("UI/PvP/HistorySlot");
  // The result is written in capitals here and still counts as a win; 14 is the rank shown, 19 the
  // one before the fight.
  row->Init(Entry(19, "WIN"), 14, {});
  EXPECT_EQ(Shown(row, "RankNum"), "14");
  EXPECT_EQ(Shown(row, "Age"), "3h ago");
  EXPECT_EQ(Shown(row, "Opponent"), "Halyard");
  EXPECT_TRUE(PartOf(row, "Won")->IsActiveSelf());
  EXPECT_FALSE(PartOf(row, "Lost")->IsActiveSelf());

  // Rank 0 reads as "Unranked", and a draw falls on the Lost side. The row showed a win before, so
  // both result parts have to be switched.
  row->Init(Entry(9, "draw"), 0, {});
  EXPECT_EQ(Shown(row, "RankNum"), "Unranked");
  EXPECT_FALSE(PartOf(row, "Won")->IsActiveSelf());
  EXPECT_TRUE(PartOf(row, "Lost")->IsActiveSelf());
}

TEST_F(PvPRowsTest, AnOpponentCardShowsItsContentsStanding) {
  const auto slot = Make<UIElement_PvPOpponentSlot>("UI/PvP/OpponentSlot");
  const auto arena = New<ServerData_PvPUserState>();
  arena->nickname = "Pebble";
  arena->rank = 17;
  slot->Set(arena, {});
  EXPECT_EQ(Shown(slot, "Standing"), "Rank 17");
  // An arena opponent brings no win or loss score, so the stakes must be emptied, not left with
  // the template's text.
  EXPECT_EQ(Shown(slot, "Stakes"), "");
  EXPECT_EQ(slot->ArenaOpponent(), arena);
  EXPECT_FALSE(slot->LeagueOpponent());

  const auto league = New<ServerData_AIPvPUserState>();
  league->nickname = "Driftwood";
  league->score = 1020;
  league->winScore = 21;
  league->looseScore = 14;
  // The same slot now takes the other kind of opponent. The accessor of the earlier kind has to
  // turn empty, or the slot would report two opponents at once.
  slot->Set(league, {});
  EXPECT_EQ(Shown(slot, "Nickname"), "Driftwood");
  EXPECT_EQ(Shown(slot, "Stakes"), "Win +21 / Loss -14");
  EXPECT_EQ(slot->LeagueOpponent(), league);
  EXPECT_FALSE(slot->ArenaOpponent());

  // Nobody to show: the slot forgets the last opponent and hides, and a tap on it would choose nothing.
  slot->Set(Ptr<ServerData_AIPvPUserState>(), {});
  EXPECT_FALSE(slot->Object()->IsActiveSelf());
  EXPECT_FALSE(slot->CurUserState());
  EXPECT_FALSE(slot->LeagueOpponent());
  // Binding an opponent makes the hidden slot visible again; the caller does not have to activate
  // it.
  slot->Set(arena, {});
  EXPECT_TRUE(slot->Object()->IsActiveSelf());
  EXPECT_EQ(slot->CurUserState(), arena);
}

TEST_F(PvPRowsTest, TheLeagueLooksForFinishedSeasonsOnceADay) {
  const auto at = [](int day, int hour) { return DateTime(2026, 12, day, hour, 0, 0); };
  constexpr int kReset = 6;
  // The arguments are the last check, the present time and the reset hour. From 9 to 15 on one day
  // the reset at 6 is not crossed. From 23 to 1 the new date alone makes a check due, although the
  // reset hour has not come. From 3 to 6 a check is due as soon as the hour equals the reset,
  // while a last check at 4 is not repeated at 7.
  EXPECT_FALSE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 9), at(28, 15), kReset));
  EXPECT_TRUE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(27, 23), at(28, 1), kReset)) << "a new day";
  EXPECT_TRUE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 3), at(28, 6), kReset)) << "past the reset";
  EXPECT_FALSE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 3), at(28, 5), kReset)) << "before the reset";
  EXPECT_FALSE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 4), at(28, 7), kReset)) << "checked from four on";
}

TEST_F(PvPRowsTest, ATierShowsItsRangeAndHoldsBothBounds) {
  struct Case {
    int scoreMin, scoreMax, score;
    const char* range;
    bool holds;
  };
  // Both bounds belong to the tier: 1099 lies in 0 to 1099 and 1100 does not. An upper bound of
  // 32767 is still printed, but from 32768 on the label shows only the lower bound.
  for (const Case& c : {
           Case{0, 1099, 0, "0 ~ 1099", true},
           Case{0, 1099, 1099, "0 ~ 1099", true},
           Case{0, 1099, 1100, "0 ~ 1099", false},
           Case{1100, 1299, 1099, "1100 ~ 1299", false},
           Case{2000, 32767, 32767, "2000 ~ 32767", true},
           Case{2000, 32768, 32768, "2000", true},
           Case{2000, 99999, 50000, "2000", true},
           Case{2000, 99999, 1999, "2000", false},
       }) {
    RankTierData tier;
    tier.scoreMin = c.scoreMin;
    tier.scoreMax = c.scoreMax;
    EXPECT_EQ(UIElement_LeagueRangeInfo::RangeText(tier), c.range) << c.scoreMax;
    EXPECT_EQ(UIElement_LeagueRangeInfo::Holds(tier, c.score), c.holds) << c.scoreMin << " " << c.score;
  }
}

// Ten tiers of a hundred points each, three to a league: the ladder shows three leagues, the highest first, and leaves
// out the tenth tier, which fills no league.
TEST_F(PvPRowsTest, TheLadderGroupsTheTiersIntoLeaguesTheHighestFirst) {
  std::vector<Ptr<RankTierData>> tiers;
  for (int t = 0; t < 10; ++t) {
    // The reference points into the vector and is valid only until the next emplace_back may move
    // the elements, so it is used within this round alone.
    const Ptr<RankTierData>& tier = tiers.emplace_back(New<RankTierData>("Tier" + std::to_string(t + 1)));
    tier->tierName = "Tier " + std::to_string(t + 1);
    tier->scoreMin = t * 100;
    tier->scoreMax = t * 100 + 99;
  }
  // The tiers and the score are put in place before the ladder is spawned, because it draws from
  // them when it is shown.
  GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_AIPVP_RANKTID)->rankTierData = tiers;
  Me()->Challange_AIArena()->myRecord = New<ServerData_AIRankInfo>();
  Me()->Challange_AIArena()->myRecord->score = 600;
  const Ref<SceneObject> ladder = Spawn("<Template><Use template='UI/PvP/TierLadder' tiers='3'/></Template>",
                                        Qv::QvUIManager::UiHelperCanvas()->Object());
  // Gathers the leagues anew at each call and skips those hidden in the hierarchy, so the index
  // counts only what the player sees.
  const auto leagues = [&] {
    std::vector<Ref<UIElement_LeagueInfo>> shown;
    for (const Ref<UIElement_LeagueInfo> league : ladder->GetComponentsInChildren<UIElement_LeagueInfo>()) {
      if (league->Object()->IsActiveInHierarchy()) shown.push_back(league);
    }
    return shown;
  };
  const auto marked = [](Ref<UIElement_LeagueInfo> league, std::string_view part) {
    return PartOf(league, part)->IsActiveSelf();
  };

  ASSERT_EQ(leagues().size(), 3u);
  // Leagues run from the highest down, but the tiers inside a league run upward, so the first
  // league starts with Tier 7 and ends with Tier 9.
  const std::vector<std::vector<std::string>> names = {
      {"Tier 7", "Tier 8", "Tier 9"}, {"Tier 4", "Tier 5", "Tier 6"}, {"Tier 1", "Tier 2", "Tier 3"}};
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t k = 0; k < names[i].size(); ++k) {
      EXPECT_EQ(Shown(leagues()[i], "Tier" + std::to_string(k) + "/Name"), names[i][k]) << i << " " << k;
    }
  }
  EXPECT_EQ(Shown(leagues()[0], "Tier0/Range"), "600 ~ 699");
  // The lowest score of the league and of its tier marks both.
  EXPECT_TRUE(marked(leagues()[0], "Focused"));
  EXPECT_TRUE(marked(leagues()[0], "Tier0/Mine"));
  EXPECT_FALSE(marked(leagues()[0], "Tier1/Mine"));
  EXPECT_FALSE(marked(leagues()[1], "Focused"));
  EXPECT_FALSE(marked(leagues()[1], "Tier2/Mine"));

  // Shown again, it draws the score as it now stands: the highest of the middle league.
  Me()->Challange_AIArena()->myRecord->score = 599;
  // Hiding and showing the ladder makes it read the score again. 599 is the top of Tier 6, the
  // third tier of the middle league, so both marks move there.
  ladder->SetActive(false);
  ladder->SetActive(true);
  EXPECT_FALSE(marked(leagues()[0], "Focused"));
  EXPECT_TRUE(marked(leagues()[1], "Focused"));
  EXPECT_TRUE(marked(leagues()[1], "Tier2/Mine"));
  EXPECT_FALSE(marked(leagues()[1], "Tier1/Mine"));
}

}  // namespace
