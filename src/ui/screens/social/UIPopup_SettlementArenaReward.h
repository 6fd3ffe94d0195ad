#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// Tells the rank for which the arena has paid.
class UIPopup_SettlementArenaReward : public Qv::UIPopup {
  COMPONENT(UIPopup_SettlementArenaReward, Qv::UIPopup)

  void Init(int nRank) { NOT_YET_BUILT(); }
};
