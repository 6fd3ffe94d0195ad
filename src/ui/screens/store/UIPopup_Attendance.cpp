/*
 * Shows attendance sheets one after another in a single popup. The three entry methods set up the
 * walk and pass a Tid to RefreshByTag, which either draws that sheet or moves on. Moving on goes
 * through ClosePopup, which loads the next sheet when _checkNextBeforeClose is set and _curIndex
 * is not negative, and otherwise really closes. OnFixedStep keeps the countdown of the 7 and 14
 * day sheets and moves on when the event ends.
 */
#include "ui/screens/store/UIPopup_Attendance.h"

#include "base/Text.h"
#include "battle/world/GameManager.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Attendance.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentUpdateRecords.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/RecordRows.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Attendance)

namespace {

/// Past a year the end is too far to be worth a countdown.
constexpr int64_t kLongestShownSeconds = 31'536'000;

void Tell(const std::string& text) {
  if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) notice->Set(text);
}

}  // namespace

void UIPopup_Attendance::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _root_Headlines, _text_Headlines, _root_Datas, _button_Close, _text_Remains, _slot_28D, _slot_14D,
         _slot_7D);
  OPTIONAL_FIELDS(f, _text_ResetTime);
  METHODS(f, OnClickClose);
}

void UIPopup_Attendance::OnAwake() {
  for (const Ref<Button>& close : _button_Close) close->onClick.Add(this, &UIPopup_Attendance::OnClickClose);
  const int resetHour = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_ATTENDANCE);
  SafeSetText(_text_ResetTime, Localised("Attendance_Text_Renew", resetHour));
}

void UIPopup_Attendance::Init(bool bEffect) {
  // Any index from 0 up lets ClosePopup walk on to the next sheet.
  _curIndex = 0;
  _bEffect = bEffect;
  _clearPass = false;
  _showAttendanceListAll = true;
  _closeWhenOpened = false;
  const std::string tid = UserDataManager::MyUserData()->AttendanceIndexTid(0, false, _showAttendanceListAll);
  if (tid.empty()) {
    Tell(Localised("Attendance_Text_No_Attendance_Info"));
    return DoCloseInstant();
  }
  RefreshByTag(tid, _bEffect);
}

void UIPopup_Attendance::Init(const std::string& szAttendanceTid) {
  // A negative index switches the walk off, so closing this sheet closes the popup.
  _curIndex = -1;
  _bEffect = false;
  _clearPass = false;
  _showAttendanceListAll = false;
  _closeWhenOpened = false;
  const auto record = UserDataManager::MyUserData()->GetAttendanceData(szAttendanceTid, _showAttendanceListAll);
  if (record && record->newAttend) return RefreshByTag(szAttendanceTid, false);

  Tell(Localised("Event_Text_Messege", Localised("Event_Text_Progress"), Localised("Event_Text_Attendance")));
  DoCloseInstant();
}

void UIPopup_Attendance::OpenPopupOnGain(int nIndex) {
  _curIndex = nIndex;
  _bEffect = true;
  _closeWhenOpened = false;
  RefreshByTag(UserDataManager::MyUserData()->AttendanceIndexTid(nIndex, true, _showAttendanceListAll), true);
  _clearPass = true;
}

// Three lookups have to succeed: the player's record, the table row of this Tid, and the board
// named by the record's attendId. If one is missing the sheet is passed over as if the player had
// closed it.
void UIPopup_Attendance::RefreshByTag(const std::string& szAttendanceTid, bool bGainEffect) {
  const auto record = UserDataManager::MyUserData()->GetAttendanceData(szAttendanceTid, _showAttendanceListAll);
  const auto row = GameTable_Attendance::Instance()->FindAttendanceData(szAttendanceTid);
  const auto board = record ? GameTable_Attendance::Instance()->FindAttendanceData(record->attendId) : nullptr;
  if (!record || !row || !board) return MoveOnAsIfClosed();

  const int days = static_cast<int>(board->FindRewardsData(record->setId).size());
  const bool daysLeft = record->cnt < days;
  // A new check-in is shown whatever its count. Otherwise, with 7 days, a count of 3 is shown, a
  // count of 7 only with the gain effect, and a count of 8 not at all.
  if (!record->newAttend && !(record->cnt <= days && (daysLeft || bGainEffect))) return MoveOnAsIfClosed();

  _curData = row;
  const auto sheet = row->FindRewardsData(0).size();
  // The length of reward set 0 picks the layout: 7 and 14 have their own, and any other length,
  // such as 10, uses the 28 day one.
  ShowBoard(sheet == 7 ? ATTENDANCECOUNT::D7 : sheet == 14 ? ATTENDANCECOUNT::D14 : ATTENDANCECOUNT::D28);
  SetItemData(SlotsOf(_curCount), *record, bGainEffect);
}

