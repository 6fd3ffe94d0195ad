#include "battle/world/camera/GameCamera.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(GameCamera)

void GameCamera::PlayGameCameraAnimation(Ptr<AnimatorController> pController) { NOT_YET_BUILT(); }
