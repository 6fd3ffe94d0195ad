#pragma once

#include "base/NotYetBuilt.h"
#include "base/Ref.h"

class GameActor;

/// The player's control of the squad during a battle.
class GameControllerSets {
 public:
  /// The character that the player steers, if any.
  Ref<GameActor> ControlTarget() const {
    NOT_YET_BUILT();
    return nullptr;
  }
};
