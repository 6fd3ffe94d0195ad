#include "base/Clock.h"
#include "game/content/events/GameTable_Attendance.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "player/records/EventRecords.h"
#include "support/game/ContentTest.h"

namespace {

using EventTest = ContentTest;
using testing::ElementsAre;

TEST_F(EventTest, DatedContentRunsWheneverTheGameIsStarted) {
  for (const DateTime start : {DateTime(2027, 3, 1), DateTime(2040, 12, 31, 23, 59, 59)}) {
    Clock::Set(start);
    ForgetTables();
    const ServerClock clock{.utcOffsetMinutes = 540, .synchronised = true};
    const int64_t now = start.ToUnixMilliseconds();

    ASSERT_THAT(GameTable_Event::Instance()->AllEventData(), testing::Not(testing::IsEmpty()));
    // The events of a past list have ended by then, and every other runs.
    for (const auto& event : GameTable_Event::Instance()->AllEventData()) {
      const auto& lists = GameTable_Event::Instance()->EventList();
      const auto list =
          std::ranges::find_if(lists, [&](const auto& row) { return row->TId() == event->szEventListTid; });
      ASSERT_NE(list, lists.end()) << event->TId();
      if ((*list)->prevEvent) {
        EXPECT_LT(event->validEndTIme, now) << event->TId();
      } else {
        EXPECT_TRUE(event->IsRunning(now)) << event->TId();
      }
    }
    for (const auto& buff : GameTable_StageBuff::Instance()->TableData().Values()) EXPECT_TRUE(buff->IsAvailable(now));
    for (const auto& pass : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
      EXPECT_TRUE(pass->ProgressDate(clock)) << pass->TId();
    }
    for (const auto& board : GameTable_Attendance::Instance()->GetAttendanceList()) {
      EXPECT_TRUE(board->IsRunning(clock.Now())) << board->TId();
    }
  }
  Clock::Reset();
}

TEST_F(EventTest, RowsThatShareAnIdFormOneBoardAndTokensAreFoundInOrder) {
  const auto square = [](const char* step, const char* token) {
    return Row{{"Tid", "Board"}, {"Step", step}, {"EventTokenType", token}};
  };
  ReplaceRows("eventDice", {square("1", "Token_Roulette"), square("2", "Own")});
  const auto events = GameTable_Event::Instance();

  EXPECT_EQ(events->DiceData()["Board"]->diceData.size(), 2);
  EXPECT_TRUE(events->GetTicketListData("Token_Roulette").As<RouletteEventData>());
  EXPECT_EQ(events->GetTicketListData("Own").As<DiceListData>()->step, 2);
  EXPECT_FALSE(events->GetTicketListData("own"));
  EXPECT_EQ(events->EventBanners().at(0)->eventType, eGameEventType::BATTLEPASS);
}

TEST(EventRecords, ABingosKeysAreSetsAndAllOthersCounters) {
  Ptr<ServerData_EventUseRecord> record;
  for (const int value : {10, 1, 10}) {
    GameTable_Event::ToInsertData_Record(record, "Bingo", eGameEventType::BINGO, "PLAYCOUNT", value, value == 10);
    GameTable_Event::ToInsertData_Record(record, "Bingo", eGameEventType::BINGO, "ALLCOMPLETECOUNT", value, value == 1);
    GameTable_Event::ToInsertData_Record(record, "Dice", eGameEventType::DICE, "PLAYCOUNT", value, false);
  }

  ASSERT_EQ(record->events.size(), 2);
  EXPECT_EQ(record->events[0]->recordData.at(0)->value, "10,1");
  EXPECT_TRUE(record->events[0]->recordData.at(0)->dailyReset);
  EXPECT_EQ(record->events[0]->recordData.at(1)->value, "21");
  EXPECT_FALSE(record->events[0]->recordData.at(1)->dailyReset);
  EXPECT_EQ(record->events[1]->recordData.at(0)->value, "21");
  EXPECT_EQ(record->events[1]->eventType, eGameEventType::DICE);
}

TEST_F(EventTest, ABoardKeepsItsOwnRewardsWhenAnotherIdContainsItsOwn) {
  ReplaceFile("AttendanceTable", AsBytes(R"({"all": [
      {"attid": "Dungeon_Monthly", "startdate": "20240101", "enddate": "20240131", "sets": [["A", "B"], ["C"]]},
      {"attid": "Dungeon", "startdate": "20240101", "enddate": "20240107", "days": ["D", " E"]}]})"));
  const auto monthly = GameTable_Attendance::Instance()->FindAttendanceData("Dungeon_Monthly");
  const auto dungeon = GameTable_Attendance::Instance()->FindAttendanceData("Dungeon");

  EXPECT_EQ(monthly->AttendanceType(), eAttendanceType::MONTHLY);
  EXPECT_EQ(monthly->enddate, DateTime(2024, 1, 31, 4));
  EXPECT_THAT(monthly->rewards, ElementsAre(ElementsAre("A", "B"), ElementsAre("C")));
  EXPECT_EQ(dungeon->AttendanceType(), eAttendanceType::DUNGEON);
  EXPECT_THAT(dungeon->rewards, ElementsAre(ElementsAre("D", "E")));
  EXPECT_TRUE(dungeon->FindRewardsData(1).empty());
}

}  // namespace
