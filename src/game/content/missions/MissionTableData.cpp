/*
 * Builds the description of a mission goal and sorts battle pass goals into categories. The base
 * class takes the text key from the mission type's row and fills in the goal's own target. Quests
 * and achievements may carry an override key, which is tried first and skips that formatting, so
 * an override text is returned with its placeholders unfilled.
 */
#include "game/content/missions/MissionTableData.h"

#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/missions/GameTable_Mission.h"

std::string IMissionTableData::GetDescription(const MissionTableData_MissionList& pListData) const {
  const std::string pattern = Qv::QvLocaleTable::GetLocalstring(pListData.scriptid);
  // GetTarget() is virtual, so {0} is the target of the concrete goal: a daily mission with
  // activityValue 5 puts 5 there.
  return Qv::UIUtils::Format(pattern, GetTarget(), pListData.scriptArgument);
}

std::string MissionTableData_Achievement::GetDescription(const MissionTableData_Achievement& pAchievement) const {
  if (!pAchievement.scriptIdOverride.empty()) return Qv::QvLocaleTable::GetLocalstring(pAchievement.scriptIdOverride);
  const auto listData = GameTable_Mission::Instance()->FindMissionData(pAchievement.missionID);
  // This calls the inherited overload on the current object, so the target comes from `this` while
  // the mission type came from the argument. An unknown type gives an empty text.
  return listData ? GetDescription(*listData) : std::string();
}

std::string MissionTableData_Quest::GetDescription(const MissionTableData_MissionList& pListData) const {
  if (!scriptIdOverride.empty()) return Qv::QvLocaleTable::GetLocalstring(scriptIdOverride);
  return IMissionTableData::GetDescription(pListData);
}

eMissionCategory::e MissionTableData_BattlePass::GetCategory() const {
  switch (passMissionType) {
    case eBattlePassMissiontype::DAILY: return eMissionCategory::BATTLEPASSDAY;
    case eBattlePassMissiontype::WEEKLY: return eMissionCategory::BATTLEPASSWEEK;
    case eBattlePassMissiontype::SEASON: return eMissionCategory::BATTLEPASSSEOSON;
    // An unset type, Max, also ends here, so callers must expect MAX as an answer.
    default: return eMissionCategory::MAX;
  }
}
