/*
 * Starts the camera work, screen effects, sounds and particles that go with a skill.
 * ActivateSkillDirect first finds out whether the caster counts as controlled and whether the
 * running rule shows directions, then schedules the cut-in, whose answer decides if the other
 * effects run on unscaled time. A channeling step takes a shorter way that only shakes the camera
 * and blurs. Particles and the network player's sound are started for a cast even without
 * directInfo.
 */
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/EffectManager.h"
#include "battle/modes/GameRuleSet.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/animation/Animator.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "startup/OptionManager.h"
#include "ui/hud/UIPopup_SkillPresent.h"

namespace {

bool IsControlled(Ref<GameActor> caster) {
  const Ref<GameActor> controlled = GameController::Sets().ControlTarget();
  // While no actor is controlled, every caster passes, so the effects still show.
  return !controlled || controlled == caster;
}

bool DoesRuleShowDirection() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  const Ptr<GameRuleSet> switches = rule ? rule->RuleSet() : nullptr;
  // No running rule, or a rule without a rule set, counts as a yes.
  return !switches || switches->ShowSkillDirection();
}

/// Lets the player's character move on while the cut-in holds game time still. The answer puts it back.
Callback<> AnimateInRealTime() {
  const Ref<GameActor> controlled = GameController::Sets().ControlTarget();
  const Ref<Animator> animator = controlled ? controlled->ActorAnimator() : nullptr;
  if (!animator) return nullptr;
  // The old mode is kept for the callback, so an animator that already ran unscaled goes back to
  // just that.
  const auto before = std::exchange(animator->updateMode, Animator::UpdateMode::UnscaledTime);
  return {animator.Get(), [animator, before] { animator->updateMode = before; }};
}

void ShowCutIn(const Ptr<SkillDirectTableData>& presentation, Ref<GameActor> caster) {
  // The animator is switched only once the popup is open, because the popup receives the callback
  // that puts it back. Without a popup, nobody would hold that callback.
  if (const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_SkillPresent>())
    popup->Init(presentation, AnimateInRealTime());

  const Ref<GameController> controller = GameController::Instanced();
  const Ref<GameCamera> camera = controller ? controller->GameCameraRoot() : nullptr;
  // This runs after a delay, so the caster is tested again here, as are the controller and its
  // camera.
  const Ptr<AnimatorController> move = caster ? caster->CameraAnimationController() : nullptr;
  if (camera && move) camera->PlayGameCameraAnimation(move);
}

/// Answers whether a cut-in will be shown.
bool ScheduleCutIn(const Ptr<SkillDirectTableData>& presentation, Ref<GameActor> caster) {
  if (!presentation->skillPresentUIFx) return false;
  if (!OptionManager::State()->ingameUiEffectEnabled) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Good,
                          "[TriggerAction] Special Skill effect skip (Ingame UI effect option disabled.)");
    return false;
  }
  Qv::Utils::SafeInvokeDelay(presentation->skillPresentDelay,
                             [presentation, caster] { ShowCutIn(presentation, caster); });
  // The caller needs the answer now, since it registers the other effects with their time mode
  // before a delayed cut-in opens.
  return true;
}

void Shake(const SkillDirectTableData& presentation, Ref<GameActor> caster, bool unscaled) {
  const Ref<EffectManager> effects = EffectManager::Instance();
  effects->RegistEffect_CamShake(presentation, unscaled);
  // The directional shake follows the way the caster faces, so Shake needs a caster that is not
  // null.
  effects->RegistEffect_CamShakeDir(presentation, caster->Object()->Forward(), unscaled);
  effects->RegistEffect_CamShakeRad(presentation, unscaled);
  effects->RegistEffect_RadialBlur(presentation, unscaled);
}

void MoveCamera(const SkillDirectTableData& presentation, bool unscaled) {
  const Ref<EffectManager> effects = EffectManager::Instance();
  effects->RegistEffect_TimeScale(presentation);
  effects->RegistEffect_CamZoom(presentation, true, unscaled);
  effects->RegistEffect_CamZoom(presentation, false, unscaled);
  effects->RegistEffect_CamDown(presentation, unscaled);
  effects->RegistEffect_CamRot(presentation, unscaled);
  effects->RegistEffect_CamHeight(presentation, unscaled);
  effects->RegistEffect_BlackOut(presentation, unscaled);
}

}  // namespace

void SkillTableData::ActivateSkillDirect(Ref<GameActor> pCaster, bool bPresentEvent, int nIndex) {
  const bool isControlled = IsControlled(pCaster);
  if (!bPresentEvent) {
    // No cut-in is scheduled for a step, so its shake runs in game time.
    if (directInfo && isControlled) Shake(*directInfo, pCaster, false);
    return;
  }

  // A cut-in stops game time, so whatever goes with it runs in real time.
  bool unscaled = false;
  if (directInfo) {
    const bool isDirected = isControlled && DoesRuleShowDirection();
    // ScheduleCutIn acts as well as answers, and the && keeps it from running for a caster that is
    // not controlled or under a rule that hides directions.
    unscaled = isDirected && ScheduleCutIn(directInfo, pCaster);
    // Has to come before Shake and MoveCamera, whose newly registered effects it could otherwise
    // remove.
    EffectManager::Instance()->RemoveNotActivatedEffects();
    // A channeling skill shakes on each of its steps instead.
    if (isControlled && !isChanneling) Shake(*directInfo, pCaster, unscaled);
    // Unlike the shakes and camera moves, these sounds do not depend on who is controlled.
    directInfo->sfxA->Play(pCaster);
    directInfo->sfxB->Play(pCaster);
    if (isDirected) MoveCamera(*directInfo, unscaled);
  }

  // Sharing ownership from `this` requires that the skill is itself held by a Ptr.
  const Ptr<SkillTableData> skill = PtrTo(this);
  EventManager::CreateParticleOnActor(pCaster, skill, eSkillAbilEnableType::WhenReady, nIndex, unscaled);
  pCaster->PlaySoundSkillForNetworkPlayer(directInfo ? directInfo->sfxA : nullptr,
                                          directInfo ? directInfo->sfxB : nullptr, skill,
                                          eSkillAbilEnableType::WhenReady, nIndex, unscaled);
}
