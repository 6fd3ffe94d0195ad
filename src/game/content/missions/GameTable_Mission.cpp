/*
 * Looks up missions, achievements, quests and pass missions in the loaded tables, and works out
 * the field guide's stat bonus from a player's mission totals. Many goals can be found by their
 * mission tid, which several rows may share; table order then decides which row is returned, as
 * FindByMission counts the matches. For the bonus, GetFieldGuideBuff turns the totals into a list
 * of levels, and GetFieldGuideBuffStat_Total adds up what those levels earn.
 */
#include "game/content/missions/GameTable_Mission.h"

#include "base/Format.h"
#include "base/Sort.h"
#include "base/Text.h"
#include "game/content/ContentCells.h"
#include "game/definitions/actors/GameTable_FieldGuideBonusStatList.h"
#include "player/records/ItemRecords.h"
#include "player/records/MissionRecords.h"

namespace {

template <class Goal>
using Goals = Qv::QvTableKeyFastHash<Goal>;

/// The goal of that mission type that has `skip` others of the type before it.
template <class Goal>
Ptr<Goal> FindByMission(const Goals<Goal>& goals, std::string_view missionTid, int skip = 0) {
  // The tid must be tested first, because skip may count down only on a matching row. With skip 2
  // and rows A, B, A, A, the first two A rows take it to 0 and the fourth row is returned. Too
  // large a skip gives null.
  return FindRow(goals.Values(), [&](const Goal& goal) { return goal.GetMissionTid() == missionTid && skip-- == 0; });
}

// A mission tid gives the first row of that type in table order, while a row id goes through the
// table's key.
template <class Goal>
Ptr<Goal> Find(const Goals<Goal>& goals, std::string_view tid, bool isMissionTid) {
  return isMissionTid ? FindByMission(goals, tid) : goals.Retrieve(tid);
}

// Both ids are needed, since different pass levels may use the same mission type.
Ptr<MissionTableData_BattlePass> FindInPass(const Goals<MissionTableData_BattlePass>& missions,
                                            std::string_view passTid, std::string_view missionTid) {
  return FindRow(missions.Values(), [&](const MissionTableData_BattlePass& mission) {
    return mission.battlePassTid == passTid && mission.GetMissionTid() == missionTid;
  });
}

// Needs an entry in the totals that is still short of the target. For a target of 10, a progress
// of 4 gives true, while a progress of 10 or no entry at all gives false. Null entries are passed
// over.
bool IsUnderWay(const IMissionTableData& goal, const PlayerProgress& player) {
  return std::ranges::any_of(player.missionTotals, [&](const auto& entry) {
    return entry && entry->aid == goal.GetMissionTid() && entry->progress < goal.GetTarget();
  });
}

// Ids count episodes from 1 in three digits: episode 0 looks for "001" and episode 11 for "012".
// The digits may stand anywhere in the id, so an id must not hold another episode's number as
// well.
bool NamesEpisode(std::string_view id, int episode) { return Strings::Contains(id, ToText(episode + 1, "D3")); }

}  // namespace

Ptr<MissionTableData_MissionList> GameTable_Mission::FindMissionData(std::string_view szTID) const {
  return _tableMissionListData[szTID];
}

// Works because the ids in the mission list are themselves names of eMissionType values.
Ptr<MissionTableData_MissionList> GameTable_Mission::FindMissionData(eMissionType::e eType) const {
  return FindMissionData(Enums::Name(eType));
}

Ptr<MissionTableData_Daily> GameTable_Mission::GetDailyData(std::string_view szTid, bool bIsMissionTid) const {
  return Find(_tableDailyData, szTid, bIsMissionTid);
}

Ptr<MissionTableData_Weekly> GameTable_Mission::GetWeeklyData(std::string_view szTid, bool bIsMissionTid) const {
  return Find(_tableWeeklyData, szTid, bIsMissionTid);
}

Ptr<MissionTableData_Activity> GameTable_Mission::GetDailyActivityData(std::string_view szTid) const {
  return FindByExactTid(GetDailyActivityData(), szTid);
}

Ptr<MissionTableData_Activity> GameTable_Mission::GetWeeklyActivityData(std::string_view szTid) const {
  return FindByExactTid(GetWeeklyActivityData(), szTid);
}

// Takes the row's own id, unlike the overload with iReward, which takes a mission tid.
Ptr<MissionTableData_Achievement> GameTable_Mission::GetAchievementData(std::string_view szTid) const {
  return _tableAchievementData[szTid];
}

// With 0 steps claimed this is the first step; once the whole ladder is claimed there is no
// further row and the result is null.
Ptr<MissionTableData_Achievement> GameTable_Mission::GetAchievementData(std::string_view szMissionTid,
                                                                        int iReward) const {
  return FindByMission(_tableAchievementData, szMissionTid, iReward);
}

Ptr<MissionTableData_Achievement> GameTable_Mission::GetFirstAchievementDataByMissionTid(
    std::string_view szMissionTid) const {
  return FindByMission(_tableAchievementData, szMissionTid);
}

// Each ladder keeps its steps in table order. Position i is therefore the step that
// GetAchievementData returns for i claimed steps, as long as all rows of a mission tid carry the
// same flag.
OrderedMap<std::string, GameTable_Mission::List<MissionTableData_Achievement>> GameTable_Mission::GetAchievementLadders(
    bool fieldBuff) const {
  OrderedMap<std::string, List<MissionTableData_Achievement>> ladders;
  for (const auto& step : _tableAchievementData.Values()) {
    if (step->isFieldBuff == fieldBuff) ladders[std::string(step->GetMissionTid())].push_back(step);
  }
  return ladders;
}

