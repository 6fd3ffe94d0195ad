#pragma once

#include "battle/modes/GameRule_InGame.h"

struct GameRuleParameter_EventDungeon;

/// The rule of one stage of an event dungeon. Its result pays the event's tokens, and the player comes back to the
/// dungeon's screen.
class GameRule_EventDungeon : public GameRule_InGame {
  COMPONENT(GameRule_EventDungeon, GameRule_InGame)

  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Event; }
  eDifficulty::e CurrentDifficulty() const override;
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::EVENT; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

 protected:
  bool CheckValid() const override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_EventDungeon> Param() const;
};
