#include "battle/actors/EventManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(EventManager)

void EventManager::OnWake() { NOT_YET_BUILT(); }
