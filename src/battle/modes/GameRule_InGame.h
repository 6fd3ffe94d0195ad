#pragma once

#include "base/Json.h"
#include "battle/modes/GameRule.h"
#include "game/definitions/enums/CombatEnums.h"
#include "net/eServerResult.h"

class ExtraBuffManager;
class ItemDropManager;
class SubStageTableData;

/// The skeleton of every battle mode. It prepares the level and the squad, runs the battle in attempts until one has a
/// result that stands, and then leaves the result screens and the way back to the mode.
class GameRule_InGame : public GameRule {
  COMPONENT(GameRule_InGame, GameRule)

  GameRule_InGame();

  /// Starts the main loop, once the rule has initialised.
  bool SetScenarioStart();

  virtual Ptr<UserSquadState> GetUserSquad() const;
  virtual std::string GetBaseSceneName() const;
  virtual Ptr<SubStageTableData> GetSubStageData() const = 0;
  virtual void CallToLobby(Ptr<GameRuleParameter_Lobby> pParam);
  /// With `bShowLinkedUI` the lobby opens the screen that this battle was started from.
  virtual void ChangeToLobby(bool bShowLinkedUI) = 0;

  const Ptr<::ItemDropManager>& ItemDropManager() const { return m_ItemdropManager; }
  bool GameContinued() const { return _gameContinued; }
  void SetGameContinued(bool continued) { _gameContinued = continued; }
  /// Whether the countdown of the continue offer has run out.
  bool IsTimeOver() const { return m_isTimeOver; }
  void SetIsTimeOver(bool over) { m_isTimeOver = over; }
  int NowContinueCount() const { return m_nowContinueCount; }

  Ptr<ExtraBuffManager> extraBuffManager;

 protected:
  /// A level document, and what the stage adds to it.
  struct LevelNode {
    Json node;
    int nSceneLevel = 0;
    eActorElementType::e eElement = eActorElementType::Max;
  };
  using ContinueCallback = Callback<eGameContinueState::e>;

  static constexpr int kNoContinueLimit = -1;

  /// Nothing, with the reason logged, when the stage's document is missing or damaged.
  static std::optional<LevelNode> LoadStageLevel(const Ptr<SubStageTableData>& stage);

  void OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) override;

  virtual bool CheckValid() const = 0;
  virtual std::optional<LevelNode> LoadLevelNode() const = 0;
  virtual void PostInit() {}
  virtual bool UsingAutoSwap() const { return true; }
  virtual bool UsingDefaultDefeatRule() const { return true; }
  /// Every frame of an attempt, for a mode that decides the result by itself.
  virtual void PostUpdate(const Callback<eInGameResult::e>& pOnChangeResult) {}
  virtual bool ContinueEnabled() const = 0;
  virtual Routine ScenarioGame_Victory(bool bSkipAnim, ContinueCallback pOnClose);
  /// `vAliveState` tells for each place in the squad whether its character survived.
  virtual Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) = 0;
  virtual Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) = 0;
  virtual Routine ScenarioGame_Draw(ContinueCallback pCallback) { return {}; }
  /// Leaves the battle.
  virtual void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) = 0;

  int m_nowContinueCount = 0;
  int m_limitContinueCount = kNoContinueLimit;

 private:
  Routine Prepare(Callback<float> onProgress, Callback<bool> onComplete);
  Routine AbandonPreparation(Callback<bool> onComplete);
  void CreateStriker(Vector3 position, Vector3 euler);
  void RegisterExtraBuffs();
  Routine PlayDramaOnce(std::string key);

  Routine RunBattle();
  Routine RunAttempt();
  void EndAttempt(eInGameResult::e result);
  void OnGameVictory(eInGameResult::e result, bool skipAnim);
  bool IsAutoSwapDue() const;
  /// False when nobody is left to fight.
  bool SwapOrFightOn(Ref<GameActor_PC> previous, bool automatic);

  Routine OfferContinue();
  void OnContinueAccepted();
  void OnContinuePaid(eServerResult::e result);
  void ReviveSquad();
  std::vector<bool> AliveStates() const;
  Routine StrikeVictoryPose(Ref<GameActor_PC> winner);
  Routine LeaveBattle();

  RoutineHandle _proc_InGame;
  bool _gameContinued = false;
  Ptr<::ItemDropManager> m_ItemdropManager;
  bool m_isTimeOver = false;

  eInGameResult::e _gameResult = eInGameResult::Max;
  eGameContinueState::e _continueState = eGameContinueState::ToLobbyDefault;
  eGameContinueParam::e _continueParam = eGameContinueParam::Max;
  bool _waitForGameEnd = false;
  bool _skipVictoryAnim = false;
  bool _waitForUI = false;
  bool _isPayingForContinue = false;
  bool _continueGame = false;
};
