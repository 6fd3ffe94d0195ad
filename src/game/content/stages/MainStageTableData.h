#pragma once

#include "game/content/stages/SubStageTableData.h"

/// One round of an episode in all its variants, by difficulty.
struct SubStageGroup {
  using Variants = std::array<Ptr<SubStageTableData>, eDifficulty::Max>;

  Variants stages;
  Variants nuclearStage;
};

/// One step of the rewards for clearing an episode's rounds with rank S.
struct StageSRankReward {
  static constexpr int kRewardCount = 3;

  Ptr<StageSRankReward> PrevReward() const { return _prevReward.Lock(); }
  Ptr<StageSRankReward> NextReward() const { return _nextReward.Lock(); }

  WeakPtr<StageSRankReward> _prevReward;
  WeakPtr<StageSRankReward> _nextReward;
  /// The rounds needed.
  int requireValue = 0;
  /// `Max` marks an empty place.
  std::array<eCostType::e, kRewardCount> rewardType{eCostType::Max, eCostType::Max, eCostType::Max};
  std::array<int64_t, kRewardCount> rewardValue{};
};

/// One episode of the scenario. Here rounds count from 0.
class MainStageTableData {
 public:
  Ptr<SubStageGroup> FindSubStageGroup(int nSubStage, bool bShowError = true) const;
  Ptr<SubStageTableData> FindSubStageTableData(int nSubStage, eDifficulty::e eDiff, bool bIsNuclearMode,
                                               bool bShowError = true) const;
  Ptr<StageSRankReward> GetSRankReward(int nIndex, eDifficulty::e eDiff) const;
  /// The last step that asks for fewer rounds than were cleared.
  Ptr<StageSRankReward> GetSRankRewardByClearCount(int nClearCount, eDifficulty::e eDiff) const;

  std::string stageName;
  int stageGroup = 0;
  int startGlobalStageIndex = 0;
  int stageSeason = 0;
  std::vector<Ptr<SubStageGroup>> subStages;
  std::array<std::vector<Ptr<StageSRankReward>>, eDifficulty::Max> sRankReward;
};
