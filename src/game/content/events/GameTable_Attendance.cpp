/*
 * Builds the check-in boards from a JSON document of groups of records, keyed by each record's
 * "attid". Each record passes through JsonToData, which derives the type from the id, reads both
 * dates and collects the reward sets. A date that can't be parsed throws, which ends the load at
 * that record.
 */
#include "game/content/events/GameTable_Attendance.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/tables/RelativeDate.h"
#include "game/definitions/GameConstants.h"

namespace {

// The first match wins, whatever the case of the letters: an id with both "monthly" and "dungeon"
// in it is MONTHLY. An id with none of the words is an EVENT.
eAttendanceType::e TypeOf(std::string_view tid) {
  if (Strings::ContainsIgnoreCase(tid, "monthly")) return eAttendanceType::MONTHLY;
  if (Strings::ContainsIgnoreCase(tid, "returnuser")) return eAttendanceType::RETURNUSER;
  if (Strings::ContainsIgnoreCase(tid, "dungeon")) return eAttendanceType::DUNGEON;
  return eAttendanceType::EVENT;
}

// A relative date is resolved against the clock at load and stays fixed from then on; other text
// is parsed as it stands. Start and end get the same hour, so a board closes at that hour of its
// last day, not at midnight.
DateTime ReadDay(const Json& cell) {
  const std::string text = Qv::RelativeDate::Resolve(cell.AsString(), Clock::UtcNow()).value_or(cell.AsString());
  const std::optional<DateTime> day = DateTime::ParseExact(text, "yyyyMMdd");
  if (!day) throw JsonError(cell.Line(), Format("\"{0}\" is not a date of the form yyyyMMdd", text));
  return day->AddHours(GameConstants::ATTENDANCE_TIME);
}

std::vector<std::string> ReadSet(const Json& days) {
  std::vector<std::string> boxes;
  for (const Json& day : days.Items()) boxes.push_back(Strings::Trim(day.AsString()));
  return boxes;
}

/// The rewards are the record's first array, whatever its key: one set, or an array of sets.
std::vector<std::vector<std::string>> ReadRewards(const Json& record) {
  for (const Json::Member& member : record.Members()) {
    if (!member.value.IsArray()) continue;
    // A flat array such as ["a","b"] becomes a single set, number 0.
    if (!member.value[0].IsArray()) return {ReadSet(member.value)};
    std::vector<std::vector<std::string>> sets;
    for (const Json& set : member.value.Items()) sets.push_back(ReadSet(set));
    return sets;
  }
  return {};
}

}  // namespace

// The span views the board's own strings, so it must not outlive the board or a change to its
// rewards.
std::span<const std::string> AttendanceTableData::FindRewardsData(int nSetInd) const {
  if (nSetInd < 0 || nSetInd >= std::ssize(rewards)) return {};
  return rewards[nSetInd];
}

Ptr<AttendanceTableData> GameTable_Attendance::JsonToData(const Json& pNode) {
  const std::string& tid = pNode["attid"].AsString();
  auto board = New<AttendanceTableData>(tid, TypeOf(tid));
  board->startdate = ReadDay(pNode["startdate"]);
  board->enddate = ReadDay(pNode["enddate"]);
  board->rewards = ReadRewards(pNode);
  return board;
}

void GameTable_Attendance::Initialize() {
  const Json document = Qv::ResourceUtils::LoadJsonFromResource(kAddress).value_or(Json());
  for (int group = 0; group < document.Count(); ++group) {
    for (int record = 0; record < document[group].Count(); ++record) {
      const Ptr<AttendanceTableData> board = JsonToData(document[group][record]);
      _tableData.Add(board->TId(), board);
    }
  }
}
