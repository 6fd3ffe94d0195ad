#pragma once

#include "base/NotYetBuilt.h"

/// The switches in which the game modes differ.
class GameRuleSet {
 public:
  virtual ~GameRuleSet() = default;

  virtual bool ShowSkillDirection() const {
    NOT_YET_BUILT();
    return true;
  }
};
