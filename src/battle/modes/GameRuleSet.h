#pragma once

#include "base/Ptr.h"
#include "game/definitions/enums/SystemEnums.h"

/// The switches in which the game modes differ.
class GameRuleSet {
 public:
  virtual ~GameRuleSet() = default;

  /// What holds while no rule runs.
  static const Ptr<GameRuleSet>& DefaultRule();

  /// Anything but `Manual` takes the pad and the auto-play button away from the player.
  virtual eAutoPlayState::e ControlEnabled() const = 0;
  virtual bool SkillCastEnabled() const = 0;
  virtual bool SwapPCActorEnabled() const = 0;
  virtual bool ShowSkillDirection() const = 0;
};

class GameRuleSet_Default : public GameRuleSet {
 public:
  eAutoPlayState::e ControlEnabled() const override { return eAutoPlayState::Manual; }
  bool SkillCastEnabled() const override { return false; }
  bool SwapPCActorEnabled() const override { return false; }
  bool ShowSkillDirection() const override { return true; }
};

inline const Ptr<GameRuleSet>& GameRuleSet::DefaultRule() {
  static const Ptr<GameRuleSet> defaultRule = New<GameRuleSet_Default>();
  return defaultRule;
}
