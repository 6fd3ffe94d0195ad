/*
 * Answers lookups on the loaded stage tables and works out the scenario's order: which round comes
 * before or after another, and whether a player may enter it. A scenario lookup goes from the
 * episode, found by its stage group, to a round counted from 0, then to the variant for a
 * difficulty and the nuclear mode. The order checks rest on global indices and the total count
 * instead, so they need a fully loaded table. Nothing here changes the tables, and a failed stage
 * search gives null for the caller to handle.
 */
#include "game/content/stages/GameTable_Stage.h"

#include "framework/core/debug/QvDebug.h"
#include "game/content/ContentCells.h"
#include "game/content/stages/GameTable_Raid.h"

namespace {

Ptr<SubStageTableData> FindStage(const StageList& stages, std::string_view tid) {
  return FindRow(stages, [tid](const SubStageTableData& stage) { return stage.tid == tid; });
}

// Plain arithmetic on the enum, so Normal must be ruled out first, as both callers do.
eDifficulty::e Easier(eDifficulty::e difficulty) { return static_cast<eDifficulty::e>(difficulty - 1); }

// The difficulty comes separately because a row from `_serializedStages` is the Normal variant,
// whichever difficulty is being asked about.
StageUnlock DecidedBy(const SubStageTableData& round, eDifficulty::e difficulty, const PlayerProgress& player) {
  return {player.ClearRank(difficulty, round.globalStageIndex), round.parentMainStage, round.roundIndex, difficulty};
}

}  // namespace

Ptr<MainStageTableData> GameTable_Stage::FindMainStageTableData(int nMainStage) const {
  return FindRow(_tableData, [&](const MainStageTableData& episode) { return episode.stageGroup == nMainStage; });
}

Ptr<SubStageTableData> GameTable_Stage::FindSubStageTableData(int nMainStage, int nSubStage, eDifficulty::e eDiff,
                                                              bool bIsNuclearMode, bool bShowError) const {
  const Ptr<MainStageTableData> episode = FindMainStageTableData(nMainStage);
  return episode ? episode->FindSubStageTableData(nSubStage, eDiff, bIsNuclearMode, bShowError) : nullptr;
}

Ptr<SubStageTableData> GameTable_Stage::FindNextSubStage(int nMainStage, int nSubStage, eDifficulty::e eDiff,
                                                         bool bIsNuclearMode) const {
  // The round may lie past the episode's end, and the loop then moves on to round 0 of the next
  // episode. After round 9 of an episode with 10 rounds, 10 < 10 fails and the search restarts at
  // 0 one episode later. Episodes without rounds are passed over, and the first missing episode
  // number ends the search with null.
  int round = nSubStage + 1;
  for (int number = nMainStage; const auto episode = FindMainStageTableData(number); ++number) {
    if (round < std::ssize(episode->subStages)) return episode->FindSubStageTableData(round, eDiff, bIsNuclearMode);
    round = 0;
  }
  return nullptr;
}

int GameTable_Stage::GetSeasonLastEpisodeIndex(int nStageSeason) const {
  // The last match in table order wins, not the highest number. A season without episodes gives 0,
  // which can't be told apart from an episode numbered 0.
  int last = 0;
  for (const auto& episode : _tableData) {
    if (episode->stageSeason == nStageSeason) last = episode->stageGroup;
  }
  return last;
}

int GameTable_Stage::GetCurrentEpisodeSeason(int nMainStageIndex) const {
  const Ptr<MainStageTableData> episode = FindMainStageTableData(nMainStageIndex);
  return episode ? episode->stageSeason : 0;
}

ScenarioPosition GameTable_Stage::GetPrevGlobalStageIndex(eDifficulty::e eDiff, int nCurIndex) const {
  if (nCurIndex > 0) return {nCurIndex - 1, eDiff};
  if (eDiff == eDifficulty::Normal) return {nCurIndex, eDiff};
  // With 120 rounds, index 0 on Hard leads back to index 119 on Normal. On Normal, index 0 was
  // already answered with itself above.
  return {_totalStageCount - 1, Easier(eDiff)};
}

ScenarioPosition GameTable_Stage::GetNextGlobalStageIndex(eDifficulty::e eDiff, int nCurIndex) const {
  if (nCurIndex < _totalStageCount - 1) return {nCurIndex + 1, eDiff};
  if (nCurIndex >= _totalStageCount && eDiff < eDifficulty::Hell) return {0, static_cast<eDifficulty::e>(eDiff + 1)};
  return {nCurIndex, eDiff};
}

