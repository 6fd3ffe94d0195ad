#include "battle/world/control/GameController.h"

DEFINE_COMPONENT(GameController)

GameControllerSets& GameController::Sets() {
  static GameControllerSets sets;
  return sets;
}
