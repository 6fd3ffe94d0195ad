#include "battle/actors/effects/DynEntity_SkillRange.h"

DEFINE_COMPONENT(DynEntity_SkillRange)
