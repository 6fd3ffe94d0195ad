/*
 * Loads the local notifications from their sheet and hands them out by id or by type. Initialize
 * turns each row's weekday and times of day into full dates counted from the day of loading, then
 * puts the same record into both tables.
 */
#include "game/definitions/system/GameTable_LocalPush.h"

#include "base/Clock.h"
#include "game/definitions/loading/Sheet.h"

namespace {

DateTime ReadDate(const SheetRow& row, const char* column) {
  const std::optional<DateTime> date = DateTime::ParseExact(row.Text(column), "yyyy-MM-dd");
  if (!date) row.Reject(column, "a date like 2030-12-31");
  return date.value_or(DateTime());
}

TimeSpan ReadTimeOfDay(const SheetRow& row, const char* column) {
  const std::string text = row.Text(column);
  // Text without a colon never reaches Parse, so a bare "19" is rejected whatever Parse would make
  // of it.
  const std::optional<TimeSpan> time = text.find(':') == std::string::npos ? std::nullopt : TimeSpan::Parse(text);
  if (!time) row.Reject(column, "a time like 19:30");
  return time.value_or(TimeSpan());
}

/// Today counts.
DateTime NextDay(DateTime today, ePushWeek::e weekday) {
  if (!ePushWeek::IsValid(weekday)) return today;
  constexpr int kDaysInWeek = ePushWeek::Max;
  // Adding a week first keeps the remainder from going negative. With seven days, weekday 1 and
  // today 5, (1 - 5 + 7) % 7 moves 3 days on.
  return today.AddDays((weekday - static_cast<int>(today.DayOfWeek()) + kDaysInWeek) % kDaysInWeek);
}

}  // namespace

void GameTable_LocalPush::Initialize() {
  // Read once, so all rows count from the same day even if midnight passes during loading.
  const DateTime today = Clock::Now().Date();
  for (const SheetRow& row : Sheet::FirstSheet("localPush")) {
    if (!GameTableData::IsAvailableID(row.Tid())) continue;
    const auto push = New<LocalPushTableData>(row.Tid());
    push->uid = row.Int("Uid");
    push->pushType = row.Enum("PushType", ePushType::Max);
    push->week = row.Enum("Week", ePushWeek::Max);
    push->startDate = ReadDate(row, "StartDate");
    push->endDate = ReadDate(row, "EndDate");
    push->pushTIme = NextDay(today, push->week) + ReadTimeOfDay(row, "PushTIme");
    push->startTIme = today + ReadTimeOfDay(row, "StartTIme");
    push->endTime = today + ReadTimeOfDay(row, "EndTime");
    push->localTitle = row.TextKey("LocalTitle");
    push->localDesc = row.TextKey("LocalDesc");
    push->rewardBox1 = row.Text("RewardBox1");
    push->rewardBox2 = row.Text("RewardBox2");
    push->rewardBox3 = row.Text("RewardBox3");
    push->overrideId = row.Text("OverrideId");
    _tableLocalPushData_TID.Add(push->TId(), push);
    _tableLocalPushData_Type[push->pushType].push_back(push);
  }
}

GameTable_LocalPush::List GameTable_LocalPush::GetPushData(ePushType::e eType) const {
  const auto found = _tableLocalPushData_Type.find(eType);
  // The list is returned by value, and a type without notifications gives an empty one.
  return found == _tableLocalPushData_Type.end() ? List() : found->second;
}
