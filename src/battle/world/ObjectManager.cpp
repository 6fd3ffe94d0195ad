#include "battle/world/ObjectManager.h"

DEFINE_COMPONENT(ObjectManager)
void ObjectManager::OnWake() {}
void ObjectManager::OnFrame() {}
