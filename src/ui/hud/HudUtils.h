#pragma once

#include <limits>

#include "base/Ref.h"

class ExtraBuffManager;
class ParticleSystem;
class Text;

/// What the widgets of the battle screen have in common.
namespace HudUtils {

/// A battle is running and has not ended.
bool BattleAcceptsCommands();
/// Null outside a battle, and while team skills are switched off.
ExtraBuffManager* ExtraBuffs();
/// Shows and plays the effect, or stops and hides it. A missing one is no error.
void ShowEffect(Ref<ParticleSystem> effect, bool show);

/// Seconds of cooldown in a label, which is rewritten only when the tenths change.
class CooltimeLabel {
 public:
  void Show(Ref<Text> label, float seconds);

 private:
  int lastCooltimeX10 = std::numeric_limits<int>::min();
};

}  // namespace HudUtils
