/*
 * Opens the attendance popup for a freshly logged-in account and checks when it opens, walks on
 * and closes. The tests set the stage by editing the client's attendance records or an event's end
 * date in the table. They then step the world, because the popup's state changes over frames and
 * not within the call that asks for it.
 */
#include "base/Clock.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Attendance.h"
#include "game/definitions/GameDefine.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/records/ContentUpdateRecords.h"
#include "support/engine/WorldTest.h"
#include "support/game/ServerTest.h"
#include "ui/screens/store/UIPopup_Attendance.h"

namespace {

using Qv::QvUIManager;
using State = Qv::UIPopup::ePopupState;

class AttendanceBoardTest : public ServerTest {
 protected:
  AttendanceBoardTest() {
    ReadyScreens();
    EXPECT_EQ(LogIn("attendee"), eServerResult::OK_Success);
  }

  /// Every sheet stamped to its last day before today.
  static void FinishEverySheet() {
    // The count is set to the number of rewards in the record's own set, so a set of seven gives
    // 7. A record whose id has no table entry gets 0.
    for (const Ptr<ServerData_Attendance>& record : Me()->ContentUpdateByData()->attendances) {
      const auto board = GameTable_Attendance::Instance()->FindAttendanceData(record->attendId);
      record->cnt = board ? static_cast<int>(board->FindRewardsData(record->setId).size()) : 0;
      record->newAttend = false;
    }
  }
};

TEST_F(AttendanceBoardTest, ABoardOfFinishedSheetsClosesOnceItHasOpened) {
  ASSERT_FALSE(Me()->ContentUpdateByData()->attendances.empty());
  FinishEverySheet();
  const auto board = QvUIManager::OpenPopup<UIPopup_Attendance>();
  board->Init(false);
  EXPECT_EQ(board->PopupState(), State::eOpening) << "a close cannot cut the show effect short";
  WorldTest::StepFor(1);
  EXPECT_EQ(board->PopupState(), State::eClosed);
}

TEST_F(AttendanceBoardTest, TheLobbysBoardTakesOneCloseForEachNewCheckIn) {
  // Counts upwards until the lookup gives an empty id, so the result is the index of the first
  // missing board.
  int boards = 0;
  while (!Me()->AttendanceIndexTid(boards, true, false).empty()) ++boards;
  ASSERT_GT(boards, 1) << "a new account checks in on several boards at once";

  const auto board = QvUIManager::OpenPopup<UIPopup_Attendance>();
  board->OpenPopupOnGain(0);
  WorldTest::StepFor(1);
  // With three boards, closes 1 and 2 leave the popup open and the third, after the loop, shuts
  // it.
  for (int closes = 1; closes < boards; ++closes) {
    board->OnClickClose();
    WorldTest::StepFor(1);
    EXPECT_EQ(board->PopupState(), State::eOpen) << "after close " << closes << " of " << boards;
  }
  board->OnClickClose();
  WorldTest::StepFor(1);
  EXPECT_EQ(board->PopupState(), State::eClosed);
}

TEST_F(AttendanceBoardTest, TheBackKeyClosesTheBoardWithoutWalkingOn) {
  const auto board = QvUIManager::OpenPopup<UIPopup_Attendance>();
  board->OpenPopupOnGain(0);
  WorldTest::StepFor(1);
  // The account is as new as in the test before, where closing by the button took several presses;
  // here one press has to do.
  board->ClosePopupByHardwareButton();
  WorldTest::StepFor(1);
  EXPECT_EQ(board->PopupState(), State::eClosed);
}

// A week's board counts down to its event's end, says nothing of an end more than a year away, and moves on by itself
// once its event has ended.
TEST_F(AttendanceBoardTest, AWeeksBoardCountsDownToItsEndAndMovesOnWhenItComes) {
  const auto week = GameTable_Attendance::Instance()->FindAttendanceData("Attendance_Welcome");
  ASSERT_TRUE(week);
  ASSERT_EQ(week->FindRewardsData(0).size(), 7u);
  // Each call opens a popup of its own and closes it again, so the next one is filled from the new
  // end date.
  const auto remaining = [&](TimeSpan left) {
    week->enddate = NetworkManager::GetCurrentTime() + left;
    const auto board = QvUIManager::OpenPopup<UIPopup_Attendance>();
    board->Init(std::string(week->TId()));
    WorldTest::StepFor(1);
    const std::string text =
        board->Object()->FindDescendant("Days7")->FindDescendant("Remain")->GetComponent<Text>()->GetText();
    board->DoCloseInstant();
    WorldTest::StepFor(0.5f);
    return text;
  };
  EXPECT_EQ(remaining(TimeSpan(2, 30, 15)), "Time left 2h 30m 15s");
  EXPECT_EQ(remaining(TimeSpan(400, 0, 0, 0)), "");

  week->enddate = NetworkManager::GetCurrentTime() + TimeSpan::FromMilliseconds(1500);
  const auto board = QvUIManager::OpenPopup<UIPopup_Attendance>();
  board->Init(std::string(week->TId()));
  WorldTest::StepFor(1);
  ASSERT_EQ(board->PopupState(), State::eOpen);
  // The end is 1.5 seconds off and the clock jumps by 2, which puts it half a second in the past.
  // The steps after it let the open popup notice.
  Clock::Advance(TimeSpan::FromMilliseconds(2000));
  WorldTest::StepFor(1);
  EXPECT_EQ(board->PopupState(), State::eClosed);
}

}  // namespace
