/*
 * Fills the stage tables from their sheets when the singleton is initialized. Scenario rows are
 * sorted into episode, round, mode and difficulty; then the rounds are numbered across episodes,
 * giving the global indices that the unlock and order checks use. The other modes are simpler
 * lists kept in sheet order, with daily dungeons split by stage group. Faulty scenario rows and
 * gaps are reported and passed over, so loading carries on.
 */
#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/ContentCells.h"
#include "game/content/stages/GameTable_Stage.h"

namespace {

/// The server numbers groups and rounds with a byte.
constexpr int kMostInAByte = 255;

// Sheet order is kept, and the arena depends on it, since its stages are picked by position.
StageList ReadStages(std::string_view key) {
  StageList stages;
  for (const SheetRow& row : Sheet::Rows(key)) stages.push_back(GameTable_Stage::ParseSubStageData(row, true));
  return stages;
}

// Variants of one round share a single global index, so progress at any difficulty refers to the
// same position. A missing variant is only logged.
void NumberVariants(const SubStageGroup::Variants& variants, int globalIndex, std::string_view missingMessage,
                    int episode, int round) {
  for (int difficulty = 0; difficulty < eDifficulty::Max; ++difficulty) {
    if (variants[difficulty]) {
      variants[difficulty]->globalStageIndex = globalIndex;
    } else {
      TableLog::Error(Format(missingMessage, episode, round, Enums::Name(static_cast<eDifficulty::e>(difficulty))));
    }
  }
}

}  // namespace

void GameTable_Stage::Initialize() {
  // The order matters: rounds and S rank rewards are attached to episodes that must already exist,
  // and numbering has to wait until the last round is in its place.
  LoadEpisodes();
  for (const SheetRow& row : Sheet::Rows("stageSub")) AddRound(row);
  NumberRounds();
  LoadSRankRewards();

  _huntModeStages = ReadStages("stageHunt");
  LoadDailyDungeons();
  _arenaStageState = ReadStages("stageArena");
  m_raidModeStages = ReadStages("stageRaid");
  m_timeAttackStages = ReadStages("stageTimeAatack");
  m_IdleModeStages = ReadStages("stageIdle");
  m_ClanBattleModeStages = ReadStages("stageClanBattle");

  Qv::QvDebug::PrintLog(Qv::eMessageType::None, Format("[StageTable] Main Stage group count = {0}", _tableData.size()));
  Qv::QvDebug::PrintLog(Qv::eMessageType::None,
                        Format("[StageTable] Total Stage group count = {0}", _serializedStages.size()));
}

void GameTable_Stage::LoadEpisodes() {
  // Row order sets the order of the scenario, because `NumberRounds` walks the episodes as they
  // are stored here.
  for (const SheetRow& row : Sheet::Rows("stageMain")) {
    MainStageTableData& episode = *_tableData.emplace_back(New<MainStageTableData>());
    episode.stageGroup = row.Int("StageGroup");
    episode.stageName = row.TextKey("StageName");
    episode.stageSeason = row.Int("StageSeason");
  }
}

void GameTable_Stage::AddRound(const SheetRow& row) {
  const Ptr<MainStageTableData> episode = FindMainStageTableData(row.Int("StageGroup"));
  if (!episode) return row.Reject("StageGroup", "the number of an episode");

  const Ptr<SubStageTableData> stage = ParseSubStageData(row, true);
  stage->parentMainStage = episode->stageGroup;
  // Both values become array positions below, so they are checked before anything is stored. Round
  // 0 would otherwise turn into position -1.
  if (stage->roundIndex < 1 || stage->roundIndex > kMostInAByte) return row.Reject("Round", "a round, counted from 1");
  if (!eDifficulty::IsValid(stage->scenarioDifficulty)) return row.Reject("StageDifficulty", "a difficulty");

  // Rows may come in any order. If round 5 comes first, the list grows to five places and the
  // first four stay null until their rows arrive; `NumberRounds` reports those that never do.
  if (std::ssize(episode->subStages) < stage->roundIndex) episode->subStages.resize(stage->roundIndex);
  Ptr<SubStageGroup>& group = episode->subStages[stage->roundIndex - 1];
  if (!group) group = New<SubStageGroup>();
  Ptr<SubStageTableData>& slot =
      (stage->isNuclearMode ? group->nuclearStage : group->stages)[stage->scenarioDifficulty];
  // On a duplicate the first row stays and the later one is discarded.
  if (slot) {
    TableLog::Error(Format("[StageTable] Sub stage [{0}] has already registed in [{1}] Group", row.Int("Round"),
                           episode->stageGroup));
    return;
  }
  slot = stage;
}

