#pragma once

#include "net/Price.h"
#include "player/records/ServerData_UserFull.h"

class EventStageData;
class SubStageTableData;

/// What the stage calls have in common: the pieces of their reduced snapshots and the steps of their checks.
namespace StageChecks {

using User = ServerData_UserFull;

/// The base copy, with copies of those members.
template <class... Members>
Ptr<User> Reduce(const User& source, Members... members) {
  const auto copyOf = [](const auto& member) {
    if constexpr (requires { CopyOf(member); }) {
      return CopyOf(member);
    } else {
      return member;
    }
  };
  const Ptr<User> reduced = source.BaseCopy();
  (((*reduced).*members = copyOf(source.*members)), ...);
  return reduced;
}

/// Those of the first three that the source holds.
void AddCharacters(User& reduced, const User& source, const std::vector<int64_t>& uniqueIDs);

/// The base copy with money, stamina, all squads, the characters of the chosen one, and those members.
template <class... Members>
Ptr<User> ReduceWithSquad(const User& source, int squadIndex, Members... members) {
  const Ptr<User> reduced = Reduce(source, &User::moneyData, &User::foodData, &User::squadData, members...);
  if (squadIndex < std::ssize(source.squadData) && source.squadData[squadIndex]) {
    AddCharacters(*reduced, source, source.squadData[squadIndex]->characters);
  }
  return reduced;
}

/// The held stacks of what the stage can drop, each once.
Records<ServerData_Item> DroppableStacks(const User& source, const Ptr<SubStageTableData>& stage);
/// The held stacks of what the boxes can give, in their order and with repeats.
Records<ServerData_Item> StacksOfBoxes(const User& source, const std::vector<std::string>& boxTids);

// The stage that a request names, or null.
Ptr<SubStageTableData> ScenarioStage(int mainStage, int subStage, int difficulty, bool isNuclear);
Ptr<SubStageTableData> HuntStage(int index);
Ptr<EventStageData> EventStage(const std::string& dungeonTid, int index);
Ptr<SubStageTableData> RaidStage(const std::string& raidTid, const std::string& stageTid);
Ptr<SubStageTableData> TimeAttackStage(const std::string& tid, int difficulty);

Price Admission(const SubStageTableData& stage, int times = 1);
eGameClearRank::e ScenarioRank(const User& player, int difficulty, int globalIndex);
eGameClearRank::e DailyRank(const User& player, int stageGroup, int round);

eServerResult::e CheckSquad(const User& player, int squadIndex);
// These test that the stage exists and that the one before it is cleared.
eServerResult::e CheckScenarioReached(const User& player, const Ptr<SubStageTableData>& stage, int difficulty);
eServerResult::e CheckDailyReached(const User& player, int stageGroup, int round, int difficulty);
eServerResult::e CheckEventReached(const User& player, const std::string& dungeonTid, int index);
/// Whether the dungeon's daily limit leaves room for so many plays.
eServerResult::e CheckEventPlays(const User& player, const std::string& dungeonTid, int plays);
/// For claims on the score track of the time attack or the clan battle.
eServerResult::e CheckScoreClaim(const NullableList<std::string>& boxTids, bool hasScore);

constexpr eServerResult::e Unless(bool holds, eServerResult::e otherwise) {
  return holds ? eServerResult::OK_Success : otherwise;
}

}  // namespace StageChecks

/// Ends a check with the verdict of one of its steps, unless that step passed.
#define RETURN_IF_REFUSED(verdict) \
  if (const eServerResult::e code = (verdict); code != eServerResult::OK_Success) return code
