#include "battle/actors/GameActor.h"

DEFINE_COMPONENT(GameActor)
