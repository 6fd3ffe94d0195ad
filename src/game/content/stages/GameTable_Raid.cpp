/*
 * Loads the raids and their levels and turns ids into positions for lists and progress. A map
 * holds each raid's levels, and a separate list keeps the raids in sheet order, which the sorted
 * map would lose. Levels are accepted only for raids already registered, so the raid sheet is read
 * first. The index helpers share one search, whose answer for no match is the size of the list.
 */
#include "game/content/stages/GameTable_Raid.h"

#include "base/Format.h"
#include "game/content/ContentCells.h"
#include "game/content/stages/GameTable_Stage.h"
#include "player/records/ContentRecords.h"

namespace {

bool IsRaidStage(const std::string& id) { return GameTable_Stage::Instance()->FindRaidSubStage(id) != nullptr; }

template <class Items, class Test>
int IndexOf(const Items& items, Test test) {
  return static_cast<int>(std::ranges::find_if(items, test) - items.begin());
}

}  // namespace

void GameTable_Raid::Initialize() {
  for (const SheetRow& row : Sheet::AllRows("raidTid")) {
    const std::string tid = row.Tid();
    // Registers the raid with no levels yet, so a raid without levels is still valid. A repeated
    // id is logged and leaves the first entry and the list order alone.
    if (m_raidTidSet.try_emplace(tid).second) {
      m_raidTidList.push_back(tid);
    } else {
      TableLog::Error(Format("RaidTid={0} is defined twice.", tid));
    }
  }

  for (const SheetRow& row : Sheet::AllRows("raidLevel")) {
    const auto level = New<RaidLevel>(row.Id("Tid", IsRaidStage));
    // A level needs a usable stage id, since that is its own id; otherwise the row is logged and
    // left out.
    if (!GameTableData::IsAvailableID(level->TId())) {
      TableLog::Error(Format("wrong stageTid={0} on raidLevelTable.", level->TId()));
      continue;
    }
    level->raidTid = row.Text("RaidTid");
    if (level->raidTid.empty() || !IsRaidTidValid(level->raidTid)) {
      TableLog::Error(Format("wrong RaidTid={0} on raidLevelTable.", level->raidTid));
      continue;
    }
    level->accountLevelLimit = row.Int("AccountLevelLimit");
    level->rewardGold = row.UInt("RewardGold");
    // The raid was checked above, so the brackets find an existing entry and never add one.
    m_raidTidSet[level->raidTid].push_back(level);
  }
}

std::span<const Ptr<RaidLevel>> GameTable_Raid::GetByRaidTid(std::string_view raidTid) const {
  const auto raid = m_raidTidSet.find(raidTid);
  if (raid == m_raidTidSet.end()) return {};
  // The span looks into the stored vector without copying it, so it must not be held across a
  // change to that raid's levels.
  return raid->second;
}

Ptr<RaidLevel> GameTable_Raid::GetRaidLevel(std::string_view raidTid, std::string_view stageTid) const {
  return FindByExactTid(GetByRaidTid(raidTid), stageTid);
}

int GameTable_Raid::GetRaidLimitLevel(std::string_view raidTid, std::string_view stageTid) const {
  const Ptr<RaidLevel> level = GetRaidLevel(raidTid, stageTid);
  return level ? level->accountLevelLimit : -1;
}

int GameTable_Raid::GetRaidLimitLevel(std::string_view raidTid, const SubStageTableData& stage) const {
  return GetRaidLimitLevel(raidTid, stage.tid);
}

int GameTable_Raid::GetRaidTidIndex(std::string_view raidTid) const {
  // Tested first because the search would answer with the list's size, not -1, for an unknown
  // raid.
  if (!IsRaidTidValid(raidTid)) return -1;
  return IndexOf(m_raidTidList, [&](const std::string& tid) { return tid == raidTid; });
}

int GameTable_Raid::GetStageTidIndex(std::string_view raidTid, std::string_view stageTid) const {
  // For an unknown raid the span is empty, so the answer is 0, the same as for a first level.
  // Check the raid beforehand where that matters.
  return IndexOf(GetByRaidTid(raidTid), [&](const Ptr<RaidLevel>& level) { return level->CheckEqual(stageTid); });
}

int GameTable_Raid::GetLastPlayRaidIndex(std::string_view raidTid, const PlayerProgress& player) const {
  // With no state for the raid, the index equals the number of states, and the lookup relies on
  // RowAt giving null for it.
  const Ptr<ServerData_RaidState> state = RowAt(player.raidState, GetRaidStateIndex(player.raidState, raidTid));
  // The stage must still be a level of this raid. Otherwise the index would be the number of
  // levels, one past the last.
  if (!state || !GetRaidLevel(raidTid, state->lastClearStage)) return 0;
  return GetStageTidIndex(raidTid, state->lastClearStage);
}

int GameTable_Raid::GetRaidStateIndex(std::span<const Ptr<ServerData_RaidState>> states, std::string_view raidTid) {
  // Null entries are passed over but still count towards the index, so it fits the list as given.
  return IndexOf(states, [&](const Ptr<ServerData_RaidState>& state) { return state && state->raidTid == raidTid; });
}
