#pragma once

#include "battle/modes/GameRule.h"
#include "framework/core/shell/SingletonBehaviour.h"

/// Owns the rule of the running game mode.
class RuleManager : public Qv::SingletonBehaviour<RuleManager> {
  COMPONENT(RuleManager, Qv::SingletonBehaviour<RuleManager>)

 public:
  void GameRuleInitialize();
  /// Empty outside a mode. It never creates the manager, so it also answers where there is no scene.
  static Ref<GameRule> RunningRule() { return Instanced() ? Instanced()->_currentGameRule : nullptr; }

  void OnWake() override;

 private:
  Ref<GameRule> _currentGameRule;
};
