#pragma once

#include <string>

#include "battle/modes/GameRule_InGame.h"

/// The rule of one time-attack stage: the squad picked for the challenge clears it against the clock, and the server
/// scores the clear time.
class GameRule_TimeAttack : public GameRule_InGame {
  COMPONENT(GameRule_TimeAttack, GameRule_InGame)

  Ptr<GameRuleSet> RuleSet() const override { return _timeAttackRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::TimeAttack; }
  eDifficulty::e CurrentDifficulty() const override;
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::TIMEATTACK; }
  Ptr<UserSquadState> GetUserSquad() const override;
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// The squad's unique ids slot by slot, with 0 for an empty slot, as the result reports them.
  static std::vector<int64_t> SquadUids(const std::vector<Ptr<ServerData_Actor_Client>>& squad);

 protected:
  bool CheckValid() const override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_TimeAttack> Param() const { return RuleParam().As<GameRuleParameter_TimeAttack>(); }

  static inline const Ptr<GameRuleSet> _timeAttackRuleSet = New<GameRuleSet_Battle>(eAutoPlayState::Manual, true);
};
