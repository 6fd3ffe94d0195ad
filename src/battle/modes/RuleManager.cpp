#include "battle/modes/RuleManager.h"

DEFINE_COMPONENT(RuleManager)
