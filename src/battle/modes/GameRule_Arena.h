#pragma once

#include "base/NotYetBuilt.h"
#include "battle/modes/GameRule_InGame.h"

/// The rule of a match against another player's squad.
class GameRule_Arena : public GameRule_InGame {
 public:
  const std::vector<Ref<GameActor>>& MyActors() const { return _myActors; }
  const std::vector<Ref<GameActor>>& Opponents() const { return _opponents; }
  void GiveUp() { NOT_YET_BUILT(); }
  void SetLobbyParam(GameRuleParameter_Lobby& param) const { NOT_YET_BUILT(); }

 private:
  std::vector<Ref<GameActor>> _myActors, _opponents;
};
