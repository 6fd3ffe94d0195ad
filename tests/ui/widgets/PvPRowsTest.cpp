#include "base/Clock.h"
#include "player/records/RankingRecords.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/pvp/UIPopup_PvPLobby.h"
#include "ui/widgets/pvp/UIElement_PvPHistorySlot.h"
#include "ui/widgets/pvp/UIElement_PvPOpponentSlot.h"

namespace {

using History = UIElement_PvPHistorySlot;

class PvPRowsTest : public WidgetTest {
 protected:
  static Ptr<ServerData_PVPGetHistory> Entry(int prevRank, std::string didWin) {
    const auto entry = New<ServerData_PVPGetHistory>();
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
  EXPECT_EQ(ago(9 * 86400), "1 weeks ago");
  EXPECT_EQ(ago(3 * 86400 + 5), "3 days ago");
  EXPECT_EQ(ago(2 * 3600 + 59 * 60), "2 hours ago");
  EXPECT_EQ(ago(59), "59 seconds ago");
  // A fight on the last day of the month seen on the first of the next is a day old, not a negative count.
  const DateTime first = DateTime::FromUnixSeconds(1'798'761'600);  // 2027-01-01 00:00 UTC
  EXPECT_EQ(History::AgeText(first - TimeSpan::FromHours(25), first), "1 days ago");
}

TEST_F(PvPRowsTest, AHistoryRowShowsRankResultAndAge) {
  const auto row = Make<History>("UI/PvP/HistorySlot");
  row->Init(Entry(19, "WIN"), 14, {});
  EXPECT_EQ(Shown(row, "RankNum"), "14");
  EXPECT_EQ(Shown(row, "Age"), "3 hours ago");
  EXPECT_EQ(Shown(row, "Opponent"), "Halyard");
  EXPECT_TRUE(PartOf(row, "Won")->IsActiveSelf());
  EXPECT_FALSE(PartOf(row, "Lost")->IsActiveSelf());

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
  EXPECT_EQ(Shown(slot, "Stakes"), "");
  EXPECT_EQ(slot->ArenaOpponent(), arena);
  EXPECT_FALSE(slot->LeagueOpponent());

  const auto league = New<ServerData_AIPvPUserState>();
  league->nickname = "Driftwood";
  league->score = 1020;
  league->winScore = 21;
  league->looseScore = 14;
  slot->Set(league, {});
  EXPECT_EQ(Shown(slot, "Nickname"), "Driftwood");
  EXPECT_EQ(Shown(slot, "Stakes"), "Win +21 / Loss -14");
  EXPECT_EQ(slot->LeagueOpponent(), league);
  EXPECT_FALSE(slot->ArenaOpponent());
}

TEST_F(PvPRowsTest, TheLeagueLooksForFinishedSeasonsOnceADay) {
  const auto at = [](int day, int hour) { return DateTime(2026, 12, day, hour, 0, 0); };
  constexpr int kReset = 6;
  EXPECT_FALSE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 9), at(28, 15), kReset));
  EXPECT_TRUE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(27, 23), at(28, 1), kReset)) << "a new day";
  EXPECT_TRUE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 3), at(28, 6), kReset)) << "past the reset";
  EXPECT_FALSE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 3), at(28, 5), kReset)) << "before the reset";
  EXPECT_FALSE(UIPopup_PvPLobby::IsFinishedSeasonCheckDue(at(28, 4), at(28, 7), kReset)) << "checked from four on";
}

}  // namespace
