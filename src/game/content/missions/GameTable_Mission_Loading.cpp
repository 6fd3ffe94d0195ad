/*
 * Fills the tables of GameTable_Mission from their sheets. Initialize reads the list of mission
 * types first, because the goals that follow must name a type from it, and then runs one loader
 * per group of goals. AddGoal does the part that goals share, adding the row and setting its
 * mission type, and each loader fills in the remaining fields through the pointer it gets back.
 */
#include "game/content/ContentCells.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"

namespace {

// Holding list ids to names of eMissionType values is what lets FindMissionData look a type up by
// its enum value.
bool IsMissionType(const std::string& id) { return Enums::Parse<eMissionType::e>(id).has_value(); }
// Stricter than IsMissionType: the type must also have a row in the mission list.
bool IsListedMission(const std::string& id) { return GameTable_Mission::Instance()->FindMissionData(id) != nullptr; }
// The two tables refer to each other: missions name their pass level here, and
// GameTable_BattlePass collects its missions from this table.
bool IsPassLevel(const std::string& id) {
  return GameTable_BattlePass::Instance()->GetPassDataWithTid(id, false) != nullptr;
}

template <class Goal>
Ptr<Goal> AddGoal(Qv::QvTableKeyFastHash<Goal>& goals, const SheetRow& row) {
  Ptr<Goal> goal = AddRow(goals, row);
  // A cell that names no mission type leaves the goal at Max. The row stays in the table all the
  // same.
  goal->missionID =
      Enums::Parse<eMissionType::e>(row.Id("MissionID", IsListedMission), true).value_or(eMissionType::Max);
  return goal;
}

void ReadActivities(std::string_view key, Qv::QvTableKeyFastHash<MissionTableData_Activity>& activities) {
  for (const SheetRow& row : Cells::RowsOfFirstSheet(key)) {
    const auto activity = AddRow(activities, row);
    activity->activityValue = row.Int("ActivityValue");
    activity->randomboxID = row.Id("randomboxID", Cells::IsBox);
  }
}

// The period comes from the caller, since each period has a sheet of its own, and not from a cell.
void ReadPassMissions(std::string_view key, eBattlePassMissiontype::e period,
                      Qv::QvTableKeyFastHash<MissionTableData_BattlePass>& missions) {
  for (const SheetRow& row : Cells::RowsOfFirstSheet(key)) {
    const auto mission = AddGoal(missions, row);
    mission->passMissionType = period;
    // Names a single level of a pass, not the whole chain. GameTable_BattlePass compares it with
    // the level's id when it hands out missions.
    mission->battlePassTid = row.Id("BattlePassTid", IsPassLevel);
    mission->targetValue = row.Int("TargetValue");
    mission->missionName = row.TextKey("MissionName");
    mission->activePoint = row.Int("ActivityPoint");
  }
}

}  // namespace

void GameTable_Mission::Initialize() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("mission_MissionList")) {
    const auto type = New<MissionTableData_MissionList>(row.Id("Tid", IsMissionType));
    type->missionCategory = row.Enum("MissionCategory", eMissionCategoryType::Max);
    // Only a 1 counts as true; any other number reads as false.
    type->isCumulative = row.Int("IsCumulative") == 1;
    type->scriptid = row.TextKey("scriptid");
    type->scriptArgument = row.Text("scriptArgument");
    type->locationType = row.Enum("LocationType", eMissionLocationType::Max);
    type->achieveReqCount = row.Int("AchievMaxCount");
    _tableMissionListData.Add(type->TId(), type);
  }
  // These come after the mission list is complete, since IsListedMission searches it.
  LoadAchievements();
  LoadRepeatingMissions();
  LoadQuests();
  LoadPassMissions();
}

// Rows that share a mission tid are the steps of one ladder. Their order in the sheet is the order
// in which they are claimed, because lookups count rows and compare no targets.
void GameTable_Mission::LoadAchievements() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("mission_Achievement")) {
    const auto step = AddGoal(_tableAchievementData, row);
    step->targetValue = row.Int("TargetValue");
    step->randomboxID = row.Id("randomboxID", Cells::IsBox);
    step->achievementName = row.TextKey("AchievementName");
    step->scriptIdOverride = row.TextKey("scriptIdOverride");
    step->isFieldBuff = row.Bool("fieldBuff");
    // The set holds a mission tid once, however many steps its ladder has, and one flagged step is
    // enough to enter it. GetFieldGuideBuff uses it to pick the totals that count.
    if (step->isFieldBuff) _fieldGuideMissions.emplace(step->GetMissionTid());
  }
}

void GameTable_Mission::LoadRepeatingMissions() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("mission_Daily")) {
    const auto mission = AddGoal(_tableDailyData, row);
    // Daily rows fill activityValue where the weekly rows below fill targetValue.
    mission->activityValue = row.Int("ActivityValue");
    mission->dailyMissionName = row.TextKey("DailyMissionName");
    mission->randomboxID = row.Id("randomboxID", Cells::IsBox);
    mission->dailyActivityPoint = row.Int("dailyActivityPoint");
  }
  ReadActivities("mission_DailyActivity", _tableDailyActivityData);

  for (const SheetRow& row : Cells::RowsOfFirstSheet("mission_Weekly")) {
    const auto mission = AddGoal(_tableWeeklyData, row);
    mission->targetValue = row.Int("TargetValue");
    mission->weeklyMissionName = row.TextKey("WeeklyMissionName");
    mission->randomboxID = row.Id("randomboxID", Cells::IsBox);
    mission->weeklyActivityPoint = row.Int("weeklyActivityPoint");
  }
  ReadActivities("mission_WeeklyActivity", _tableWeeklyActivityData);
}

void GameTable_Mission::LoadQuests() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("mission_QuestEpisode")) {
    const auto episode = AddRow(_tableQuestEpisodeData, row);
    episode->questNum = row.Int("questNum");
    episode->scriptid = row.TextKey("scriptid");
    episode->randomboxID = row.Id("randomboxID", Cells::IsBox);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("mission_Quest")) {
    const auto quest = AddGoal(_tableQuestData, row);
    // FindQuestData searches this text for the episode's three-digit number, so a group without it
    // belongs to no episode.
    quest->questGroup = row.Text("QuestGroup");
    // Orders the quests within an episode. QuestDataCount relies on the numbering starting at 1.
    quest->questIndex = row.Int("QuestIndex");
    quest->targetValue = row.Int("TargetValue");
    quest->qusetName = row.TextKey("QusetName");
    quest->scriptIdOverride = row.TextKey("scriptIdOverride");
  }
}

// Each period keeps its own table, so a lookup for one period cannot return a mission of another.
void GameTable_Mission::LoadPassMissions() {
  ReadPassMissions("missionBattlePassDaily", eBattlePassMissiontype::DAILY, _battlePassDailyData);
  ReadPassMissions("missionBattlePassWeekly", eBattlePassMissiontype::WEEKLY, _battlePassWeeklyData);
  ReadPassMissions("missionBattlePassSeason", eBattlePassMissiontype::SEASON, _battlePassSeasonData);
}
