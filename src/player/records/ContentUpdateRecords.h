/*
 * Holds the notices that a reply carries about daily and other periodic changes. One top record
 * gathers them as nullable pointers and lists, so a reader tests for presence before looking at
 * the content. Several notices are one flag type under different aliases, so the compiler does not
 * stop one from being assigned to another.
 */
#pragma once

#include "player/records/StoreRecords.h"

struct ServerData_Attendance : IServerData<ServerData_Attendance> {
  std::string attendId;
  int setId = 0;
  int cnt = 0;
  bool newAttend = false;
  void Describe(Fields& f);
};

struct ServerData_MissionChanged : IServerData<ServerData_MissionChanged> {
  bool resetMissions = false;
  void Describe(Fields& f);
};

/// Says that some counter has rolled over.
struct ServerData_RechargeChanged : IServerData<ServerData_RechargeChanged> {
  // The flag starts as false, so a newly made record reports no reset until this is set.
  bool reset = false;
  void Describe(Fields& f);
};
using ServerData_ContentHuntChanged = ServerData_RechargeChanged;
using ServerData_ContentDailyChanged = ServerData_RechargeChanged;
using ServerData_ContentArenaChanged = ServerData_RechargeChanged;
using ServerData_StageSweepChanged = ServerData_RechargeChanged;
using ServerData_PurchaseResetGacha = ServerData_RechargeChanged;
using ServerData_EventDateChanged = ServerData_RechargeChanged;

struct ServerData_PvPRankInfo : IServerData<ServerData_PvPRankInfo> {
  OptionalText rankID;
  // Stays -1 until a rank is filled in, which keeps it apart from a rank of 0.
  int rank = -1;
  void Describe(Fields& f);
};

struct ServerData_PvPRankReward : IServerData<ServerData_PvPRankReward> {
  Records<ServerData_PvPRankInfo> ranks;
  void Describe(Fields& f);
};

/// What rolled over on the server since the last reply. An absent member means no change of that kind.
struct ServerData_ContentUpdateByDate : IServerData<ServerData_ContentUpdateByDate> {
  Records<ServerData_Attendance> attendances;
  Ptr<ServerData_MissionChanged> dailyMissionChanged;
  Ptr<ServerData_MissionChanged> weeklyMissionChanged;
  Ptr<ServerData_ContentHuntChanged> challengeDungeonChanged;
  Ptr<ServerData_ContentDailyChanged> weeklyDungeonChanged;
  Ptr<ServerData_ContentArenaChanged> arenaDungeonChanged;
  Ptr<ServerData_StageSweepChanged> skipStageChanged;
  // Carries ranks instead of a flag, and its own list may be absent in turn.
  Ptr<ServerData_PvPRankReward> pvpRankReward;
  Ptr<ServerData_PurchaseResetGacha> freeGacha;
  Ptr<ServerData_Purchase> monthlySubscribeRewardedDay;
  Ptr<ServerData_EventDateChanged> eventDateChanged;
  Ptr<ServerData_RechargeChanged> raidRewardCountChanged;
  Ptr<ServerData_RechargeChanged> foodRechargeCountChanged;
  void Describe(Fields& f);
};