bool GameTable_Mission::IsClearDaily(const MissionTableData_Daily& row, const PlayerProgress& player) {
  return IsUnderWay(row, player);
}

bool GameTable_Mission::IsClearWeekly(const MissionTableData_Weekly& row, const PlayerProgress& player) {
  return IsUnderWay(row, player);
}

bool GameTable_Mission::IsClearAchievement(const MissionTableData_Achievement& row, const PlayerProgress& player) {
  return IsUnderWay(row, player);
}

Ptr<MissionTableData_Quest> GameTable_Mission::GetQuestData(std::string_view szTid, bool bIsMissionTid) const {
  return Find(_tableQuestData, szTid, bIsMissionTid);
}

GameTable_Mission::List<MissionTableData_Quest> GameTable_Mission::FindQuestData(int iEpisode) const {
  auto quests =
      FindRows(_tableQuestData.Values(), [&](const auto& quest) { return NamesEpisode(quest.questGroup, iEpisode); });
  // Quests with an equal index keep their table order.
  StableSort(quests, [](const auto& a, const auto& b) { return a->questIndex < b->questIndex; });
  return quests;
}

Ptr<MissionTableData_QuestEpisode> GameTable_Mission::FindQuestEpisodeData(int iEpisode) const {
  return FindRow(_tableQuestEpisodeData.Values(),
                 [&](const auto& episode) { return NamesEpisode(episode.TId(), iEpisode); });
}

// Counts the opening quests, those with index 1, and does not consult the episode table. An
// episode counts only if it has such a quest, and it must have no more than one.
int GameTable_Mission::QuestDataCount() const {
  return static_cast<int>(
      std::ranges::count_if(_tableQuestData.Values(), [](const auto& quest) { return quest->questIndex == 1; }));
}

Ptr<MissionTableData_BattlePass> GameTable_Mission::GetBattlePassDailyData(std::string_view battlePassTid,
                                                                           std::string_view szMissionTid) const {
  return FindInPass(_battlePassDailyData, battlePassTid, szMissionTid);
}

Ptr<MissionTableData_BattlePass> GameTable_Mission::GetBattlePassWeeklyData(std::string_view battlePassTid,
                                                                            std::string_view szMissionTid) const {
  return FindInPass(_battlePassWeeklyData, battlePassTid, szMissionTid);
}

Ptr<MissionTableData_BattlePass> GameTable_Mission::GetBattlePassSeasonData(std::string_view battlePassTid,
                                                                            std::string_view szMissionTid) const {
  return FindInPass(_battlePassSeasonData, battlePassTid, szMissionTid);
}

// Takes no account of the pass: the rows of all passes with this mission tid form one sequence,
// and iReward of them are skipped.
Ptr<MissionTableData_BattlePass> GameTable_Mission::GetBattlePassSeasonData(std::string_view szMissionTid,
                                                                            int iReward) const {
  return FindByMission(_battlePassSeasonData, szMissionTid, iReward);
}

Ptr<ServerData_FieldGuideBuff> GameTable_Mission::GetFieldGuideBuff(MissionTotals vTotal) const {
  auto guide = New<ServerData_FieldGuideBuff>();
  guide->selected = NullableList<int>::Empty();
  guide->chars = Records<ServerData_FieldGuideBuffChar>::Empty();
  for (const auto& entry : vTotal) {
    // The totals cover other missions too, so only those on a field guide ladder are kept.
    if (!entry || !_fieldGuideMissions.contains(entry->aid)) continue;
    // The number of claimed steps becomes the character's level, so a step reached but not yet
    // claimed adds nothing.
    guide->chars.emplace_back(New<ServerData_FieldGuideBuffChar>())->lv = entry->rewarded;
  }
  return guide;
}

GameTable_Mission::StatTotals GameTable_Mission::GetFieldGuideBuffStat_Total(
    const ServerData_FieldGuideBuff& fieldGuide) {
  StatTotals totals;
  // A bonus row's level is its position in the list, from 1, so the order of that list matters. A
  // character at level 0 never counts.
  int level = 0;
  for (const auto& bonus : GameTable_FieldGuideBonusStatList::Instance()->GetAllList()) {
    ++level;
    // Counts everyone at this level or above, so a character earns the bonuses of all levels up to
    // its own. With characters at levels 3, 1 and 2 and a bonus of 10 per level, the sum is 3 x 10
    // + 2 x 10 + 1 x 10 = 60.
    const auto characters = std::ranges::count_if(
        fieldGuide.chars, [level](const auto& character) { return character && character->lv >= level; });
    for (const auto& stat : bonus->stats) {
      // Max marks a slot without a stat. A real stat gets an entry even when no character has
      // reached the level, with 0 added.
      if (stat.skillType != eActorStatParam::Max)
        totals[stat.skillType] += stat.skillValue * static_cast<float>(characters);
    }
  }
  return totals;
}

GameTable_Mission::StatTotals GameTable_Mission::GetFieldGuideBuffStat_Total(MissionTotals vTotal) const {
  return GetFieldGuideBuffStat_Total(*GetFieldGuideBuff(vTotal));
}
