/*
 * Registers the component and defines its one method, whose body is a single macro.
 */
#include "battle/world/pickups/ShadowProjectorColorMatcher.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(ShadowProjectorColorMatcher)

void ShadowProjectorColorMatcher::SetStateSyncTarget(Ref<SceneObject> pTarget) { NOT_YET_BUILT(); }
