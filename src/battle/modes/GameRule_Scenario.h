/*
 * Supplies what the shared in-game rule needs to run one story stage: the stage data, the validity
 * check, and the endings after victory or defeat. The stage comes from the rule's parameter, so
 * the overrides depend on the parameter having been set first. Unlike the time attack, a defeat
 * here can be continued, within a limit.
 */
#pragma once

#include "battle/modes/GameRule_InGame.h"

/// The rule of one story stage.
class GameRule_Scenario : public GameRule_InGame {
  COMPONENT(GameRule_Scenario, GameRule_InGame)

  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Scenario; }
  eDifficulty::e CurrentDifficulty() const override;
  bool IsNuclearMode() const override;
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::SCENARIO; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

 protected:
  bool CheckValid() const override;
  bool ContinueEnabled() const override { return ContinueWithinLimit(); }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  // Null when the rule holds no parameter or one of another kind.
  Ptr<GameRuleParameter_Scenario> Param() const { return RuleParam().As<GameRuleParameter_Scenario>(); }
  Ptr<SubStageTableData> NextStage() const;
  bool ShouldShowStageMap() const;
};
