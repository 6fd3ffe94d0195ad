#include "battle/modes/GameRule.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(GameRule)

eDifficulty::e GameRule::CurrentDifficulty() const {
  NOT_YET_BUILT();
  return eDifficulty::Normal;
}

eStageBuffType::e GameRule::GetStageBuffType() const {
  NOT_YET_BUILT();
  return eStageBuffType::Max;
}

Ptr<GameRuleSet> GameRule::RuleSet() const {
  NOT_YET_BUILT();
  return {};
}
