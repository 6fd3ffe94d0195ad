#pragma once

#include "battle/actors/GameActor.h"

namespace Qv {
class GameObjectFollower;
}

/// An enemy or a boss.
class GameActor_ENPC : public GameActor {
  COMPONENT(GameActor_ENPC, GameActor)

 public:
  void SetBossFocus(Ref<Qv::GameObjectFollower> pFocus);
};