Ptr<SubStageTableData> GameTable_Stage::LastRoundOf(int mainStage, eDifficulty::e difficulty) const {
  const Ptr<MainStageTableData> episode = FindMainStageTableData(mainStage);
  if (!episode) return nullptr;
  // Errors are turned off because a missing last round is an ordinary answer here: the unlock
  // check just drops that gate.
  return episode->FindSubStageTableData(static_cast<int>(episode->subStages.size()) - 1, difficulty, false, false);
}

// Above Normal, two gates come before the usual check of the preceding round, and the first one
// still shut is returned, so the player is told one reason at a time. The gate on the previous
// episode is tested before the one on the easier season.
StageUnlock GameTable_Stage::CheckPrevStageCleared(eDifficulty::e eDiff, int nMain, int nSub, int nStageSeason,
                                                   const PlayerProgress& player) const {
  if (eDiff == eDifficulty::Hard || eDiff == eDifficulty::Hell) {
    const auto endOfPreviousEpisode = LastRoundOf(nMain - 1, eDiff);
    const auto endOfEasierSeason = LastRoundOf(GetSeasonLastEpisodeIndex(nStageSeason), Easier(eDiff));
    for (const auto& gate : {endOfPreviousEpisode, endOfEasierSeason}) {
      // A gate that doesn't exist can't block: an episode with no predecessor is held back only by
      // the easier season.
      if (!gate) continue;
      const StageUnlock unlock = DecidedBy(*gate, gate->scenarioDifficulty, player);
      if (!unlock.IsOpen()) return unlock;
    }
  }

  const Ptr<SubStageTableData> round = FindSubStageTableData(nMain, nSub, eDiff, false, true);
  if (!round) return {eGameClearRank::Max, nMain, nSub, eDiff};
  // The scenario's first round has nothing before it, so it gets rank S outright. This also keeps
  // the index below from becoming -1.
  if (round->globalStageIndex == 0) return {eGameClearRank::S, nMain, nSub, eDiff};
  // The preceding round is found by global index, which crosses episode borders without special
  // handling. The row is used only for its position; the clear rank is read at the requested
  // difficulty.
  return DecidedBy(*_serializedStages.at(round->globalStageIndex - 1), eDiff, player);
}

Ptr<SubStageTableData> GameTable_Stage::GetPvPStageData(bool bIsAIPvP) const {
  // The order of rows in the arena sheet decides this: the first serves ordinary PvP, the second
  // PvP against the AI.
  return RowAt(_arenaStageState, bIsAIPvP ? 1 : 0);
}

Ptr<SubStageTableData_Daily> GameTable_Stage::FindDailyDungeonByStageGroup(int nStageGroup, int nRound) const {
  // The group indexes the vector directly below, so it must be checked here. The round then counts
  // from 1 in sheet order: round 3 is the third row read for that group.
  if (nStageGroup < 0 || nStageGroup > GetDailyDungeonLastStageGroup()) return nullptr;
  return RowAt(_dailyDungeonStages[nStageGroup], nRound - 1);
}

int GameTable_Stage::GetDailyDungeonMaxRound() const {
  size_t most = 0;
  for (const DailyRounds& rounds : _dailyDungeonStages) most = std::max(most, rounds.size());
  return static_cast<int>(most);
}

Ptr<SubStageTableData> GameTable_Stage::FindRaidSubStage(std::string_view stageTid) const {
  return FindStage(m_raidModeStages, stageTid);
}

Ptr<SubStageTableData> GameTable_Stage::FindTimeAttack(std::string_view stageTid) const {
  return FindStage(m_timeAttackStages, stageTid);
}

Ptr<SubStageTableData> GameTable_Stage::FindIdleMode(std::string_view stageTid) const {
  return FindStage(m_IdleModeStages, stageTid);
}

Ptr<SubStageTableData> GameTable_Stage::FindClanBattleMode(std::string_view stageTid) const {
  return FindStage(m_ClanBattleModeStages, stageTid);
}

StageList GameTable_Stage::GetRaidModeStagesByRaidLevels(std::span<const Ptr<RaidLevel>> raidLevels) const {
  StageList stages;
  for (const Ptr<RaidLevel>& level : raidLevels) {
    const Ptr<SubStageTableData> stage = FindRaidSubStage(level->TId());
    // Levels without a stage are left out, so the result can be shorter than the input and its
    // positions need not match those of `raidLevels`. The order of the levels is kept, and so are
    // repeats.
    if (!stage) continue;
    stages.push_back(stage);
    Qv::QvDebug::PrintLog(Qv::eMessageType::None, "stagetid=" + stage->tid);
  }
  return stages;
}
