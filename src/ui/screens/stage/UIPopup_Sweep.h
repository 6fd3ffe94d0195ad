#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class EventDungeonData;
class EventStageData;
class SubStageTableData;

/// Clears a stage many times over without playing it.
class UIPopup_Sweep : public Qv::UIPopup {
  COMPONENT(UIPopup_Sweep, Qv::UIPopup)

  void Init(Ptr<SubStageTableData> pStage, int nMainStage, int nSubStage, eDifficulty::e eDiff,
            Callback<> pOnSweepResult);
  void Init(Ptr<SubStageTableData> pStage, eWeekType::e eWeek, eDifficulty::e eDiff, int nStageGroup, int nRound,
            Callback<> pOnSweepResult);
  void Init(Ptr<EventStageData> pStage, Ptr<EventDungeonData> pDungeonData, Callback<> pOnSweepResult);
};
