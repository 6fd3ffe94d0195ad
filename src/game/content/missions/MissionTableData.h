#pragma once

#include <string>

#include "game/definitions/enums/MissionEnums.h"
#include "game/definitions/enums/eMissionType.h"
#include "game/definitions/loading/GameTableData.h"

/// How one type of mission is described and where its shortcut leads. Its id is the name of the type.
class MissionTableData_MissionList : public GameTableData {
 public:
  using GameTableData::GameTableData;

  eMissionCategoryType::e missionCategory = eMissionCategoryType::Max;
  bool isCumulative = false;
  /// The key of a text in which {0} is the count to reach and {1} is `scriptArgument`.
  std::string scriptid;
  std::string scriptArgument;
  eMissionLocationType::e locationType = eMissionLocationType::Max;
  int achieveReqCount = 0;
};

/// A goal that counts one type of mission up to a target.
class IMissionTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  virtual const std::string& GetNameTid() const = 0;
  virtual std::string GetDescription(const MissionTableData_MissionList& pListData) const;
  virtual eMissionCategory::e GetCategory() const = 0;
  eMissionType::e GetMissionType() const { return missionID; }
  /// The id under which the player's progress is kept.
  std::string_view GetMissionTid() const { return Enums::Name(missionID); }
  virtual std::string BattlePassTid() const { return {}; }
  /// The count to reach.
  virtual int GetTarget() const = 0;

  eMissionType::e missionID = eMissionType::Max;
};

/// One step of a ladder; the rows of one mission type are its steps, in order.
class MissionTableData_Achievement : public IMissionTableData {
 public:
  using IMissionTableData::GetDescription;
  using IMissionTableData::IMissionTableData;

  const std::string& GetNameTid() const override { return achievementName; }
  eMissionCategory::e GetCategory() const override { return eMissionCategory::ACHIEVEMENT; }
  int GetTarget() const override { return targetValue; }
  /// The other step's own text if it has one; otherwise its type's text with this step's target.
  std::string GetDescription(const MissionTableData_Achievement& pAchievement) const;

  int targetValue = 0;
  std::string randomboxID;
  std::string achievementName;
  std::string scriptIdOverride;
  /// Claiming it raises a character's level in the field guide.
  bool isFieldBuff = false;
};

class MissionTableData_Daily : public IMissionTableData {
 public:
  using IMissionTableData::IMissionTableData;

  const std::string& GetNameTid() const override { return dailyMissionName; }
  eMissionCategory::e GetCategory() const override { return eMissionCategory::DAILY; }
  int GetTarget() const override { return activityValue; }

  int activityValue = 0;
  std::string dailyMissionName;
  std::string randomboxID;
  int dailyActivityPoint = 0;
};

class MissionTableData_Weekly : public IMissionTableData {
 public:
  using IMissionTableData::IMissionTableData;

  const std::string& GetNameTid() const override { return weeklyMissionName; }
  eMissionCategory::e GetCategory() const override { return eMissionCategory::WEEKLY; }
  int GetTarget() const override { return targetValue; }

  int targetValue = 0;
  std::string weeklyMissionName;
  std::string randomboxID;
  int weeklyActivityPoint = 0;
};

/// A reward for gathering so many activity points in a day or a week.
class MissionTableData_Activity : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int activityValue = 0;
  std::string randomboxID;
};
using MissionTableData_DailyActivity = MissionTableData_Activity;
using MissionTableData_WeeklyActivity = MissionTableData_Activity;

/// One episode of the main quest. Its id holds its number, from 1, in three digits.
class MissionTableData_QuestEpisode : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int questNum = 0;
  std::string scriptid;
  std::string randomboxID;
};

class MissionTableData_Quest : public IMissionTableData {
 public:
  using IMissionTableData::IMissionTableData;

  const std::string& GetNameTid() const override { return qusetName; }
  std::string GetDescription(const MissionTableData_MissionList& pListData) const override;
  eMissionCategory::e GetCategory() const override { return eMissionCategory::QUEST; }
  int GetTarget() const override { return targetValue; }

  std::string questGroup;
  /// Its place in the episode, from 1.
  int questIndex = 0;
  int targetValue = 0;
  std::string qusetName;
  std::string scriptIdOverride;
};

class MissionTableData_BattlePass : public IMissionTableData {
 public:
  using IMissionTableData::IMissionTableData;

  const std::string& GetNameTid() const override { return missionName; }
  eMissionCategory::e GetCategory() const override;
  std::string BattlePassTid() const override { return battlePassTid; }
  int GetTarget() const override { return targetValue; }

  /// The level of the pass that it belongs to.
  std::string battlePassTid;
  eBattlePassMissiontype::e passMissionType = eBattlePassMissiontype::Max;
  int targetValue = 0;
  std::string missionName;
  int activePoint = 0;
};
