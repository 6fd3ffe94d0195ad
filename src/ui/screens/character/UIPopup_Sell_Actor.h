#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// Sells characters, or takes them apart.
class UIPopup_Sell_Actor : public Qv::UIPopup {
  COMPONENT(UIPopup_Sell_Actor, Qv::UIPopup)

  void Init(bool bSell) { NOT_YET_BUILT(); }
};
