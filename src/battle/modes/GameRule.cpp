#include "battle/modes/GameRule.h"

DEFINE_COMPONENT(GameRule)

void GameRule::OnFrame() {}
void GameRule::OnFixedStep() {}
