#pragma once

#include "engine/scene/Component.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class GameRuleSet;

/// The base of every game mode's rule.
class GameRule : public Component {
  COMPONENT(GameRule, Component)

 public:
  virtual bool IsNuclearMode() const { return false; }
  virtual eGameRuleType::e GetRuleType() const { return eGameRuleType::Max; }
  virtual Ptr<GameRuleSet> RuleSet() const;
  virtual eDifficulty::e CurrentDifficulty() const;
  virtual eStageBuffType::e GetStageBuffType() const;

  bool ingameEnd = false;
};
