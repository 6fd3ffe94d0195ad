/*
 * Runs the actors that the AI controls: how they appear, take turns with their skills, react to
 * hits and, for a boss, get introduced. `OnSetActorData` picks the fighting habits and starts the
 * drop-in for ordinary enemies. Each `Tick` counts down the hit recovery and checks whether the
 * player has come close enough to a boss that has presentation data. If so, a separate routine
 * stops game time, moves the camera in behind a banner and puts everything back.
 * `_lastActiveSkillIndex` ties the cooldowns, the cast check and the cast itself together, so that
 * outside the arena active skills come in order.
 */
#include "battle/actors/GameActor_ENPC.h"

#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/entity/GameObjectFollower.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/SkillTableData.h"
#include "ui/screens/stage/story/UIPopup_BossPresent.h"

DEFINE_COMPONENT(GameActor_ENPC)

namespace {

constexpr float FADE_IN_SIZE_DURATION = 0.3f;
constexpr Vector3 FADE_IN_INIT_POS{0, 3, 0};
constexpr float kSpawnSoundVolume = 0.5f;
constexpr float kHitRecoverySeconds = 1.5f;
/// Of the hit flash's time.
constexpr float kGlowShare = 0.4f;
// A boss's entrance, in real seconds. The camera closes in to that share of its distance.
constexpr float kCameraMoveSeconds = 0.4f, kMaskFadeSeconds = 0.25f, kCloseUpShare = 0.4f;

bool IsArena() { return RuleManager::IsRunning(eGameRuleType::Arena); }

/// Keeps a boss's default attack two seconds clear of its skill.
float SpaceAround(float attackDue, float skillDue) {
  const float lead = skillDue - attackDue;
  if (lead > -2 && lead < 1) return skillDue + 3;
  return lead >= 1 && lead < 2 ? attackDue - 1 : attackDue;
}

void SetHudAlpha(float alpha) {
  const Ref<GameController> controller = GameController::Instanced();
  if (controller && controller->MainCanvas()) controller->MainCanvas()->SetAlpha(alpha);
}

bool IsShown(Ref<Qv::UIPopup> popup) { return popup && popup->IsActiveAndEnabled(); }

void FadeMask(bool away) {
  if (const auto overlay = Qv::QvGlobalUI::Instance()) overlay->MaskFade(away, kMaskFadeSeconds, true);
}

}  // namespace

void GameActor_ENPC::OnSetActorData() {
  // Without an agent neither the habits nor the entrance below are set up.
  if (!_navAgent) return;
  if (_isBossENPC || IsPinned()) {
    _navAgent->avoidancePriority = GameDefine::ACTOR_AGENT_PRIORITY_FIXED;
    _confrontSkillCool =
        Random::Range(GameDefine::ACTOR_BOSS_CONFRONT_SKILLCOOL_MIN, GameDefine::ACTOR_BOSS_CONFRONT_SKILLCOOL_MAX);
    _confrontDistance =
        Random::Range(GameDefine::ACTOR_BOSS_CONFRONT_DISTANCE_MIN, GameDefine::ACTOR_BOSS_CONFRONT_DISTANCE_MAX);
    // Bosses and pinned actors skip the layer change, the appear animation and the drop-in.
    return;
  }

  _navAgent->avoidancePriority = GameDefine::ACTOR_AGENT_PRIORITY_ENPC;
  const auto definition = GetTableData().As<ActorTableData_ENPC>();
  if (!definition || definition->balanceType != eENPCBalanceType::ENPC_Type_Test_01) {
    // One random number drives both values, so cooldown and distance sit at the same point of
    // their ranges. At 0.5 both land in the middle.
    const float caution = Qv::RandomUtils::GetPreGeneratedRandom();
    _confrontSkillCool = Math::Lerp(GameDefine::ACTOR_ENPC_CONFRONT_SKILLCOOL_MIN,
                                    GameDefine::ACTOR_ENPC_CONFRONT_SKILLCOOL_MAX, caution);
    _confrontDistance =
        Math::Lerp(GameDefine::ACTOR_ENPC_CONFRONT_DISTANCE_MIN, GameDefine::ACTOR_ENPC_CONFRONT_DISTANCE_MAX, caution);
  }
  Object()->SetLayer(Layers::Of("ENPC"));
  SetAnimTrigger(ANIMSTATE_APPEAR, true);
  StartRoutine(FadeInSize());
}

