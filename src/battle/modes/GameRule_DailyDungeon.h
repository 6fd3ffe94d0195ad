#pragma once

#include "base/NotYetBuilt.h"
#include "battle/modes/GameRule_InGame.h"

/// The rule of a daily dungeon.
class GameRule_DailyDungeon : public GameRule_InGame {
 public:
  void SetLobbyParam(GameRuleParameter_Lobby& param) const { NOT_YET_BUILT(); }
};
