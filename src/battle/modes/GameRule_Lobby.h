#pragma once

#include "battle/modes/GameRule.h"

/// The rule of the lobby.
class GameRule_Lobby : public GameRule {
  COMPONENT(GameRule_Lobby, GameRule)

  Ptr<GameRuleSet> RuleSet() const override { return GameRuleSet::DefaultRule(); }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Lobby; }
  eDifficulty::e CurrentDifficulty() const override { return eDifficulty::Normal; }
  bool IsNuclearMode() const override { return false; }
  bool IsNetworkPlay() const override { return false; }
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }

 protected:
  void OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) override;
};
