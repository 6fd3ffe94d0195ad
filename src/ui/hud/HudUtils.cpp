/*
 * Answers what the running battle allows, and updates HUD parts only when their state differs from
 * what is shown.
 */
#include "ui/hud/HudUtils.h"

#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/RuleManager.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameConstants.h"

namespace HudUtils {

bool BattleAcceptsCommands() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  return rule && rule->ruleProcRunning && !rule->ingameEnd;
}

// Null without an in-game rule or with trigger actions disabled, so callers must check.
ExtraBuffManager* ExtraBuffs() {
  const auto rule = RuleManager::RunningRule().As<GameRule_InGame>();
  return rule && GameConstants::ENABLE_TRIGGER_ACTION ? rule->extraBuffManager.Get() : nullptr;
}

void ShowEffect(Ref<ParticleSystem> effect, bool show) {
  if (!effect) return;
  effect->Object()->SetActive(show);
  // Keeps repeated calls from restarting an effect that already plays.
  if (show == effect->IsEmitting()) return;
  show ? effect->Play() : effect->Stop();
}

void CooltimeLabel::Show(Ref<Text> label, float seconds) {
  // Negative times count as 0. Going from 3.14 to 3.12 seconds stays at 31 tenths, so the text is
  // left alone.
  const int tenths = std::max(Math::ToInt(seconds * 10), 0);
  if (std::exchange(lastCooltimeX10, tenths) != tenths)
    Qv::UIUtils::SafeSetText(label, Qv::UIUtils::GetCooltimeStr(tenths));
}

}  // namespace HudUtils
