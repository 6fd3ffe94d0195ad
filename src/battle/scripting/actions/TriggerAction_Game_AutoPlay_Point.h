#pragma once

#include <cstdint>

#include "battle/scripting/actions/Action.h"

/// Makes a region the goal of automatic play.
class TriggerAction_Game_AutoPlay_Point : public InstantAction<eTriggerAction::GAME_AUTOPLAY_POINT> {
 public:
  /// When a script last set a goal, by the server's clock; 0 before the first.
  static int64_t GetLastPointSetMillis() { return _setTime; }

 private:
  void Run() override;

  static inline int64_t _setTime = 0;
  Param _goal = InitParam(REGION, "goal");
};