/// It drops in from above, growing as it falls.
Routine GameActor_ENPC::FadeInSize() {
  const Ref<SceneObject> root = Object()->FindChild(GameDefine::ACTOR_PIVOT_ROOT);
  if (!root) co_return;
  const Vector3 fullSize = root->LocalScale();
  for (float elapsed = 0; elapsed < FADE_IN_SIZE_DURATION; elapsed += Time::Delta()) {
    const float progress = elapsed / FADE_IN_SIZE_DURATION;
    // Full size is reached after a third of the time, while the fall takes all of it.
    root->SetLocalScale(fullSize * std::min(progress * 3, 1.0f));
    // The height is divided by the current scale, but by no less than 0.5, since the scale starts
    // at zero. For a full size of 1 it begins at 3 / 0.5 = 6 and is 1.5 at half time.
    root->SetLocalPosition(FADE_IN_INIT_POS * (1 - progress) / std::max(root->LocalScale().y, 0.5f));
    co_await NextFrame();
  }
  // The loop ends before progress reaches 1, so the exact end values are set here.
  root->SetLocalScale(fullSize);
  root->SetLocalPosition({});
}

void GameActor_ENPC::StartSpawnEffect() {
  const auto screenSaver = GameSystem_ScreenProtector::Instanced();
  // The effect needs the protector to be present and not to block effects. The sound plays in
  // either case.
  if (screenSaver && !screenSaver->IsProtect(ProtectType::effect)) GameDefine::CreateEffectENPCAppear(this);
  GameTable_SFX::PlaySound("SFX_GamePlay_Tag_Btn", kSpawnSoundVolume);
}

void GameActor_ENPC::Tick(float fDelta) {
  Base::Tick(fDelta);
  CountDown(_hitRecoveryRemainTime, fDelta);
  if (!_isBossENPC || !_bossPresentInfo || _isPresented || !IsPlayerNearEnoughToMeet()) return;
  // Set before the routine starts, so that later ticks cannot start a second presentation.
  _isPresented = true;
  // Without an owner, so that time runs again even if the boss is removed meanwhile.
  Routines::Start(nullptr, PresentBoss(GetTableData(), _bossPresentInfo, Position()));
}

void GameActor_ENPC::OnAnimTriggerSet(std::string_view szID) {
  Base::OnAnimTriggerSet(szID);
  // Looks at the previous animation and not at `szID`: once an attack gives way to another
  // trigger, its hit event is released.
  if (_prevAnimationId == "Attack") _skillCastInfo->ReleaseHitEvent(false);
}

void GameActor_ENPC::SetNavAgentIsStop(bool bIsStop) {
  if (bIsStop) _fastApproach = false;
  Base::SetNavAgentIsStop(bIsStop);
}

float GameActor_ENPC::GetMoveSpeed() {
  const bool spurts = _fastApproach && !_isBossENPC && !_subActionInfo.IsActivated();
  return Base::GetMoveSpeed() *
         (spurts ? GameTable_EnvVars::GetVarFloat(eGameEnvVar::ENPC_SPURT_SPEED_RATIO_VALUE) : 1);
}

float GameActor_ENPC::GetCognitionRange() {
  // With a range of 0, a breakable object does not go looking for opponents.
  return BodyType() == eActorBodyType::Object ? 0 : Base::GetCognitionRange();
}

Ptr<SkillValueData> GameActor_ENPC::GetSkillValue(const Ptr<SkillTableData>& pTableData) {
  // In the arena these actors can carry a character's data, and their skills then take their
  // values from that character's skill level.
  const Ptr<PCActorData> character = IsArena() ? _actorData.As<PCActorData>() : nullptr;
  return character ? pTableData->GetSkillValue(character->GetSkillLevel(pTableData)) : Base::GetSkillValue(pTableData);
}