// Must run only once, as it adds to the running total and to `_serializedStages`. An episode
// starts at the total reached so far: after a first episode of 10 rounds, the second starts at
// index 10.
void GameTable_Stage::NumberRounds() {
  for (int position = 0; position < std::ssize(_tableData); ++position) {
    MainStageTableData& episode = *_tableData[position];
    episode.startGlobalStageIndex = _totalStageCount;
    for (int round = 0; round < std::ssize(episode.subStages); ++round) {
      const Ptr<SubStageGroup>& group = episode.subStages[round];
      if (!group) {
        TableLog::Error(Format("[StageTable] Stage group is null! [Main:{0}, Sub:{1}]", position, round));
        // A missing round uses up no number, so the global indices stay consecutive across the
        // gap.
        continue;
      }
      // The episode shown in these messages is its position in the table, not its stage group.
      NumberVariants(group->stages, _totalStageCount, "[StageTable] SubStage is null! [Main:{0}, Sub:{1}, Diff:{2}]",
                     position, round);
      NumberVariants(group->nuclearStage, _totalStageCount,
                     "[StageTable] Nuclear mode stage is null! [Main:{0}, Sub:{1}, Diff:{2}]", position, round);
      // `CheckPrevStageCleared` reads this list by global index, which relies on each numbered
      // round having its plain Normal variant.
      if (const auto& plain = group->stages[eDifficulty::Normal]) _serializedStages.push_back(plain);
      ++_totalStageCount;
    }
  }
}

void GameTable_Stage::LoadSRankRewards() {
  for (const SheetRow& row : Sheet::Rows("sRankRwd")) {
    const int number = row.Int("StageGroup");
    const eDifficulty::e difficulty = row.Enum("StageDifficulty", eDifficulty::Max);
    const Ptr<MainStageTableData> episode = CheckMainStageValid(number) ? FindMainStageTableData(number) : nullptr;
    if (!episode || !eDifficulty::IsValid(difficulty)) continue;

    const auto step = New<StageSRankReward>();
    step->requireValue = row.Int("ClearValue");
    for (int i = 0; i < StageSRankReward::kRewardCount; ++i) {
      step->rewardType[i] = row.Enum(Numbered("RewardType{0}", i + 1), eCostType::Max);
      // An empty place keeps the value 0, and its value column isn't read.
      if (step->rewardType[i] != eCostType::Max) step->rewardValue[i] = row.Long(Numbered("RewardValue{0}", i + 1));
    }

    auto& ladder = episode->sRankReward[difficulty];
    // The links are set before the new step is pushed, while `back()` is still the step before it.
    // They are weak; the ladder itself owns the steps. Rows should come with rising `ClearValue`,
    // because the search by clear count stops at the first step not yet passed.
    if (!ladder.empty()) {
      step->_prevReward = ladder.back();
      ladder.back()->_nextReward = step;
    }
    ladder.push_back(step);
  }
}

void GameTable_Stage::LoadDailyDungeons() {
  for (const SheetRow& row : Sheet::Rows("stageDaily")) {
    const auto stage = ParseSubStageData<SubStageTableData_Daily>(row, true);
    stage->weekType = row.Enum("Week", eWeekType::Max);
    stage->stageGroup = row.Byte("StageGroup");
    // Groups without rows become empty lists: a first row for group 6 creates seven lists, 0 to 6.
    if (std::ssize(_dailyDungeonStages) <= stage->stageGroup) _dailyDungeonStages.resize(stage->stageGroup + 1);
    _dailyDungeonStages[stage->stageGroup].push_back(stage);
  }
}
