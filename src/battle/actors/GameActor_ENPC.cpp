#include "battle/actors/GameActor_ENPC.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(GameActor_ENPC)

void GameActor_ENPC::SetBossFocus(Ref<Qv::GameObjectFollower> pFocus) { NOT_YET_BUILT(); }
