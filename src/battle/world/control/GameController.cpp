#include "battle/world/control/GameController.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(GameController)

Ref<GameCamera> GameController::GameCameraRoot() const {
  NOT_YET_BUILT();
  return {};
}
