#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/content/PlayerProgress.h"
#include "game/content/missions/MissionTableData.h"
#include "net/ServerClock.h"

class BattlePassData;
class IconTableData;

/// One step of a pass level, with a box on the free track and one on the paid track.
class BattlePassRewardData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int GetPassPoint(const PlayerProgress& player = PlayerProgress::Mine()) const;

  std::string desc;
  eBattlePassRewardConditionType::e rewardCondition = eBattlePassRewardConditionType::Max;
  /// The progress that unlocks the step.
  int rewardConditionVal = 0;
  WeakPtr<BattlePassRewardData> prevReward;
  WeakPtr<BattlePassRewardData> nextReward;
  std::string freeReward;
  std::string cashReward;
  WeakPtr<BattlePassData> battlePassData;
};

/// One level of a battle pass. A pass is a chain of levels; its first level carries the dates and the player's state.
class BattlePassData : public GameTableData, public std::enable_shared_from_this<BattlePassData> {
 public:
  using GameTableData::GameTableData;
  using Missions = std::vector<Ptr<MissionTableData_BattlePass>>;

  Ptr<BattlePassData> FirstBattlePass();
  std::span<const Ptr<MissionTableData_BattlePass>> GetMissions(eBattlePassMissiontype::e missionType) const;
  /// What the level measures progress in; `Max` without rewards.
  eBattlePassRewardConditionType::e RewardType() const;
  /// Whether the pass runs. Ask its first level.
  bool ProgressDate(const ServerClock& clock = ServerClock::Current()) const;

  /// The player's record under this very level's id, if any.
  Ptr<ServerData_BattlePassData> BattlePassServerData(const PlayerProgress& player = PlayerProgress::Mine()) const;
  int progressLevel(const PlayerProgress& player = PlayerProgress::Mine()) const;
  int freeClearNum(const PlayerProgress& player = PlayerProgress::Mine()) const;
  int cashClearNum(const PlayerProgress& player = PlayerProgress::Mine()) const;
  bool isPurchaseCash(const PlayerProgress& player = PlayerProgress::Mine()) const;
  /// The level that the player is on, from this one onwards.
  Ptr<BattlePassData> ProgressLevelPass(const PlayerProgress& player = PlayerProgress::Mine());
  bool IsAllClear(const PlayerProgress& player = PlayerProgress::Mine()) const;
  /// The account level, the chapters finished or the points earned, as `RewardType` says.
  int myPassPoint(const PlayerProgress& player = PlayerProgress::Mine()) const;
  /// The steps on either side of the player's progress. Both are null once every step is reached.
  Ptr<BattlePassRewardData> PrevReward(const PlayerProgress& player = PlayerProgress::Mine()) const;
  Ptr<BattlePassRewardData> NextReward(const PlayerProgress& player = PlayerProgress::Mine()) const;

  std::string desc;
  eBattlePassConditionType::e conditionType = eBattlePassConditionType::Max;
  int conditionVal = 0;
  /// In the tables' standard time zone.
  DateTime startdate;
  DateTime enddate;
  std::string bannerImage;
  Ptr<IconTableData> eventImage;
  Ptr<IconTableData> titleImage;
  std::string eventNameTid;
  std::string eventDescTid;
  std::string nextLevelTid;
  std::string prevLevelTid;
  eCostType::e passLevelUpCostType = eCostType::Max;
  int passLevelUpCost = 0;
  eCostType::e cashPurchaseCostType = eCostType::Max;
  int cashPurchaseCost = 0;
  std::vector<std::string> missionIds;
  /// Its place in the chain, from 0.
  int progressIdx = 0;
  Ptr<BattlePassData> nextPassData;
  WeakPtr<BattlePassData> prevPassData;
  std::vector<Ptr<BattlePassRewardData>> rewardList;
  Missions dailyMission;
  Missions weeklyMission;
  Missions seasonMission;

 private:
  const BattlePassData& First() const;
  int StateValue(int ServerData_BattlePassData::*value, const PlayerProgress& player) const;
};
