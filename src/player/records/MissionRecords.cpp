/*
 * Lists the JSON members of mission, quest and battle-pass progress; copies follow the same lists
 * to duplicate the nested mission records.
 */
#include "player/records/MissionRecords.h"

void ServerData_MissionData_RewardTypeINT::Describe(Fields& f) { FIELDS(f, aid, progress, rewarded); }

void ServerData_MissionData_RewardTypeBOOL::Describe(Fields& f) { FIELDS(f, aid, progress, rewarded); }

void ServerData_MissionAndQuest_MainQuest::Describe(Fields& f) { FIELDS(f, questNum, missions); }

void ServerData_MissionAndQuest_Daily::Describe(Fields& f) { FIELDS(f, dailyActivityRewardedPoint, missions); }

// The member name doubles as the JSON key, so respelling it would change the key.
void ServerData_MissionAndQuest_Weekly::Describe(Fields& f) { FIELDS(f, weeklyActivityRewardedPoiont, missions); }

void ServerData_BattlePassMission::Describe(Fields& f) { FIELDS(f, battlePassTid, daily, weekly, season); }

void ServerData_MissionAndQuest::Describe(Fields& f) { FIELDS(f, total, mainQuest, daily, weekly, battlePassMission); }

// The keys match those of the full progress record, but here the quest, daily and weekly entries
// are plain lists.
void ServerData_MissionAchieved::Describe(Fields& f) { FIELDS(f, total, mainQuest, daily, weekly, battlePassMission); }

void ServerData_BattlePassData::Describe(Fields& f) {
  FIELDS(f, tid, passPoint, progressLevel, isPurchaseCash, freeClearNum, cashClearNum);
}

void ServerData_QuestProgress::Describe(Fields& f) {
  FIELDS(f, count);
  OPTIONAL_FIELDS(f, id);
}
