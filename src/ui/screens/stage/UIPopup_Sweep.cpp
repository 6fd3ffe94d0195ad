#include "ui/screens/stage/UIPopup_Sweep.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_Sweep)

void UIPopup_Sweep::Init(Ptr<SubStageTableData> pStage, int nMainStage, int nSubStage, eDifficulty::e eDiff,
                         Callback<> pOnSweepResult) {
  NOT_YET_BUILT();
}

void UIPopup_Sweep::Init(Ptr<SubStageTableData> pStage, eWeekType::e eWeek, eDifficulty::e eDiff, int nStageGroup,
                         int nRound, Callback<> pOnSweepResult) {
  NOT_YET_BUILT();
}

void UIPopup_Sweep::Init(Ptr<EventStageData> pStage, Ptr<EventDungeonData> pDungeonData, Callback<> pOnSweepResult) {
  NOT_YET_BUILT();
}
