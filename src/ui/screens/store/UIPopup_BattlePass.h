#pragma once

#include "base/Event.h"
#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

class BattlePassData;

/// The battle pass screen.
class UIPopup_BattlePass : public Qv::UIPopup {
  COMPONENT(UIPopup_BattlePass, Qv::UIPopup)

  /// Raised when the points of a pass mission have been claimed.
  static inline Event<> MissionRecieveAction;

  void Init(Ptr<BattlePassData> pPass) { NOT_YET_BUILT(); }
};
