#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/SystemEnums.h"

/// Switches the buff items for the next battle on and off.
class UIPopup_ActiveBuffItem : public Qv::UIPopup {
  COMPONENT(UIPopup_ActiveBuffItem, Qv::UIPopup)

  void Refresh(eGameRuleType::e eRuleType) { NOT_YET_BUILT(); }
  void InitUI() { NOT_YET_BUILT(); }
};
