/*
 * Finds a round's variant or an S rank reward step within one episode. Rounds and steps are
 * addressed by position from 0, and whatever isn't there comes back as null, with an error logged
 * for rounds if the caller wants one.
 */
#include "game/content/stages/MainStageTableData.h"

#include "base/Format.h"
#include "game/content/ContentCells.h"

Ptr<SubStageGroup> MainStageTableData::FindSubStageGroup(int nSubStage, bool bShowError) const {
  Ptr<SubStageGroup> group = RowAt(subStages, nSubStage);
  if (!group && bShowError) TableLog::Error(Format("[StageTable] Sub stage [{0}] has not registed!", nSubStage));
  return group;
}

Ptr<SubStageTableData> MainStageTableData::FindSubStageTableData(int nSubStage, eDifficulty::e eDiff,
                                                                 bool bIsNuclearMode, bool bShowError) const {
  // The group lookup stays silent so that a missing round is logged once, by the message below
  // that also names the episode.
  const Ptr<SubStageGroup> group = FindSubStageGroup(nSubStage, false);
  Ptr<SubStageTableData> stage = group ? RowAt(bIsNuclearMode ? group->nuclearStage : group->stages, eDiff) : nullptr;
  if (!stage && bShowError) {
    TableLog::Error(Format("[StageTable] Sub stage [{0}] has not registed! (MainStage : {1})", nSubStage, stageGroup));
  }
  return stage;
}

Ptr<StageSRankReward> MainStageTableData::GetSRankReward(int nIndex, eDifficulty::e eDiff) const {
  // The difficulty indexes the array directly, so it has to be checked first.
  return eDifficulty::IsValid(eDiff) ? RowAt(sRankReward[eDiff], nIndex) : nullptr;
}

Ptr<StageSRankReward> MainStageTableData::GetSRankRewardByClearCount(int nClearCount, eDifficulty::e eDiff) const {
  Ptr<StageSRankReward> passed;
  for (int index = 0; const auto step = GetSRankReward(index, eDiff); ++index) {
    // The comparison is strict. With steps at 10, 20 and 30, a count of 20 gives the step for 10,
    // and 21 gives the step for 20. A count of 10 or less gives null.
    if (step->requireValue >= nClearCount) break;
    passed = step;
  }
  return passed;
}
