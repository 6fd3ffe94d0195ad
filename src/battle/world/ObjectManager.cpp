#include "battle/world/ObjectManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(ObjectManager)

void ObjectManager::OnWake() { NOT_YET_BUILT(); }
