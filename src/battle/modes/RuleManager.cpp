#include "battle/modes/RuleManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(RuleManager)

void RuleManager::OnWake() { NOT_YET_BUILT(); }
