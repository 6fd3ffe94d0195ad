/*
 * Declares the popup for a lost battle, whose Init takes a callback that hands the next game state
 * and its parameter back to the caller.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class SubStageTableData;

/// The result screen of a lost battle.
class UIPopup_GameResult_Defeat : public Qv::UIPopup {
  COMPONENT(UIPopup_GameResult_Defeat, Qv::UIPopup)

  void Init(bool bContinueEnable, Callback<eGameContinueState::e, eGameContinueParam::e> pOnClose, eStageType::e eType,
            Ptr<SubStageTableData> pStage);
};
