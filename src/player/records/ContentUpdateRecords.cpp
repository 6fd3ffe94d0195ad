/*
 * Lists the members of each rollover record, which decides what is read from and written to JSON
 * and which nested records a copy duplicates.
 */
#include "player/records/ContentUpdateRecords.h"

void ServerData_Attendance::Describe(Fields& f) { FIELDS(f, attendId, setId, cnt, newAttend); }

void ServerData_MissionChanged::Describe(Fields& f) { FIELDS(f, resetMissions); }

void ServerData_RechargeChanged::Describe(Fields& f) { FIELDS(f, reset); }

void ServerData_PvPRankInfo::Describe(Fields& f) {
  FIELDS(f, rank);
  OPTIONAL_FIELDS(f, rankID);
}

void ServerData_PvPRankReward::Describe(Fields& f) { FIELDS(f, ranks); }

void ServerData_ContentUpdateByDate::Describe(Fields& f) {
  // A pointer member left out of this list would stay shared between a record and its copy.
  FIELDS(f, attendances, dailyMissionChanged, weeklyMissionChanged, challengeDungeonChanged, weeklyDungeonChanged,
         arenaDungeonChanged, skipStageChanged, pvpRankReward, freeGacha, monthlySubscribeRewardedDay, eventDateChanged,
         raidRewardCountChanged, foodRechargeCountChanged);
}
