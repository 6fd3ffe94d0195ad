#pragma once

#include "base/Event.h"

/// The battle pass screen.
class UIPopup_BattlePass {
 public:
  /// Raised when the points of a pass mission have been claimed.
  static inline Event<> MissionRecieveAction;
};
