/*
 * Answers questions about event goods, event dungeon stages and attendance from the records held
 * in the player object, without changing them. The game tables supply the static rules, such as a
 * dungeon's stages, and the held records supply counts and progress. Lookups on missing state give
 * null, zero or an empty string instead of failing. Both attendance lookups go through
 * FindRunningRow, so they agree on which attendances count as running.
 */
#include <algorithm>

#include "base/Text.h"
#include "game/content/events/GameTable_Attendance.h"
#include "game/content/events/GameTable_Event.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "ui/hud/tutorial/TutorialManager.h"

namespace {

/// The attendance's row while it runs, else null.
Ptr<AttendanceTableData> FindRunningRow(const Ptr<ServerData_Attendance>& attendance, bool bListAll) {
  // bListAll waives only the newAttend test; the row must still be running at the network clock's
  // current time.
  if (!attendance || !(bListAll || attendance->newAttend)) return nullptr;
  const auto row = GameTable_Attendance::Instance()->FindAttendanceData(attendance->attendId);
  return row && row->IsRunning(NetworkManager::GetCurrentTime()) ? row : nullptr;
}

// The count must exceed the number of rewards: with 7 rewards, a cnt of 7 is still unfinished and
// 8 is finished. A row with "Monthly" in its id never finishes.
bool IsFinished(const AttendanceTableData& row, const ServerData_Attendance& attendance) {
  return !Strings::Contains(row.TId(), "Monthly") && std::ssize(row.FindRewardsData(0)) < attendance.cnt;
}

}  // namespace

Ptr<ServerData_EventGoodsData> FullUserData::GetEventGoods(const std::string& szTid) const {
  return _eventGoods ? _eventGoods->FindGoods(szTid) : nullptr;
}

Ptr<ServerData_EventUseRecordData> FullUserData::GetEventUseRecord(const std::string& szTid) const {
  if (!_eventUseRecord) return nullptr;
  return CopyOf(FindRecord(_eventUseRecord->events, &ServerData_EventUseRecordData::eventId, szTid));
}

int FullUserData::GetEventDungeonStagePlayCount(const std::string& szEventTid, int nStage) const {
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(szEventTid);
  return dungeon ? GetEventDungeonStagePlayCount(*dungeon, nStage) : 0;
}

int FullUserData::GetEventDungeonStagePlayCount(const EventDungeonData& pDungeon, int nStage) const {
  // With three stages, 0 to 2 are valid, while -1 and 3 give zero plays before the stage list is
  // read. Plays are looked up by the stage's scenarioName, not its number.
  if (!_eventUseRecord || nStage < 0 || nStage >= std::ssize(pDungeon.stages)) return 0;
  return _eventUseRecord->GetCount(pDungeon.TId(), pDungeon.stages[nStage]->scenarioName);
}

int FullUserData::GetEventDungeonRewardReceiveCount(const std::string& szEventTid) const {
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(szEventTid);
  return dungeon && _eventUseRecord ? _eventUseRecord->GetEventDungeonRewardReceiveCount(*dungeon) : 0;
}

bool FullUserData::GetEventStagePlayable(const EventDungeonData& pEventDungeon, int nStage) const {
  // In a step-by-step dungeon, stage 3 opens once stage 2 is cleared, and the first stage is open
  // from the start.
  return !pEventDungeon.stagesStepByStep || nStage <= 0 || GetEventStageCleared(pEventDungeon, nStage - 1);
}

bool FullUserData::GetEventStageCleared(const EventDungeonData& pEventDungeon, int nStage) const {
  return _eventStageState && _eventStageState->GetEventStageCleared(pEventDungeon, nStage);
}

bool FullUserData::GetAttendanceState() const {
  return TutorialManager::Instance()->IsCompleteSequence(eTutorialSequence::Basic_Tutorial_End) &&
         _contentUpdateByDate && _hasNewAttendanceData && !_contentUpdateByDate->attendances.empty();
}

Ptr<ServerData_Attendance> FullUserData::GetAttendanceData(const std::string& szAttendance, bool bListAll) const {
  if (!_contentUpdateByDate) return nullptr;
  for (const auto& attendance : _contentUpdateByDate->attendances) {
    const auto row = FindRunningRow(attendance, bListAll);
    // The name is compared with the table row's TId, and the first match in held order wins.
    if (row && row->TId() == szAttendance) return attendance;
  }
  return nullptr;
}

// nAttendance is a position in the filtered and sorted list, not in the held one, so the same
// index can mean another attendance when a flag changes.
std::string FullUserData::AttendanceIndexTid(int nAttendance, bool bClearPass, bool bListAll) const {
  if (!_contentUpdateByDate) return {};
  const auto table = GameTable_Attendance::Instance()->GetAttendanceList();

  // Types are shown in the order in which the table first mentions them.
  std::vector<std::pair<ptrdiff_t, std::string>> shown;
  for (const auto& attendance : _contentUpdateByDate->attendances) {
    const auto row = FindRunningRow(attendance, bListAll);
    if (!row || (bClearPass && IsFinished(*row, *attendance))) continue;
    // The sort key is the position of the first table row with the same type. If the table's types
    // run A, B, A, then held B1, A1, A2 get keys 1, 0, 0 and are shown as A1, A2, B1.
    const auto firstOfType = std::ranges::find_if(
        table, [&](const auto& other) { return other->AttendanceType() == row->AttendanceType(); });
    shown.emplace_back(firstOfType - table.begin(), attendance->attendId);
  }
  // The sort must be stable, because attendances of one type share a key and keep their held order
  // only that way.
  std::ranges::stable_sort(shown, {}, [](const auto& entry) { return entry.first; });
  return nAttendance >= 0 && nAttendance < std::ssize(shown) ? shown[nAttendance].second : std::string();
}
