#include "battle/actors/GameActor_ENPC.h"

DEFINE_COMPONENT(GameActor_ENPC)