// Default attacks run down together, and so do all active skills in the arena. Elsewhere only the
// skill whose turn it is runs down, so the next one starts its wait after the cast. The COOLTIME
// stat speeds all of these, but not the drag skill.
void GameActor_ENPC::SkillCooltimeProc() {
  const float delta = Qv::TimeUtils::GameTime();
  const float step = delta * _actorData->GetStatValue(eActorStatType::COOLTIME);
  const auto runDown = [](const Ptr<GameActorSkillInfo>& slot, float seconds) {
    if (slot && slot->leastTime > 0) slot->SetNewCoolTime(slot->leastTime - seconds);
  };

  // Zero unless a boss has exactly one active skill; spacing out the attacks is left out then.
  const float onlySkillDue = _isBossENPC && _skills_Active.size() == 1 ? _skills_Active.front()->leastTime : 0;
  for (const Ptr<GameActorSkillInfo>& attack : _skills_DefAtk) {
    if (attack->leastTime > 0 && onlySkillDue > 0) attack->leastTime = SpaceAround(attack->leastTime, onlySkillDue);
    runDown(attack, step);
  }

  if (IsArena()) {
    for (int place = 0; place < GameDefine::ACTOR_SKILL_COUNT; ++place)
      runDown(GetSkillInfo(eSkillType::ACTIVE, place), step);
  } else if (const Ptr<GameActorSkillInfo> next = GetSkillInfo(eSkillType::ACTIVE, _lastActiveSkillIndex)) {
    // A character's counter is the last of its skills, and is never cast by the AI.
    if (next->tableData->CheckEqual("Skill_Counter") || _lastActiveSkillIndex == kCounterSlot)
      _lastActiveSkillIndex = 0;
    runDown(_skills_Active[_lastActiveSkillIndex], step);
  }
  runDown(_skill_Drag, delta);
}

bool GameActor_ENPC::CheckIsCastable(bool bIsActiveSkill, const Ptr<GameActorSkillInfo>& pSkillInfo) {
  // Default attacks pass at once. An active skill outside the arena must be the one whose cooldown
  // `SkillCooltimeProc` is running down.
  return !bIsActiveSkill || IsArena() || pSkillInfo == GetSkillInfo(eSkillType::ACTIVE, _lastActiveSkillIndex);
}

void GameActor_ENPC::OnSkillCasted(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) {
  // With three skills, index 2 goes back to 0. The empty check also guards the modulo against
  // zero.
  if (bIsActiveSkill && !_skills_Active.empty())
    _lastActiveSkillIndex = (_lastActiveSkillIndex + 1) % static_cast<int>(_skills_Active.size());
  // A boss drops its focus after default attacks too, not just after active skills.
  if (_isBossENPC) _lastFocusTarget = nullptr;
}

void GameActor_ENPC::OnDamage(float fDamage) {
  // An object passes on the largest float in place of the damage, so the strength of the hit does
  // not matter.
  Base::OnDamage(BodyType() == eActorBodyType::Object ? std::numeric_limits<float>::max() : fDamage);
  // `CanSkillCast` refuses until `Tick` has counted this down. Bosses are exempt, so hits cannot
  // keep them from casting.
  if (BodyType() == eActorBodyType::Light && !_isBossENPC) _hitRecoveryRemainTime = kHitRecoverySeconds;
}

Routine GameActor_ENPC::DamageEmissionEffect_Internal() {
  const std::vector<Ptr<Material>>& glow = GameDefine::EnpcDefaultHitGlowMaterial();
  if (glow.empty() || RuleManager::IsRunning(eGameRuleType::ClanBattle)) co_return;
  // The renderers are pointed at another material and the shared one stays unchanged, so other
  // enemies do not light up too.
  for (const Ref<Renderer> renderer : _renderers) renderer->material = glow.front();
  co_await Seconds(GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_HITEMISSION_EFFECT_TIME) * kGlowShare);
  RestoreMaterials();
}

void GameActor_ENPC::RestoreMaterials() {
  // Relies on `_materials` having the same order as `_renderers` and at least as many entries.
  for (size_t index = 0; index < _renderers.size(); ++index) _renderers[index]->material = _materials[index];
}

void GameActor_ENPC::OnDisable() {
  Base::OnDisable();
  // Puts the materials back at once if the actor is disabled in the middle of a flash, whatever
  // becomes of the waiting routine.
  RestoreMaterials();
}

void GameActor_ENPC::OnActorDeathEvent() {
  Base::OnActorDeathEvent();
  if (_bossFocus && _bossFocus->Object()->IsActiveSelf()) Qv::Utils::SafeDestroy(_bossFocus);
}

