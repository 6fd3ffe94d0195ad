#include "battle/actors/GameActor_PC.h"

DEFINE_COMPONENT(GameActor_PC)
