// The challenge hub's lobbies and cards, as the player's records fill them.

#include "base/Clock.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "server/player/Player.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/stage/challenge/UIPopup_Challenge.h"
#include "ui/screens/stage/challenge/UIPopup_Challenge_Hunt.h"
#include "ui/widgets/stages/TimeAttackWidgets.h"

namespace {

// Records are written to the server's player and cards are built from the current week's rows, so
// a test names a stage only by its index among the Normal rows.
class TimeAttackCard : public WidgetTest {
 protected:
  // The week holds rows of several difficulties; only the Normal ones are kept, in table order. An
  // index past the last of them throws from at() instead of giving a null row.
  static Ptr<TimeAttackData> Row(int index) {
    const auto week = GameTable_TimeAttack::Instance()->GetTimeAttackDataCurWeek(GameTable_TimeAttack::GetOpenOrder());
    std::vector<Ptr<TimeAttackData>> normal;
    for (const auto& row : week) {
      if (row->difficulty == eDifficulty::Normal) normal.push_back(row);
    }
    return normal.at(index);
  }
  static Ptr<SubStageTableData> StageOf(const Ptr<TimeAttackData>& row) {
    return GameTable_Stage::Instance()->FindTimeAttack(row->stageTid);
  }

  /// A record of that stage, whose squad lists these characters; an empty id stands for an entry without a character.
  void Record(const Ptr<TimeAttackData>& row, eDifficulty::e cleared, int64_t best,
              const std::vector<std::string>& squad) {
    // The run is appended and never replaces an earlier one, so a test that records the same stage
    // repeatedly has to clear the list in between.
    Arrange([&](Server::Player& player) {
      const auto run = New<ServerData_TimeAttackState>();
      run->timeAttackTid = row->TId();
      run->difficult = cleared;
      run->bestScore = best;
      run->characters = Records<ServerData_Actor>::Empty();
      for (const std::string& tid : squad) {
        run->characters.push_back(tid.empty() ? New<ServerData_Actor>() : ServerData_Actor::Create(tid, 10, 1));
      }
      Ensure(player.state.timeAttackInfo).timeAttackState.push_back(run);
    });
  }

  // Counts only direct children of the squad that are named "Member" and are switched on
  // themselves, so other children there do not add to the number.
  static int Members(Ref<UIElement_TimeAttackStage> card) {
    int shown = 0;
    for (const Ref<SceneObject> member : card->Object()->FindDescendant("Squad")->Children()) {
      shown += member->IsActiveSelf() && member->Name() == "Member" ? 1 : 0;
    }
    return shown;
  }
};

TEST_F(TimeAttackCard, OffersTheDifficultyAfterTheOneCleared) {
  struct Case {
    eDifficulty::e cleared;
    const char* label;
    eDifficulty::e next;
    bool allCleared;
  };
  // Hell is the last difficulty: clearing it offers Hell again, and only then does the clear mark
  // show.
  const Case cases[] = {{eDifficulty::Normal, "Hard", eDifficulty::Hard, false},
                        {eDifficulty::Hard, "Hell", eDifficulty::Hell, false},
                        {eDifficulty::Hell, "Hell", eDifficulty::Hell, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.label);
    Record(Row(0), each.cleared, 900, {"PC_001_Ivan"});
    const auto card = Make<UIElement_TimeAttackStage>("Rows/Stages/TimeAttack");
    card->Init(StageOf(Row(0)), Row(0));
    EXPECT_EQ(card->ChallengeDifficulty(), each.next);
    EXPECT_TRUE(PartOf(card, std::string("EnglishLabels/") + each.label)->IsActiveSelf());
    EXPECT_EQ(PartOf(card, "Clear")->IsActiveSelf(), each.allCleared);
    // Without this the next case would find the record of the previous difficulty still in the
    // list.
    Arrange([](Server::Player& player) { player.state.timeAttackInfo->timeAttackState.clear(); });
  }
}

// A card is pooled, so what it showed for one stage must not stay on it for the next.
TEST_F(TimeAttackCard, ShowsOnlyItsOwnRecordAndOnlyTheMembersThatAreThere) {
  // The middle entry has no character, so three entries must give two members.
  Record(Row(0), eDifficulty::Normal, 1234, {"PC_001_Ivan", "", "PC_003_Bram"});
  const auto card = Make<UIElement_TimeAttackStage>("Rows/Stages/TimeAttack");
  card->Init(StageOf(Row(0)), Row(0));
  EXPECT_EQ(Shown(card, "Score"), "1,234");
  EXPECT_EQ(Members(card), 2);

  // The same card is filled again with a stage that has no record. Score, squad and difficulty
  // must all fall back to their starting values: 0, nobody and Normal.
  card->Init(StageOf(Row(1)), Row(1));
  EXPECT_EQ(Shown(card, "Score"), "0");
  EXPECT_EQ(card->BestScore(), 0);
  EXPECT_EQ(Members(card), 0);
  EXPECT_EQ(card->ChallengeDifficulty(), eDifficulty::Normal);
  EXPECT_TRUE(PartOf(card, "EnglishLabels/Normal")->IsActiveSelf());
}

using ChallengeHub = WidgetTest;

// The league resets at 04:00 of the server's day; the warning covers the half hour before, and not its first minute.
TEST_F(ChallengeHub, WarnsOfTheLeagueSettlementInTheLastHalfHourBeforeItsReset) {
  // Offsets count from noon: 15 h 30 min is 03:30 and does not warn yet, 03:31 and 03:59 do, and
  // 04:00 is the reset itself and does not. The last case, noon, lies far from the reset.
  const struct {
    int minutesAfterNoon;
    bool warns;
  } cases[] = {{15 * 60 + 30, false}, {15 * 60 + 31, true}, {15 * 60 + 59, true}, {16 * 60, false}, {0, false}};
  for (const auto& each : cases) {
    const TimeSpan offset = TimeSpan::FromMinutes(each.minutesAfterNoon);
    Clock::Advance(offset);
    EXPECT_EQ(UIPopup_Challenge::CheckLeagueSettlement(), each.warns) << each.minutesAfterNoon;
    // Turns the clock back to where it was, so that the offsets do not add up from case to case.
    Clock::Advance(TimeSpan::FromMinutes(-each.minutesAfterNoon));
  }
}

// The first argument is the row and the second the floors cleared. With five cleared, row 0 shows
// index 4, the fifth floor, and row 8 shows 8 + 4 = 12. With none cleared the start stays at 0 and
// does not become -1.
TEST(HuntLobby, TheWindowStartsAtTheLastFloorCleared) {
  EXPECT_EQ(UIPopup_Challenge_Hunt::StageIndexOfRow(0, 0), 0);
  EXPECT_EQ(UIPopup_Challenge_Hunt::StageIndexOfRow(8, 0), 8);
  EXPECT_EQ(UIPopup_Challenge_Hunt::StageIndexOfRow(0, 5), 4);
  EXPECT_EQ(UIPopup_Challenge_Hunt::StageIndexOfRow(8, 5), 12);
}

}  // namespace
