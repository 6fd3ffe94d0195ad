/*
 * Builds the levels of the battle passes from two sheets and links them into chains. Initialize
 * reads a level per row, gathers the reward steps whose ids extend the level's id and collects its
 * missions from GameTable_Mission. Only then does LinkLevels turn the previous and next ids into
 * pointers, because a level names a next one that stands further down the sheet. A level that
 * breaks the order is logged and gets no links of its own, but stays in the list and can still be
 * found by id.
 */
#include "game/content/missions/GameTable_BattlePass.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/content/ContentCells.h"
#include "game/content/missions/GameTable_Mission.h"

namespace {

/// A reward's id is that of its level followed by at most this many characters.
constexpr size_t kLongestRewardSuffix = 5;

// Passes false so that the lookup does not log a miss itself.
bool IsPassLevel(const std::string& id) {
  return GameTable_BattlePass::Instance()->GetPassDataWithTid(id, false) != nullptr;
}

Ptr<BattlePassData> ReadLevel(const SheetRow& row) {
  auto level = New<BattlePassData>(row.Tid());
  level->desc = row.Text("Desc");
  level->conditionType = row.Enum("Condition", eBattlePassConditionType::Max);
  level->conditionVal = row.Int("Condition_Value");
  level->eventImage = row.Icon("EventImage");
  level->titleImage = row.Icon("TitleImage");
  level->eventNameTid = row.TextKey("EventNameTid");
  level->eventDescTid = row.TextKey("EventDescTid");
  level->nextLevelTid = row.Id("NextLevelTid", IsPassLevel);
  level->prevLevelTid = row.Id("PrevLevelTid", IsPassLevel);
  level->cashPurchaseCostType = row.Enum("CashPurchaseCostType", eCostType::Max);
  level->cashPurchaseCost = row.Int("CashPurchaseCost");
  level->missionIds = Strings::Split(row.Text("MissionIds"), ',');
  // The last level has nothing to move up to, so its level-up cost keeps the defaults, Max and 0.
  if (!level->nextLevelTid.empty()) {
    level->passLevelUpCostType = row.Enum("PassLevelUpCostType", eCostType::Max);
    level->passLevelUpCost = row.Int("PassLevelUpCost");
  }
  // Dates and banner are read for the first level of a time-limited pass alone. Later levels keep
  // default dates, so ProgressDate means nothing when asked of them.
  if (level->conditionType == eBattlePassConditionType::TimeLimit && level->prevLevelTid.empty()) {
    level->startdate = Cells::Date(row, "StartTime");
    level->enddate = Cells::Date(row, "EndTime");
    level->bannerImage = row.Id("BannerImage", Cells::IsTranslatedIcon);
  }
  return level;
}

void ReadRewards(const Ptr<BattlePassData>& level, const std::vector<SheetRow>& rows) {
  for (const SheetRow& row : rows) {
    const std::string tid = row.Tid();
    // A level "PassA" takes the reward "PassA_12", with 3 characters more, and refuses
    // "PassA_Extra", with 6 more.
    if (!tid.starts_with(level->TId()) || tid.size() > level->TId().size() + kLongestRewardSuffix) continue;

    const auto step = New<BattlePassRewardData>(tid);
    step->desc = row.Text("Desc");
    step->rewardCondition = row.Enum("Reward_Condition", eBattlePassRewardConditionType::Max);
    step->rewardConditionVal = row.Int("Reward_Condition_Value");
    step->freeReward = row.Id("Free_Reward", Cells::IsBox);
    step->cashReward = row.Id("Cash_Reward", Cells::IsBox);
    // The level owns its steps, while the links back to it and between steps are weak, so no
    // ownership cycle forms.
    step->battlePassData = level;
    // Steps are chained in sheet order, which is the order that BattlePassData::NextReward
    // searches.
    if (!level->rewardList.empty()) {
      step->prevReward = level->rewardList.back();
      level->rewardList.back()->nextReward = step;
    }
    level->rewardList.push_back(step);
  }
}

void CollectMissions(BattlePassData& level) {
  const auto missions = GameTable_Mission::Instance();
  const auto isOwn = [&](const MissionTableData_BattlePass& mission) { return mission.battlePassTid == level.TId(); };
  level.dailyMission = FindRows(missions->GetBattlePassDailyData(), isOwn);
  level.weeklyMission = FindRows(missions->GetBattlePassWeeklyData(), isOwn);
  level.seasonMission = FindRows(missions->GetBattlePassSeasonData(), isOwn);
}

}  // namespace

void GameTable_BattlePass::Initialize() {
  const std::vector<SheetRow> rewardRows = Sheet::AllRows("passReward");
  for (const SheetRow& row : Sheet::Rows("passList")) {
    // The first row with an id wins. A repeated one is rejected before its rewards and missions
    // are gathered.
    if (GetPassDataWithTid(row.Tid(), false)) {
      row.Reject("Tid", "unique");
      continue;
    }
    const Ptr<BattlePassData> level = _battlePassData.emplace_back(ReadLevel(row));
    ReadRewards(level, rewardRows);
    CollectMissions(*level);
  }
  LinkLevels();
}

// Links run with the order of the sheet only, so no chain can loop.
void GameTable_BattlePass::LinkLevels() {
  std::set<const BattlePassData*> reached;
  for (const Ptr<BattlePassData>& level : _battlePassData) {
    const auto previous = level->prevLevelTid.empty() ? nullptr : GetPassDataWithTid(level->prevLevelTid);
    const auto next = level->nextLevelTid.empty() ? nullptr : GetPassDataWithTid(level->nextLevelTid);
    const bool previousFits = !previous || reached.contains(previous.Get());
    // Added before the next level is tested, so that a level naming itself as its next is caught
    // too.
    reached.insert(level.Get());
    // If B stands above A in a chain from A to B, B fails because A is not yet reached, and A then
    // fails because B already is. Neither is linked, and A is not listed as a first level. A null
    // next is never in the set, so the end of a chain passes.
    if (!previousFits || reached.contains(next.Get())) {
      TableLog::Error(Format("[GameTable_BattlePass] {0} is not listed in the order of its chain", level->TId()));
      continue;
    }

    level->prevPassData = previous;
    level->nextPassData = next;
    // The next level's own turn is still to come, so the count carries forward: 0, 1, 2.
    if (next) next->progressIdx = level->progressIdx + 1;
    // Tests the id and not the pointer: a level whose previous id is given but not found has no
    // previous level, yet is not listed as the start of a pass.
    if (level->prevLevelTid.empty()) _firstBattlePassData.push_back(level);
  }
}

Ptr<BattlePassData> GameTable_BattlePass::GetPassDataWithTid(std::string_view tid, bool bShowError) const {
  Ptr<BattlePassData> level = FindByExactTid(_battlePassData, tid);
  if (!level && bShowError) TableLog::Error("[GameTable_BattlePass] GetPassDataWithTid : Not Found PassData");
  return level;
}

std::vector<std::string> GameTable_BattlePass::GetPassTidListFromMissionId(std::string_view missionId) const {
  std::vector<std::string> tids;
  for (const Ptr<BattlePassData>& level : _battlePassData) {
    // Compares whole entries of the level's mission ids. A level that lists the mission twice is
    // still returned once.
    if (std::ranges::count(level->missionIds, missionId) > 0) tids.push_back(level->TId());
  }
  return tids;
}
