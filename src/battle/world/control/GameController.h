#pragma once

#include "battle/world/control/GameControllerSets.h"
#include "framework/core/shell/SingletonBehaviour.h"

class GameCamera;

/// Turns the player's touches into commands for the squad.
class GameController : public Qv::LocalBehaviour<GameController> {
  COMPONENT(GameController, Qv::LocalBehaviour<GameController>)

 public:
  Ref<GameCamera> GameCameraRoot() const;
  static GameControllerSets& Sets() { return _sets; }

 private:
  static inline GameControllerSets _sets;
};
