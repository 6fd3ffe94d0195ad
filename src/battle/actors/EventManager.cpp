#include "battle/actors/EventManager.h"

DEFINE_COMPONENT(EventManager)

void EventManager::OnWake() {}
void EventManager::OnFrame() {}
