#pragma once

#include "engine/scene/Component.h"

class AnimatorController;

/// The battle camera.
class GameCamera : public Component {
  COMPONENT(GameCamera, Component)

 public:
  void PlayGameCameraAnimation(Ptr<AnimatorController> pController);
};
