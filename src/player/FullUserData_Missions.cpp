/*
 * Merges the mission progress a server reply carries into the lists held in _missionAndQuest,
 * announces targets that have just been reached, and answers queries on those lists. Two entry
 * points feed it: ParsingMissionAndQuest takes a whole user record, ParsingMissionAchieved a list
 * of what has changed. Both go through the same helpers, which end in MergeSteps for missions
 * claimed step by step or MergePeriod for missions claimed once a period. Merging adds and updates
 * entries but removes none, so a new day or week has to replace the records first. Each entry
 * point raises onMissionUpdated once, after its last merge.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include "battle/world/GameManager.h"
#include "game/Shortcuts.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/store/GameTable_Store.h"
#include "player/FullUserData.h"

namespace {

using StepMission = ServerData_MissionData_RewardTypeINT;
using PeriodMission = ServerData_MissionData_RewardTypeBOOL;
using StepMissions = FullUserData::StepMissions;
using PeriodMissions = FullUserData::PeriodMissions;

// Announces a crossing, not a state. With a target of 10, going from 8 to 10 announces, and going
// from 10 to 12 does not. An empty before means the mission was unknown, which counts as not
// reached, so a first sight at 10 announces too. A null row announces nothing.
void NotifyIfJustReached(const Ptr<IMissionTableData>& row, std::optional<int64_t> before, int64_t after) {
  if (!row || after < row->GetTarget() || (before && *before >= row->GetTarget())) return;
  GameManager::Instance()->AddMissionNotification(row);
}

/// A claimed step is never given back, even when a reply is older than the claim.
void MergeSteps(StepMissions& kept, const StepMissions& received, bool announce) {
  for (const auto& entry : received) {
    if (!entry) continue;
    std::optional<int64_t> before;
    // Has to be read before FindOrAddRecord, because from then on a new mission could not be told
    // from one known with its initial progress.
    if (const auto known = FindRecord(kept, &StepMission::aid, entry->aid)) before = known->progress;
    const auto own = FindOrAddRecord(kept, &StepMission::aid, entry->aid);
    own->progress = entry->progress;
    // Only the claim count is protected: 3 steps held and 2 received stay 3. The progress above is
    // taken as received, even when it is lower.
    own->rewarded = std::max(own->rewarded, entry->rewarded);
    if (!announce) continue;
    // The row is looked up with the merged claim count, so the target is that of the step the
    // player has now come to. One row is checked per entry, so progress that leaps past several
    // targets announces at most once per merge.
    NotifyIfJustReached(GameTable_Mission::Instance()->GetAchievementData(own->aid, own->rewarded), before,
                        own->progress);
  }
}

// The counterpart of MergeSteps for missions with a single claim. It has no quiet mode: an unknown
// mission that arrives complete and unclaimed is announced, also in the first list after a reset.
// findRow is called before this returns and is not kept, so callers may capture locals by
// reference.
void MergePeriod(PeriodMissions& kept, const PeriodMissions& received,
                 const std::function<Ptr<IMissionTableData>(const std::string&)>& findRow) {
  // A null list becomes an empty one only when something was received, so a period that has not
  // come yet stays null.
  if (kept.IsNull() && !received.IsNull()) kept = PeriodMissions::Empty();
  for (const auto& entry : received) {
    if (!entry) continue;
    std::optional<int64_t> before;
    if (const auto known = FindRecord(kept, &PeriodMission::aid, entry->aid)) before = known->progress;
    const auto own = FindOrAddRecord(kept, &PeriodMission::aid, entry->aid);
    own->progress = entry->progress;
    // A claim can be set here but not cleared. It goes away when the period's records are
    // replaced, as ResetDailyMission and ResetWeeklyMission do.
    own->rewarded |= entry->rewarded;
    if (!own->rewarded) NotifyIfJustReached(findRow(own->aid), before, own->progress);
  }
}

void ParsingMissionAchieved_Total(ServerData_MissionAndQuest& state, const StepMissions& received) {
  if (received.IsNull()) return;
  // The first list is the login's, and holds nothing new.
  const bool isFirstList = state.total.IsNull();
  // Set even when the received list is empty. That marks the first list as arrived, so the next
  // one is announced.
  if (isFirstList) state.total = StepMissions::Empty();
  MergeSteps(state.total, received, !isFirstList);
}

// Merges without announcing, whatever the progress. A null list returns before Ensure, so it
// creates no record.
void ParsingMissionAchieved_MainQuest(ServerData_MissionAndQuest& state, const StepMissions& received) {
  if (!received.IsNull()) MergeSteps(Ensure(state.mainQuest).missions, received, false);
}

void ParsingMissionAchieved_Daily(ServerData_MissionAndQuest& state, const PeriodMissions& received) {
  if (received.IsNull()) return;
  MergePeriod(Ensure(state.daily).missions, received,
              [](const std::string& aid) { return GameTable_Mission::Instance()->GetDailyData(aid, true); });
}

void ParsingMissionAchieved_Weekly(ServerData_MissionAndQuest& state, const PeriodMissions& received) {
  if (received.IsNull()) return;
  MergePeriod(Ensure(state.weekly).missions, received,
              [](const std::string& aid) { return GameTable_Mission::Instance()->GetWeeklyData(aid, true); });
}

// Passes are matched by battlePassTid, and each of the three periods merges on its own, so a null
// period in the reply leaves the held one alone. The lookups need the pass id as well as the
// mission id, hence the captured tid.
void ParsingMissionAchieved_BattlePass(ServerData_MissionAndQuest& state,
                                       const Records<ServerData_BattlePassMission>& received) {
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  for (const auto& pass : received) {
    if (!pass) continue;
    const std::string& tid = pass->battlePassTid;
    const auto own = FindOrAddRecord(state.battlePassMission, &ServerData_BattlePassMission::battlePassTid, tid);
    MergePeriod(own->daily, pass->daily,
                [&](const std::string& aid) { return table->GetBattlePassDailyData(tid, aid); });
    MergePeriod(own->weekly, pass->weekly,
                [&](const std::string& aid) { return table->GetBattlePassWeeklyData(tid, aid); });
    MergePeriod(own->season, pass->season,
                [&](const std::string& aid) { return table->GetBattlePassSeasonData(tid, aid); });
  }
}

/// The first store package that one of these milestones calls for.
Ptr<StoreTableData_Product> CheckStorePopupPackage(const ServerData_MissionAchieved& achieved) {
  Ptr<StoreTableData_Product> offer;
  // Generic because the lists hold two record types. Once an offer is found the remaining entries
  // are skipped, so the order of the calls below is the priority: totals first, battle passes
  // last. An id that is no eMissionType, or a type and progress without a package, lets the search
  // go on.
  const auto search = [&](const auto& missions) {
    for (const auto& mission : missions) {
      if (offer || !mission) continue;
      const auto type = Enums::Parse<eMissionType::e>(mission->aid);
      if (type) offer = GameTable_Store::Instance()->FindPopupData(*type, mission->progress);
    }
  };
  search(achieved.total);
  search(achieved.mainQuest);
  search(achieved.daily);
  search(achieved.weekly);
  for (const auto& pass : achieved.battlePassMission) {
    if (!pass) continue;
    search(pass->daily);
    search(pass->weekly);
    search(pass->season);
  }
  return offer;
}

}  // namespace

// Takes the missions of a whole user record. A part the record lacks leaves the held part
// unchanged, while questNum and the two activity points are overwritten with what was received.
void FullUserData::ParsingMissionAndQuest(const ServerData_UserFull& user) {
  if (!user.missionAndQuest) return;
  const ServerData_MissionAndQuest& received = *user.missionAndQuest;
  ServerData_MissionAndQuest& state = *_missionAndQuest;

  ParsingMissionAchieved_Total(state, received.total);
  if (received.mainQuest) {
    Ensure(state.mainQuest).questNum = received.mainQuest->questNum;
    ParsingMissionAchieved_MainQuest(state, received.mainQuest->missions);
  }
  if (received.daily) {
    ParsingMissionAchieved_Daily(state, received.daily->missions);
    Ensure(state.daily).dailyActivityRewardedPoint = received.daily->dailyActivityRewardedPoint;
  }
  if (received.weekly) {
    ParsingMissionAchieved_Weekly(state, received.weekly->missions);
    Ensure(state.weekly).weeklyActivityRewardedPoiont = received.weekly->weeklyActivityRewardedPoiont;
  }
  // Pass missions are taken only when the same user record also brings battlePassData.
  if (!user.battlePassData.IsNull()) ParsingMissionAchieved_BattlePass(state, received.battlePassMission);
  onMissionUpdated();
}

// Takes the lists of a reply to some action. It carries no questNum and no activity points, so
// those keep their values. The package check reads the progress in the reply, not the merged
// state, and the store opens before listeners of onMissionUpdated run.
void FullUserData::ParsingMissionAchieved(const Ptr<ServerData_MissionAchieved>& vMissionAchieved) {
  if (!vMissionAchieved) return;
  ParsingMissionAchieved_Total(*_missionAndQuest, vMissionAchieved->total);
  ParsingMissionAchieved_MainQuest(*_missionAndQuest, vMissionAchieved->mainQuest);
  ParsingMissionAchieved_Daily(*_missionAndQuest, vMissionAchieved->daily);
  ParsingMissionAchieved_Weekly(*_missionAndQuest, vMissionAchieved->weekly);
  ParsingMissionAchieved_BattlePass(*_missionAndQuest, vMissionAchieved->battlePassMission);
  if (const auto offer = CheckStorePopupPackage(*vMissionAchieved)) Qv::Utils::StoreOpen_PopupStore(offer);
  onMissionUpdated();
}

// Adds the count to what is there, so the same progress passed twice counts twice. One mission may
// feed several passes: a count of 3 that matches two held passes adds 3 to each. A pass the player
// does not hold is skipped.
void FullUserData::ParsingQuestProg_BattlePass(const Records<ServerData_QuestProgress>& vQuestProg) {
  for (const auto& progress : vQuestProg) {
    if (!progress) continue;
    for (const std::string& passTid : GameTable_BattlePass::Instance()->GetPassTidListFromMissionId(progress->id)) {
      if (const auto pass = GetBattlePassData(passTid)) pass->passPoint += progress->count;
    }
  }
}

// Drops the main quest's missions but keeps the record and its questNum. MergeSteps does not
// remove entries, so this is how old ones leave the list.
void FullUserData::SetMissionAndQuest_MainQuest() {
  if (_missionAndQuest->mainQuest) _missionAndQuest->mainQuest->missions = nullptr;
}

// Returns a copy, as the daily and weekly getters do, so a caller's edits do not reach the held
// state. GetBattlePassMission returns the record it finds instead.
Ptr<StepMission> FullUserData::GetMissionAndQuest_Total(const std::string& szID) const {
  return CopyOf(FindRecord(_missionAndQuest->total, &StepMission::aid, szID));
}

Ptr<PeriodMission> FullUserData::GetMissionAndQuest_Daily(const std::string& szID) const {
  const auto& daily = _missionAndQuest->daily;
  return daily ? CopyOf(FindRecord(daily->missions, &PeriodMission::aid, szID)) : nullptr;
}

Ptr<PeriodMission> FullUserData::GetMissionAndQuest_Weekly(const std::string& szID) const {
  const auto& weekly = _missionAndQuest->weekly;
  return weekly ? CopyOf(FindRecord(weekly->missions, &PeriodMission::aid, szID)) : nullptr;
}

Ptr<ServerData_BattlePassMission> FullUserData::GetBattlePassMission(const std::string& szPassTid) const {
  return FindRecord(_missionAndQuest->battlePassMission, &ServerData_BattlePassMission::battlePassTid, szPassTid);
}

PeriodMissions FullUserData::GetBattlePassMission(const std::string& szPassTid, eBattlePassMissiontype::e eType) const {
  const auto pass = GetBattlePassMission(szPassTid);
  if (!pass) return nullptr;
  switch (eType) {
    case eBattlePassMissiontype::DAILY: return pass->daily;
    case eBattlePassMissiontype::WEEKLY: return pass->weekly;
    case eBattlePassMissiontype::SEASON: return pass->season;
    default: return nullptr;
  }
}

Ptr<ServerData_BattlePassData> FullUserData::GetBattlePassData(const std::string& szPassTid) const {
  return FindRecord(_battlePassData, &ServerData_BattlePassData::tid, szPassTid);
}

// Counts claimed steps, not achievements: two ladders with 3 and 2 claimed steps give 5. Entries
// of the total list whose id is no achievement ladder are left out.
int FullUserData::GetAchievementClearCount() const {
  const auto ladders = GameTable_Mission::Instance()->GetAchievementLadders(false);
  int count = 0;
  for (const auto& entry : _missionAndQuest->total) {
    if (ladders.contains(entry->aid)) count += entry->rewarded;
  }
  return count;
}

// No bonuses until the first total list has been merged.
IUserDataConstruct::StatBonuses FullUserData::GetFieldGuideBuffStat_Total() const {
  if (_missionAndQuest->total.IsNull()) return {};
  return GameTable_Mission::Instance()->GetFieldGuideBuffStat_Total(_missionAndQuest->total);
}

Ptr<ServerData_FieldGuideBuff> FullUserData::GetFieldGuideBuff() const {
  return GameTable_Mission::Instance()->GetFieldGuideBuff(_missionAndQuest->total);
}