void UIPopup_Attendance::ShowBoard(ATTENDANCECOUNT::e eCount) {
  _curCount = eCount;
  ShowOnly(_root_Datas, eCount);
  const bool isMonthly = eCount == ATTENDANCECOUNT::D28;
  // Headline 0 belongs to the monthly sheet; the 7 and 14 day sheets share headline 1.
  ShowOnly(_root_Headlines, isMonthly ? 0 : 1);
  if (isMonthly) return SafeSetText(_text_Headlines.at(0), Localised("Attendance_Text_Title"));

  // Lower-casing first lets the word match in any spelling of the Tid, such as "Return" or
  // "RETURN".
  const bool forReturners = Strings::ToLower(_curData->TId()).find("return") != std::string::npos;
  SafeSetText(_text_Headlines.at(1),
              forReturners ? Localised("Event_Text_Return_User_Attendance_Title")
                           : Localised("Event_Text_Attendance_Title", eCount == ATTENDANCECOUNT::D7 ? 7 : 14));
  // Clears what an earlier sheet left behind until OnFixedStep writes the new countdown.
  for (const Ref<Text>& remain : _text_Remains) SafeSetText(remain, "");
}

void UIPopup_Attendance::SetItemData(const std::vector<Ref<UIList_AttendanceSlot>>& slots,
                                     const ServerData_Attendance& record, bool bGainEffect) {
  const auto board = GameTable_Attendance::Instance()->FindAttendanceData(record.attendId);
  if (!board) return;
  const auto rewards = board->FindRewardsData(record.setId);
  // A sheet longer than its board shows only the days that fit.
  const int shown = std::min<int>(std::ssize(rewards), std::ssize(slots));
  for (int i = 0; i < shown; ++i) {
    const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData(rewards[i]);
    slots[i]->Set(i + 1, box, {this, &UIPopup_Attendance::ClickItem});
    // With a count of 3, slots 0 to 2 are marked as reached and slot 2, which shows day 3, is
    // today's. The gain effect plays on today's slot alone.
    const bool isToday = record.cnt == i + 1;
    slots[i]->SetFocus(i < record.cnt, bGainEffect && isToday, isToday);
  }
}

void UIPopup_Attendance::ClickItem(Ptr<RandomBoxTableData> pBox) {
  if (pBox) GameManager::OnShowCommonInfo(std::move(pBox));
}

const std::vector<Ref<UIList_AttendanceSlot>>& UIPopup_Attendance::SlotsOf(ATTENDANCECOUNT::e eCount) const {
  if (eCount == ATTENDANCECOUNT::D7) return _slot_7D;
  if (eCount == ATTENDANCECOUNT::D14) return _slot_14D;
  return _slot_28D;
}

// The flag is raised just for this call. It is lowered afterwards because ClosePopup returns with
// it still set when it finds a next sheet. If that sheet is passed over too, RefreshByTag comes
// back here, and the index grows each time until no Tid is left.
void UIPopup_Attendance::MoveOnAsIfClosed() {
  _checkNextBeforeClose = true;
  ClosePopup();
  _checkNextBeforeClose = false;
}

// A call from outside, without the flag, ends the walk and closes even when more sheets are
// waiting.
void UIPopup_Attendance::ClosePopup() {
  if (_checkNextBeforeClose && _curIndex >= 0) {
    ++_curIndex;
    const std::string next =
        UserDataManager::MyUserData()->AttendanceIndexTid(_curIndex, _clearPass, _showAttendanceListAll);
    if (!next.empty()) return RefreshByTag(next, _bEffect);
  }
  _checkNextBeforeClose = false;
  _curIndex = -1;
  // A sheet skipped while the board still opens cannot close it yet: the close waits for the open to finish.
  if (PopupState() == ePopupState::eOpening) {
    _closeWhenOpened = true;
    return;
  }
  Base::ClosePopup();
}

// Carries out the close that ClosePopup put off, going straight to the base class since the walk
// is already over.
void UIPopup_Attendance::OnOpenComplete() {
  if (!_closeWhenOpened) return;
  _closeWhenOpened = false;
  Base::ClosePopup();
}

void UIPopup_Attendance::OnClickClose() {
  _checkNextBeforeClose = true;
  ClosePopup();
  _checkNextBeforeClose = false;
}

void UIPopup_Attendance::OnFixedStep() {
  if (!_curData || PopupState() != ePopupState::eOpen) return;
  // The monthly sheet has no countdown and so does not move on by itself.
  if (_curCount != ATTENDANCECOUNT::D7 && _curCount != ATTENDANCECOUNT::D14) return;

  const auto seconds = static_cast<int64_t>((_curData->enddate - NetworkManager::GetCurrentTime()).TotalSeconds());
  // Less than a whole second left counts as ended.
  if (seconds < 1) return MoveOnAsIfClosed();
  // Exactly 365 days still shows a countdown; one second more leaves the text empty.
  const std::string remain = seconds > kLongestShownSeconds
                                 ? std::string()
                                 : Format("{0} {1}", Localised("Cmn_Remain_Time_Title"),
                                          Strings::Trim(Qv::TimeUtils::FormatRemainTime(seconds, false, true, true)));
  SafeSetText(_text_Remains.at(_curCount == ATTENDANCECOUNT::D14 ? 0 : 1), remain);
}