void GameActor_ENPC::SetBossPresentInfo(std::string szTalkTId, std::string_view szSFX1, std::string_view szSFX2) {
  const auto sounds = GameTable_SFX::Instance();
  // `Tick` presents a boss only once this is set, so a boss without it simply fights.
  _bossPresentInfo = New<BossENPCPresentInfo>(
      BossENPCPresentInfo{std::move(szTalkTId), sounds->FindTableData(szSFX1), sounds->FindTableData(szSFX2)});
}

bool GameActor_ENPC::IsPlayerNearEnoughToMeet() const {
  const Ref<GameActor> player = GameController::Sets().ControlTarget();
  return GameController::Instanced() && player && !player->IsDead() &&
         DistanceTo(player) <= GameTable_EnvVars::GetVarFloat(eGameEnvVar::PRESENT_BOSS_DISTANCE);
}

// Static and fed with copies of what it needs, so it does not touch the boss actor after it has
// started.
Routine GameActor_ENPC::PresentBoss(Ptr<ActorTableData> boss, Ptr<BossENPCPresentInfo> info, Vector3 position) {
  const Ref<GameCamera> rig = GameController::Instanced()->GameCameraRoot();
  if (!rig) co_return;
  // The only early exits lie before this line. From here on every path must reach the call that
  // sets the scale back to 1.
  Qv::TimeUtils::SetTimeScale(0, GameDefine::TIMELAYER_BOSSPRESENT);
  co_await EndOfFrame();

  // Shared with the callback, so the flag stays valid whichever of the two ends first.
  const auto isDone = New<bool>(false);
  if (const auto banner = Qv::QvUIManager::OpenPopup<UIPopup_BossPresent>()) {
    banner->Init(boss, info, [isDone] { *isDone = true; });
    co_await MoveCameraToBoss(rig, banner, position);
    // Leaving the battle closes the banner without its callback.
    while (!*isDone && IsShown(banner)) co_await NextFrame();
    if (banner) banner->ClosePopup();
  }

  // Checked again, as the camera may have gone during the waits above.
  if (rig) {
    rig->MotionBlurMin();
    // The approach moved the camera in world space. Clearing its local pose hands it back to the
    // rig.
    rig->CurCamera()->Object()->SetLocalPose({}, Quaternion::Identity(), Vector3::One());
    FadeMask(false);
    // Counted in real seconds, because game time is still stopped.
    co_await RealSeconds(kMaskFadeSeconds);
    FadeMask(true);
  }
  // The approach may have left the HUD at any alpha, so it is restored even without a camera.
  SetHudAlpha(1);
  Qv::TimeUtils::SetTimeScale(1, GameDefine::TIMELAYER_BOSSPRESENT);
}

Routine GameActor_ENPC::MoveCameraToBoss(Ref<GameCamera> rig, Ref<UIPopup_BossPresent> banner, Vector3 boss) {
  if (!rig) co_return;
  const Ref<SceneObject> camera = rig->CurCamera()->Object();
  const Vector3 from = camera->Position();
  const Quaternion fromRotation = camera->Rotation();
  const Quaternion yaw = Quaternion::Euler(0, rig->RootPivot()->EulerAngles().y, 0);
  // Keeps the rig's viewing side. A zoom offset of (0, 5, -10) shrinks to (0, 2, -4), is turned by
  // the yaw and is added to the boss's position.
  const Vector3 to = boss + yaw * (rig->ZoomPivot()->LocalPosition() * kCloseUpShare);
  const Quaternion toRotation = Quaternion::LookRotation(boss - to);
  rig->MotionBlurMax();

  for (float left = kCameraMoveSeconds; left > 0 && camera && IsShown(banner);) {
    left = std::max(left - Qv::TimeUtils::RealTime(), 0.0f);
    // Fast at first and slow at the end: halfway through the time, progress is already about 0.71,
    // while the HUD is at 0.5. In the last pass `left` is clamped to 0, which lands the camera on
    // its goal and hides the HUD.
    const float progress = std::sin((1 - left / kCameraMoveSeconds) * Math::kPi / 2);
    camera->SetPosition(Math::Lerp(from, to, progress));
    camera->SetRotation(Quaternion::Lerp(fromRotation, toRotation, progress));
    SetHudAlpha(left / kCameraMoveSeconds);
    co_await EndOfFrame();
  }
}
