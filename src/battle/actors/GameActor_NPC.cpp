#include "battle/actors/GameActor_NPC.h"

DEFINE_COMPONENT(GameActor_NPC)
