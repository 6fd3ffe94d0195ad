#pragma once

#include <string>

#include "battle/modes/GameRule_InGame.h"

/// The rule of one level of a daily dungeon. It offers continues up to the daily limit, and leads back to the daily
/// dungeons' lobby.
class GameRule_DailyDungeon : public GameRule_InGame {
  COMPONENT(GameRule_DailyDungeon, GameRule_InGame)

  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Weekly; }
  eDifficulty::e CurrentDifficulty() const override;
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::DAILY; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// The lobby parameter that reopens the daily dungeons' lobby; made when `param` is null.
  static Ptr<GameRuleParameter_Lobby> SetLobbyParam(Ptr<GameRuleParameter_Lobby> param);

 protected:
  bool CheckValid() const override;
  bool ContinueEnabled() const override { return ContinueWithinLimit(); }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_DailyDungeon> Param() const { return RuleParam().As<GameRuleParameter_DailyDungeon>(); }
};
