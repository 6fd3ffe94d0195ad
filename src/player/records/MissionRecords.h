#pragma once

#include "game/definitions/enums/MissionEnums.h"
#include "player/records/IServerData.h"

/// Progress of an achievement or a quest. `aid` is the name of its mission type.
struct ServerData_MissionData_RewardTypeINT : IServerData<ServerData_MissionData_RewardTypeINT> {
  std::string aid;
  int64_t progress = 0;
  /// The number of steps whose reward was taken.
  int rewarded = 0;
  void Describe(Fields& f);
};

/// Progress of a daily, weekly or battle-pass mission.
struct ServerData_MissionData_RewardTypeBOOL : IServerData<ServerData_MissionData_RewardTypeBOOL> {
  std::string aid;
  int progress = 0;
  bool rewarded = false;
  void Describe(Fields& f);
};

struct ServerData_MissionAndQuest_MainQuest : IServerData<ServerData_MissionAndQuest_MainQuest> {
  int questNum = 0;
  Records<ServerData_MissionData_RewardTypeINT> missions;
  void Describe(Fields& f);
};

struct ServerData_MissionAndQuest_Daily : IServerData<ServerData_MissionAndQuest_Daily> {
  int dailyActivityRewardedPoint = 0;
  Records<ServerData_MissionData_RewardTypeBOOL> missions;
  void Describe(Fields& f);
};

struct ServerData_MissionAndQuest_Weekly : IServerData<ServerData_MissionAndQuest_Weekly> {
  int weeklyActivityRewardedPoiont = 0;
  Records<ServerData_MissionData_RewardTypeBOOL> missions;
  void Describe(Fields& f);
};

struct ServerData_BattlePassMission : IServerData<ServerData_BattlePassMission> {
  std::string battlePassTid;
  Records<ServerData_MissionData_RewardTypeBOOL> daily;
  Records<ServerData_MissionData_RewardTypeBOOL> weekly;
  Records<ServerData_MissionData_RewardTypeBOOL> season;
  void Describe(Fields& f);
};

/// All of a player's mission progress. `total` holds achievements and the character book.
struct ServerData_MissionAndQuest : IServerData<ServerData_MissionAndQuest> {
  Records<ServerData_MissionData_RewardTypeINT> total;
  Ptr<ServerData_MissionAndQuest_MainQuest> mainQuest;
  Ptr<ServerData_MissionAndQuest_Daily> daily;
  Ptr<ServerData_MissionAndQuest_Weekly> weekly;
  Records<ServerData_BattlePassMission> battlePassMission;
  void Describe(Fields& f);
};

/// The entries whose progress one call changed.
struct ServerData_MissionAchieved : IServerData<ServerData_MissionAchieved> {
  Records<ServerData_MissionData_RewardTypeINT> total;
  Records<ServerData_MissionData_RewardTypeINT> mainQuest;
  Records<ServerData_MissionData_RewardTypeBOOL> daily;
  Records<ServerData_MissionData_RewardTypeBOOL> weekly;
  Records<ServerData_BattlePassMission> battlePassMission;
  void Describe(Fields& f);
};

struct ServerData_BattlePassData : IServerData<ServerData_BattlePassData> {
  std::string tid;
  int passPoint = 0;
  int progressLevel = 0;
  bool isPurchaseCash = false;
  /// Rewards taken on the free track and on the paid one.
  int freeClearNum = 0;
  int cashClearNum = 0;
  void Describe(Fields& f);
};

/// A count reported by a battle or a reply. `id` names an `eMissionIngameData` member or a mission.
struct ServerData_QuestProgress : IServerData<ServerData_QuestProgress> {
  OptionalText id;
  int count = 0;
  void Describe(Fields& f);

  ServerData_QuestProgress() = default;
  ServerData_QuestProgress(std::string szID, int nCount) : id(std::move(szID)), count(nCount) {}
  ServerData_QuestProgress(eMissionIngameData::e eData, int nCount) : id(Enums::Name(eData)), count(nCount) {}
};
