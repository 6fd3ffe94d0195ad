#pragma once

#include "battle/modes/GameRule_InGame.h"

struct GameRuleParameter_EventDungeon;

/// The rule of one stage of an event dungeon. Its result pays the event's tokens, and the player comes back to the
/// dungeon's screen.
class GameRule_EventDungeon : public GameRule_InGame {
  COMPONENT(GameRule_EventDungeon, GameRule_InGame)

  class GameRuleSet_EventDungeon : public GameRuleSet_Default {
   public:
    bool SkillCastEnabled() const override { return true; }
    bool SwapPCActorEnabled() const override { return true; }
  };

  Ptr<GameRuleSet> RuleSet() const override { return _scenarioRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Event; }
  eDifficulty::e CurrentDifficulty() const override;
  bool IsNuclearMode() const override { return false; }
  bool IsNetworkPlay() const override { return false; }
  std::vector<std::string> ActivatedRuleBuffs() const override;
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::EVENT; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

 protected:
  bool CheckValid() const override;
  std::optional<LevelNode> LoadLevelNode() const override { return LoadStageLevel(GetSubStageData()); }
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_EventDungeon> Param() const;
  static Ptr<GameRuleParameter_Lobby> DungeonLobby();

  static inline const Ptr<GameRuleSet> _scenarioRuleSet = New<GameRuleSet_EventDungeon>();
};
