#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "battle/modes/GameRule.h"
#include "game/definitions/enums/CombatEnums.h"
#include "net/eServerResult.h"

class ExtraBuffManager;
class ItemDropManager;
class SubStageTableData;

/// The switches of a battle in which the player casts skills and swaps characters.
class GameRuleSet_Battle : public GameRuleSet_Default {
 public:
  /// `control` is who steers. With `hideDirectionInNetworkPlay` no skill direction shows while a network battle runs.
  explicit GameRuleSet_Battle(eAutoPlayState::e control = eAutoPlayState::Manual,
                              bool hideDirectionInNetworkPlay = false)
      : _control(control), _hideDirectionInNetworkPlay(hideDirectionInNetworkPlay) {}

  eAutoPlayState::e ControlEnabled() const override { return _control; }
  bool SkillCastEnabled() const override { return true; }
  bool SwapPCActorEnabled() const override { return true; }
  bool ShowSkillDirection() const override;

 private:
  eAutoPlayState::e _control;
  bool _hideDirectionInNetworkPlay;
};

/// The skeleton of every battle mode. It prepares the level and the squad, runs the battle in attempts until one has a
/// result that stands, and then leaves the result screens and the way back to the mode.
class GameRule_InGame : public GameRule {
  COMPONENT(GameRule_InGame, GameRule)

  GameRule_InGame();

  /// What most battles are: skills and swaps in the player's hands, one difficulty, no nuclear stage, played alone,
  /// with the buffs chosen before the start.
  Ptr<GameRuleSet> RuleSet() const override { return _battleRuleSet; }
  eDifficulty::e CurrentDifficulty() const override { return eDifficulty::Normal; }
  bool IsNuclearMode() const override { return false; }
  bool IsNetworkPlay() const override { return false; }
  std::vector<std::string> ActivatedRuleBuffs() const override;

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
  /// The player's characters on the field, in squad order, for a mode that places them itself; empty in the others.
  const std::vector<Ref<GameActor>>& MyActors() const { return _myActors; }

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
  /// Whether the mode was given a stage id and it names one of the mode's stages; what is wrong is logged under
  /// `tag`.
  bool CheckStageTid(std::string_view tag, std::string_view stageTid) const;
  /// Puts every squad character at `place` of the level's start and its place in the squad, and switches it on; one
  /// for whose place there is no position stays where it was made. The characters in squad order.
  std::vector<Ref<GameActor>> PlaceSquad(const std::function<std::optional<Vector3>(Vector3, int)>& place) const;
  /// Whether the mode's limit of continues leaves one to offer. The offer that shows none left is still made, so a
  /// limit of 3 makes 4 offers.
  bool ContinueWithinLimit() const { return m_limitContinueCount != 0 && m_nowContinueCount <= m_limitContinueCount; }
  /// The defeat screen of a mode that offers a continue at the first defeat only.
  Routine FirstDefeatContinues(Callback<bool, eGameContinueParam::e> pCallback);

  /// A lobby that opens `screen`; a plain one without `open`.
  static Ptr<GameRuleParameter_Lobby> LobbyOpening(const char* screen, bool open = true);
  /// `lobby`, or a new one when it is null, set to open `screen`.
  static Ptr<GameRuleParameter_Lobby> ShowScreenIn(Ptr<GameRuleParameter_Lobby> lobby, const char* screen);
  /// A lobby at the episode of this battle's stage that opens `screen`.
  Ptr<GameRuleParameter_Lobby> StageLobbyOpening(const char* screen) const;
  /// Opens the character store or the item store instead, when the player chose one on a result screen; false when
  /// neither was chosen.
  static bool OpenStoreIfChosen(GameRuleParameter_Lobby& lobby, eGameContinueParam::e choice);
  /// The way out of a mode that goes back to `screen`, or to the store chosen on the result screen, and only on the
  /// plain way back to the lobby.
  void ReturnToScreen(const char* screen, eGameContinueState::e state, eGameContinueParam::e choice);

  void OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) override;

  virtual bool CheckValid() const = 0;
  /// The stage's own level, by default.
  virtual std::optional<LevelNode> LoadLevelNode() const { return LoadStageLevel(GetSubStageData()); }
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
  std::vector<Ref<GameActor>> _myActors;

 private:
  Routine Prepare(Callback<float> onProgress, Callback<bool> onComplete);
  Routine AbandonPreparation(Callback<bool> onComplete);
  void CreateStriker(Vector3 position, Vector3 euler);
  void RegisterExtraBuffs();
  /// Prepares the driver for what the battle draws, with the bar from where the level left it to its end.
  /// With the drama in front of them while it runs.
  Routine WarmUp(Callback<float> onProgress, RoutineHandle drama);
  /// `onShown` runs once the drama's first part shows, or at once when there is none to show.
  Routine PlayDramaOnce(std::string key, Callback<> onShown = nullptr);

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

  static inline const Ptr<GameRuleSet> _battleRuleSet = New<GameRuleSet_Battle>();
};
