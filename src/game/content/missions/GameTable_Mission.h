#pragma once

#include <map>
#include <set>
#include <span>

#include "base/OrderedMap.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/content/PlayerProgress.h"
#include "game/content/missions/MissionTableData.h"
#include "game/definitions/enums/StatEnums.h"

struct ServerData_FieldGuideBuff;

/// Every counted goal. A "mission tid" is the name of a mission type; a row that is not there is null, without a log.
class GameTable_Mission : public Qv::Singleton<GameTable_Mission> {
 public:
  template <class Row>
  using List = std::vector<Ptr<Row>>;
  using MissionTotals = std::span<const Ptr<ServerData_MissionData_RewardTypeINT>>;
  using StatTotals = std::map<eActorStatParam::e, float>;

  Ptr<MissionTableData_MissionList> FindMissionData(std::string_view szTID) const;
  Ptr<MissionTableData_MissionList> FindMissionData(eMissionType::e eType) const;

  // Daily and weekly missions

  const List<MissionTableData_Daily>& GetDailyData() const { return _tableDailyData.Values(); }
  const List<MissionTableData_Weekly>& GetWeeklyData() const { return _tableWeeklyData.Values(); }
  Ptr<MissionTableData_Daily> GetDailyData(std::string_view szTid, bool bIsMissionTid) const;
  Ptr<MissionTableData_Weekly> GetWeeklyData(std::string_view szTid, bool bIsMissionTid) const;
  const List<MissionTableData_Activity>& GetDailyActivityData() const { return _tableDailyActivityData.Values(); }
  const List<MissionTableData_Activity>& GetWeeklyActivityData() const { return _tableWeeklyActivityData.Values(); }
  Ptr<MissionTableData_Activity> GetDailyActivityData(std::string_view szTid) const;
  Ptr<MissionTableData_Activity> GetWeeklyActivityData(std::string_view szTid) const;

  // Achievements

  const Qv::QvTableKeyFastHash<MissionTableData_Achievement>& TableAchievementData() const {
    return _tableAchievementData;
  }
  Ptr<MissionTableData_Achievement> GetAchievementData(std::string_view szTid) const;
  /// The step to claim after `iReward` steps have been.
  Ptr<MissionTableData_Achievement> GetAchievementData(std::string_view szMissionTid, int iReward) const;
  Ptr<MissionTableData_Achievement> GetFirstAchievementDataByMissionTid(std::string_view szMissionTid) const;
  /// The ladders, by mission tid, of the field guide or of everything else.
  OrderedMap<std::string, List<MissionTableData_Achievement>> GetAchievementLadders(bool fieldBuff) const;

  // These hold while the player has begun the goal and not yet reached it.
  static bool IsClearDaily(const MissionTableData_Daily& row, const PlayerProgress& player = PlayerProgress::Mine());
  static bool IsClearWeekly(const MissionTableData_Weekly& row, const PlayerProgress& player = PlayerProgress::Mine());
  static bool IsClearAchievement(const MissionTableData_Achievement& row,
                                 const PlayerProgress& player = PlayerProgress::Mine());

  // The main quest, whose episodes count from 0

  Ptr<MissionTableData_Quest> GetQuestData(std::string_view szTid, bool bIsMissionTid) const;
  List<MissionTableData_Quest> FindQuestData(int iEpisode) const;
  Ptr<MissionTableData_QuestEpisode> FindQuestEpisodeData(int iEpisode) const;
  /// The number of episodes.
  int QuestDataCount() const;

  // Missions of battle passes

  const List<MissionTableData_BattlePass>& GetBattlePassDailyData() const { return _battlePassDailyData.Values(); }
  const List<MissionTableData_BattlePass>& GetBattlePassWeeklyData() const { return _battlePassWeeklyData.Values(); }
  const List<MissionTableData_BattlePass>& GetBattlePassSeasonData() const { return _battlePassSeasonData.Values(); }
  Ptr<MissionTableData_BattlePass> GetBattlePassDailyData(std::string_view battlePassTid,
                                                          std::string_view szMissionTid) const;
  Ptr<MissionTableData_BattlePass> GetBattlePassWeeklyData(std::string_view battlePassTid,
                                                           std::string_view szMissionTid) const;
  Ptr<MissionTableData_BattlePass> GetBattlePassSeasonData(std::string_view battlePassTid,
                                                           std::string_view szMissionTid) const;
  Ptr<MissionTableData_BattlePass> GetBattlePassSeasonData(std::string_view szMissionTid, int iReward) const;

  // The field guide: each claimed step of a character's ladder adds that level's bonus to the whole collection.

  Ptr<ServerData_FieldGuideBuff> GetFieldGuideBuff(MissionTotals vTotal) const;
  static StatTotals GetFieldGuideBuffStat_Total(const ServerData_FieldGuideBuff& fieldGuide);
  StatTotals GetFieldGuideBuffStat_Total(MissionTotals vTotal) const;

 protected:
  void Initialize() override;

 private:
  void LoadAchievements();
  void LoadRepeatingMissions();
  void LoadQuests();
  void LoadPassMissions();

  Qv::QvTableKeyFastHash<MissionTableData_MissionList> _tableMissionListData;
  Qv::QvTableKeyFastHash<MissionTableData_Achievement> _tableAchievementData;
  Qv::QvTableKeyFastHash<MissionTableData_Daily> _tableDailyData;
  Qv::QvTableKeyFastHash<MissionTableData_Activity> _tableDailyActivityData;
  Qv::QvTableKeyFastHash<MissionTableData_Weekly> _tableWeeklyData;
  Qv::QvTableKeyFastHash<MissionTableData_Activity> _tableWeeklyActivityData;
  Qv::QvTableKeyFastHash<MissionTableData_QuestEpisode> _tableQuestEpisodeData;
  Qv::QvTableKeyFastHash<MissionTableData_Quest> _tableQuestData;
  Qv::QvTableKeyFastHash<MissionTableData_BattlePass> _battlePassDailyData;
  Qv::QvTableKeyFastHash<MissionTableData_BattlePass> _battlePassWeeklyData;
  Qv::QvTableKeyFastHash<MissionTableData_BattlePass> _battlePassSeasonData;
  /// The mission tids of the field guide's ladders.
  std::set<std::string, std::less<>> _fieldGuideMissions;
};
