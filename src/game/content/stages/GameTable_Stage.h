#pragma once

#include <span>

#include "framework/core/shell/Singleton.h"
#include "game/content/PlayerProgress.h"
#include "game/content/stages/MainStageTableData.h"

class RaidLevel;

/// A round of the scenario by its global index, at one difficulty.
struct ScenarioPosition {
  int globalStageIndex = 0;
  eDifficulty::e difficulty = eDifficulty::Normal;

  bool operator==(const ScenarioPosition&) const = default;
};

/// Whether a round is open, and the round whose clearing decides it.
struct StageUnlock {
  bool IsOpen() const { return eGameClearRank::IsCleared(rank); }

  eGameClearRank::e rank = eGameClearRank::Max;
  int reasonMain = 0;
  /// Counted from 1.
  int reasonSub = 0;
  eDifficulty::e reasonDifficulty = eDifficulty::Normal;
};

/// Every playable stage, and the order in which the scenario opens. Episodes go by their stage group and their rounds
/// count from 0, but for a daily dungeon's, which count from 1.
class GameTable_Stage : public Qv::Singleton<GameTable_Stage> {
 public:
  using DailyRounds = std::vector<Ptr<SubStageTableData_Daily>>;

  template <class Stage = SubStageTableData>
  static Ptr<Stage> ParseSubStageData(const SheetRow& row, bool bParseReward) {
    Ptr<Stage> stage = New<Stage>();
    stage->Parse(row, bParseReward);
    return stage;
  }

  // The scenario

  const std::vector<Ptr<MainStageTableData>>& TableData() const { return _tableData; }
  /// The plain Normal variant of each round, by global index.
  const StageList& SerializedStages() const { return _serializedStages; }
  int TotalStageCount() const { return _totalStageCount; }

  Ptr<MainStageTableData> FindMainStageTableData(int nMainStage) const;
  bool CheckMainStageValid(int nMainStage) const { return nMainStage >= 0 && nMainStage < std::ssize(_tableData); }
  Ptr<SubStageTableData> FindSubStageTableData(int nMainStage, int nSubStage, eDifficulty::e eDiff, bool bIsNuclearMode,
                                               bool bShowError = true) const;
  Ptr<SubStageTableData> FindNextSubStage(int nMainStage, int nSubStage, eDifficulty::e eDiff,
                                          bool bIsNuclearMode) const;
  int GetSeasonLastEpisodeIndex(int nStageSeason) const;
  int GetCurrentEpisodeSeason(int nMainStageIndex) const;
  /// Before a difficulty's first round comes the last of the easier one.
  ScenarioPosition GetPrevGlobalStageIndex(eDifficulty::e eDiff, int nCurIndex) const;
  /// The last round has no next one and answers itself.
  ScenarioPosition GetNextGlobalStageIndex(eDifficulty::e eDiff, int nCurIndex) const;
  /// A round needs the one before it. Above Normal it also needs its season finished on the easier difficulty.
  StageUnlock CheckPrevStageCleared(eDifficulty::e eDiff, int nMain, int nSub, int nStageSeason,
                                    const PlayerProgress& player = PlayerProgress::Mine()) const;

  // The other modes

  const StageList& HuntModeStages() const { return _huntModeStages; }
  const std::vector<DailyRounds>& DailyDungeonStages() const { return _dailyDungeonStages; }
  const StageList& RaidModeStages() const { return m_raidModeStages; }
  const StageList& TimeAttackStages() const { return m_timeAttackStages; }
  const StageList& IdleModeStages() const { return m_IdleModeStages; }
  const StageList& ClanBattleModeStages() const { return m_ClanBattleModeStages; }

  Ptr<SubStageTableData> GetPvPStageData(bool bIsAIPvP) const;
  Ptr<SubStageTableData_Daily> FindDailyDungeonByStageGroup(int nStageGroup, int nRound) const;
  int GetDailyDungeonLastStageGroup() const { return static_cast<int>(_dailyDungeonStages.size()) - 1; }
  int GetDailyDungeonMaxRound() const;
  Ptr<SubStageTableData> FindRaidSubStage(std::string_view stageTid) const;
  Ptr<SubStageTableData> FindTimeAttack(std::string_view stageTid) const;
  Ptr<SubStageTableData> FindIdleMode(std::string_view stageTid) const;
  Ptr<SubStageTableData> FindClanBattleMode(std::string_view stageTid) const;
  StageList GetRaidModeStagesByRaidLevels(std::span<const Ptr<RaidLevel>> raidLevels) const;

 protected:
  void Initialize() override;

 private:
  void LoadEpisodes();
  void AddRound(const SheetRow& row);
  void LoadSRankRewards();
  void NumberRounds();
  void LoadDailyDungeons();
  Ptr<SubStageTableData> LastRoundOf(int mainStage, eDifficulty::e difficulty) const;

  std::vector<Ptr<MainStageTableData>> _tableData;
  StageList _serializedStages;
  StageList _huntModeStages;
  std::vector<DailyRounds> _dailyDungeonStages;
  StageList m_raidModeStages;
  StageList m_timeAttackStages;
  StageList m_IdleModeStages;
  StageList m_ClanBattleModeStages;
  StageList _arenaStageState;
  int _totalStageCount = 0;
};
