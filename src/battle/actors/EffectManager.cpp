/*
 * Defines the singleton component and the hook for its waking.
 */
#include "battle/actors/EffectManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(EffectManager)

void EffectManager::OnWake() { NOT_YET_BUILT(); }
