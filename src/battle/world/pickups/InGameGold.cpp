#include "battle/world/pickups/InGameGold.h"

DEFINE_COMPONENT(InGameGold)
