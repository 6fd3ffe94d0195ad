#pragma once

#include "base/Event.h"
#include "battle/modes/GameRule.h"
#include "framework/core/shell/SingletonBehaviour.h"

class UIPopup_LoadingScreen;
struct ServerData_Item;

/// The totals of idle battles that follow one another.
struct IdleGetRewardState {
  int m_playCount = 0;
  int m_couponCount = 0;
  /// One entry for each item id.
  std::vector<Ptr<ServerData_Item>> m_resultReward;
};

/// Owns the rule of the running game mode, which is a component of its own object.
class RuleManager : public Qv::SingletonBehaviour<RuleManager> {
  COMPONENT(RuleManager, Qv::SingletonBehaviour<RuleManager>)

  /// The new rule has its parameter and is about to initialise.
  static inline Event<eGameRuleType::e> onRuleChange;
  /// The new rule has initialised successfully.
  static inline Event<eGameRuleType::e> onRuleChanged;

  // These never create the manager, so they also answer where there is no scene.
  /// Empty outside a mode.
  static Ref<GameRule> RunningRule() { return Instanced() ? Instanced()->_currentGameRule : nullptr; }
  static bool IsNetworkPlay() { return RunningRule() && RunningRule()->IsNetworkPlay(); }
  static bool IsRunning(eGameRuleType::e eType) { return RunningRule() && RunningRule()->GetGameRuleType() == eType; }
  static Ptr<GameRuleSet> GameRuleSets() {
    return RunningRule() ? RunningRule()->RuleSet() : GameRuleSet::DefaultRule();
  }

  Ref<GameRule> CurrentGameRule() const { return _currentGameRule; }
  /// For tests that need a rule without a change of mode.
  void SetCurrentGameRule(Ref<GameRule> rule) { _currentGameRule = rule; }
  /// Null outside the idle mode.
  const Ptr<IdleGetRewardState>& IdleRewardState() const { return m_idleRewardState; }
  void SetIdleRewardState(Ptr<IdleGetRewardState> state) { m_idleRewardState = std::move(state); }

  /// Replaces the rule; a battle's initialises behind the loading screen. `pOnComplete` runs only after success.
  /// The last two are for the screen saver of the idle mode.
  void ChangeGameMode(eGameRuleType::e eType, Ptr<GameRuleParameter> pParam, Callback<Ref<GameRule>> pOnComplete,
                      bool protectMode = false, float protectDelay = 0);
  void ReleaseCurrentRule(bool bKillPrecacheAll);
  /// Starts the first mode after the title: the first stage for a new player, otherwise the lobby.
  void GameRuleInitialize();
  /// Hides the drop box in a level that a script has just changed to.
  void AssignEquipDropBox();

 private:
  void StartRule(eGameRuleType::e type, Ref<UIPopup_LoadingScreen> loading, Callback<Ref<GameRule>> onComplete);
  Routine AssignEquipDropBoxAtEndOfFrame();

  Ref<GameRule> _currentGameRule;
  Ptr<IdleGetRewardState> m_idleRewardState;
};
