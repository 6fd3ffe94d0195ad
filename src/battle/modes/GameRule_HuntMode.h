#pragma once

#include <string>

#include "battle/modes/GameRule_InGame.h"

/// The rule of one floor of the hunt. It never offers a continue, and leads back to the hunt's lobby.
class GameRule_HuntMode : public GameRule_InGame {
  COMPONENT(GameRule_HuntMode, GameRule_InGame)

  /// The index of the hunt stage whose victory counts as a milestone.
  static constexpr int kMilestoneStage = 99;

  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::HuntMode; }
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::HUNT; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// The lobby parameter that reopens the hunt's lobby; made when `param` is null.
  static Ptr<GameRuleParameter_Lobby> SetLobbyParam(Ptr<GameRuleParameter_Lobby> param);
  /// The hunt stage's index, as the lobby's screen reads it.
  std::string GetLobbyUIParameter() const;

 protected:
  bool CheckValid() const override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_HuntMode> Param() const { return RuleParam().As<GameRuleParameter_HuntMode>(); }
};
