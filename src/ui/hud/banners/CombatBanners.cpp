/*
 * Answers combat events with banners: each concrete banner subscribes when it wakes and plays its
 * tween through PlayInTurn, the counter banners after a delay. One static reference to the banner
 * played last is shared by them all, and through it a newcomer ends the run of its predecessor.
 */
#include "ui/hud/banners/CombatBanners.h"

#include "battle/actors/EventManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/extensions/Extension_Camera.h"
#include "framework/presentation/tween/TweenBase.h"
#include "framework/presentation/widgets/SpriteAnimator.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "net/NetworkManager.h"

DEFINE_COMPONENT(CombatBanner)
DEFINE_COMPONENT(CounterBanner)
DEFINE_COMPONENT(UIFeature_CounterLv1)
DEFINE_COMPONENT(UIFeature_CounterLv2)
DEFINE_COMPONENT(UIFeature_CounterLv3)
DEFINE_COMPONENT(UIFeature_ChainSkill)
DEFINE_COMPONENT(UIFeature_MultiKill)
DEFINE_COMPONENT(UIFeature_TriggerAction)

namespace {

constexpr float kFirstCounterDelay = 0.2f;
constexpr float kHigherCounterDelay = 0.6f;
constexpr int64_t kTriggerActionPauseMs = 3000;
constexpr float kTriggerParticleSeconds = 3;
constexpr float kTriggerShakeGain = 4.5f;
constexpr float kTriggerShakeSeconds = 2;

}  // namespace

void CombatBanner::Describe(Fields& f) { FIELDS(f, _tweenAnimation); }

void CombatBanner::PlayInTurn() {
  // A banner that follows itself is not stopped but simply played again, and one whose tween is no
  // longer enabled is left alone.
  if (showing && showing != Ref<CombatBanner>(this) && showing->_tweenAnimation->Enabled()) {
    showing->_tweenAnimation->Stop(true);
    // Lets a counter banner switch its images off when its run is cut short.
    showing->OnReplaced();
  }
  showing = Ref<CombatBanner>(this);
  _tweenAnimation->ForcePlay();
}

// The images come on a frame before the tween starts. The end handler is added as unique, so
// repeated shows do not pile up copies of it.
Routine CounterBanner::Show(float delay) {
  co_await Seconds(delay);
  EnableImages(true);
  co_await NextFrame();
  _tweenAnimation->OnEndCallback.AddUnique(this, &CounterBanner::OnEnd);
  PlayInTurn();
}

void CounterBanner::EnableImages(bool enabled) {
  Qv::Utils::SafeEnable(Object()->GetComponentsInChildren<Image>(), enabled);
}

void UIFeature_CounterLv1::OnWake() {
  EventManager::CombatTrigger.onCounterLv1Event.Add(this, [this] {
    // The sounds start with the event itself, ahead of the delayed banner.
    GameTable_SFX::PlaySound("SFX_LevelUp_Complete");
    GameTable_SFX::PlaySound("SFX_Stage_Result_Failure");
    ShowAfter(kFirstCounterDelay);
  });
}

void UIFeature_CounterLv2::OnWake() {
  EventManager::CombatTrigger.onCounterLv2Event.Add(this, [this] { ShowAfter(kHigherCounterDelay); });
}

void UIFeature_CounterLv3::OnWake() {
  EventManager::CombatTrigger.onCounterLv3Event.Add(this, [this] { ShowAfter(kHigherCounterDelay); });
}

void UIFeature_ChainSkill::OnWake() {
  EventManager::CombatTrigger.onChainSkillEvent.Add(this, [this] { PlayInTurn(); });
}

void UIFeature_MultiKill::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _spriteAnims);
}

void UIFeature_MultiKill::OnWake() {
  EventManager::CombatTrigger.onMultiKillEvent.Add(this, &UIFeature_MultiKill::OnMultiKill);
}

void UIFeature_MultiKill::OnMultiKill() {
  PlayInTurn();
  for (const auto animation : _spriteAnims) animation->StartAnimation();
}

void UIFeature_TriggerAction::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _particles);
}

void UIFeature_TriggerAction::OnWake() {
  EventManager::CombatTrigger.onTriggerActionSkillEvent.Add(this, &UIFeature_TriggerAction::OnTriggerAction);
}

void UIFeature_TriggerAction::OnTriggerAction() {
  const int64_t now = NetworkManager::GetCurrentTimeMills().value;
  // With the last banner at 10000, a hit at 12999 is dropped and one at 13000 plays. Dropped hits
  // leave the time as it is, so a steady stream of them cannot hold the banner back for good.
  if (now < lastTime + kTriggerActionPauseMs) return;
  lastTime = now;

  const Ref<GameController> controller = GameController::Instanced();
  // Without a controller or camera rig only the shake is left out.
  if (const Ref<GameCamera> rig = controller ? controller->GameCameraRoot() : nullptr)
    Qv::Extension_Camera::Amplify(rig->CurCamera(), kTriggerShakeSeconds, kTriggerShakeGain);
  PlayInTurn();
  StartRoutine(PlayParticles());
}

// Runs apart from the tween: when another banner takes the place, these particles still last their
// three seconds. They are activated before they are played.
Routine UIFeature_TriggerAction::PlayParticles() {
  Qv::Utils::SafeActive(_particles, true);
  for (const auto particles : _particles) particles->Play();
  co_await Seconds(kTriggerParticleSeconds);
  Qv::Utils::SafeActive(_particles, false);
}
