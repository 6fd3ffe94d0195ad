#pragma once

#include <string>
#include <vector>

#include "battle/modes/GameRule_InGame.h"

/// The rule of one clan-battle stage: the whole squad fights the clan's target at once, on its own, and the damage it
/// deals is the score. A victory reports the result; any other end reports it and then the finished score.
class GameRule_ClanBattle : public GameRule_InGame {
  COMPONENT(GameRule_ClanBattle, GameRule_InGame)

  /// The spacing of the three places at the start.
  static constexpr float CLANBATTLE_PLAY_STARTPOS_X_CORRECTION = 1.0f;
  static constexpr float CLANBATTLE_PLAY_STARTPOS_Z_CORRECTION = 2.5f;

  Ptr<GameRuleSet> RuleSet() const override { return _clanBattleRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::ClanBattle; }
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::CLANBATTLE; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// Where the character at place `index` of the squad starts, for a level that starts at `start`; a place past the
  /// third has none.
  static std::optional<Vector3> StartPosition(Vector3 start, int index);

 protected:
  bool CheckValid() const override;
  void PostInit() override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_ClanBattleMode> Param() const { return RuleParam().As<GameRuleParameter_ClanBattleMode>(); }

  static inline const Ptr<GameRuleSet> _clanBattleRuleSet = New<GameRuleSet_Battle>(eAutoPlayState::FullAuto, true);
};
