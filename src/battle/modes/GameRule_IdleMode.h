#pragma once

#include <string>
#include <vector>

#include "battle/modes/GameRule_InGame.h"

struct IdleGetRewardState;
struct ServerResponse_PlayResult;

/// The rule of one idle battle: the whole squad fights on the field at once, on its own, and the result screens start
/// the stage again. The run's totals are kept by the rule manager from one idle battle to the next.
class GameRule_IdleMode : public GameRule_InGame {
  COMPONENT(GameRule_IdleMode, GameRule_InGame)

  /// The spacing of the three places at the start.
  static constexpr float IDLEMODE_PLAY_STARTPOS_X_CORRECTION = 1.0f;
  static constexpr float IDLEMODE_PLAY_STARTPOS_Z_CORRECTION = 2.5f;

  Ptr<GameRuleSet> RuleSet() const override { return _idleModeRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::IdleMode; }
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::IDLEMODE; }
  Ptr<SubStageTableData> GetSubStageData() const override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// Where the character at place `index` of the squad starts, for a level that starts at `start`.
  static Vector3 StartPosition(Vector3 start, int index);
  /// Adds one won battle and what its reply brought to the run's totals.
  static void AddToTotals(IdleGetRewardState& totals, const SubStageTableData& stage,
                          const ServerResponse_PlayResult& reply);

 protected:
  bool CheckValid() const override;
  void PostInit() override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_IdleMode> Param() const { return RuleParam().As<GameRuleParameter_IdleMode>(); }

  static inline const Ptr<GameRuleSet> _idleModeRuleSet = New<GameRuleSet_Battle>(eAutoPlayState::FullAuto, true);
};
