#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

/// The stage map.
class UIPopup_StageSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_StageSelect, Qv::UIPopup)

  void Init(int nShowStageIndex, eDifficulty::e difficultType) { NOT_YET_BUILT(); }
};
