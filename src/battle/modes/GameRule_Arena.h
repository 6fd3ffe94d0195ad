#pragma once

#include <string>
#include <vector>

#include "battle/modes/GameRule_InGame.h"

struct ServerResponse_PlayResult;

/// The rule of a match against another player's squad: both squads fight on their own until one is beaten or the
/// time runs out. It serves the arena and the league.
class GameRule_Arena : public GameRule_InGame {
  COMPONENT(GameRule_Arena, GameRule_InGame)

  class GameRuleSet_Arena : public GameRuleSet_Default {
   public:
    eAutoPlayState::e ControlEnabled() const override { return eAutoPlayState::FullAuto; }
    bool SkillCastEnabled() const override { return true; }
    bool SwapPCActorEnabled() const override;
    bool ShowSkillDirection() const override;
  };

  GameRule_Arena() = default;

  Ptr<GameRuleSet> RuleSet() const override { return _scenarioRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Arena; }
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }
  eStageBuffType::e GetStageBuffType() const override;
  Ptr<UserSquadState> GetUserSquad() const override;
  std::string GetBaseSceneName() const override;
  Ptr<SubStageTableData> GetSubStageData() const override;
  void CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  const std::string& MyName() const { return myName; }
  const std::string& OpponentName() const { return opponentName; }
  const std::vector<Ref<GameActor>>& Opponents() const { return _opponents; }

  /// The player leaves the battle: the league counts it as a loss, the arena does not hear of it.
  void GiveUp();
  /// Fills in the lobby screen of this mode, unless another one is set.
  Ptr<GameRuleParameter_Lobby> SetLobbyParam(Ptr<GameRuleParameter_Lobby> param) const;
  void SetLobbyParam(GameRuleParameter_Lobby& param) const;
  /// Skills come round faster in a duel: the ultimate by its own share, the others by theirs.
  static void SetSkillCooltime(GameActor& actor);

 protected:
  bool CheckValid() const override;
  void PostInit() override;
  bool UsingAutoSwap() const override;
  bool UsingDefaultDefeatRule() const override { return false; }
  void PostUpdate(const Callback<eInGameResult::e>& pOnChangeResult) override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  Routine ScenarioGame_Draw(ContinueCallback pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_Arena> Param() const { return RuleParam().As<GameRuleParameter_Arena>(); }
  bool IsLeague() const;
  /// Sends this match's result; the reply, or null, goes to `onReply`.
  void SendResult(eInGameResult::e result, Callback<Ptr<ServerResponse_PlayResult>> onReply);
  /// The change of league score that the last reply made, and the arena points that it paid.
  int ScoreChange() const;
  static int PvPPoints(const Ptr<ServerResponse_PlayResult>& reply);
  void BuildOpponents();
  void ApplyOpponentLeaderSkill();

  std::string myName;
  std::string opponentName;
  std::vector<Ref<GameActor>> _opponents;

  static inline const Ptr<GameRuleSet> _scenarioRuleSet = New<GameRuleSet_Arena>();
};
