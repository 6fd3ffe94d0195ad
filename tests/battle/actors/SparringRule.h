/*
 * Gives the tests a game rule whose kind is a public field, so that a running battle can be
 * switched to the arena by assignment.
 */
#pragma once

#include "battle/modes/GameRule.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/GameRuleSet.h"

/// A mode with no level, squad or result: only the fighting.
class SparringRule : public GameRule {
  COMPONENT(SparringRule, GameRule)

  Ptr<GameRuleSet> RuleSet() const override { return GameRuleSet::DefaultRule(); }
  eGameRuleType::e GetGameRuleType() const override { return type; }
  eDifficulty::e CurrentDifficulty() const override { return eDifficulty::Normal; }
  bool IsNuclearMode() const override { return false; }
  // Follows the field, so a test that sets Raid gets network play with it.
  bool IsNetworkPlay() const override { return type == eGameRuleType::Raid; }
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }

  eGameRuleType::e type = eGameRuleType::HuntMode;

 protected:
  // Reports success inside the call itself, so there is no loading to wait for.
  void OnInit(Ptr<GameRuleParameter>, Callback<float>, Callback<bool> pOnComplete) override { pOnComplete(true); }
};
