/*
 * Decides, frame by frame, what an actor does on its own in battle and shows the movement that
 * results. UpdateCombatAI first obeys a direction imposed from outside, and only an actor that is
 * free to act goes on to Decide, which either engages a target or walks toward a goal. Both
 * branches answer whether the actor moves in this frame, and that answer stops the nav agent or
 * feeds ShowMovement with its run blend, arrival snap and footsteps. Engage also stamps the time
 * of the fight, which AutoMoveGoal reads later to hold back automatic walking.
 */
#include "base/Text.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/actions/TriggerAction_Game_AutoPlay_Point.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Time.h"
#include "framework/core/audio/QvGameAudioMisc.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/NetworkManager.h"
#include "startup/OptionManager.h"

namespace {

// Serves as "no limit": no distance exceeds it as a cognition range, and as _defaultAttackRange it
// makes Decide keep a valid target instead of searching again.
constexpr float kLargest = std::numeric_limits<float>::max();
/// Of the movement blend, a second.
constexpr float kBlendSpeed = 4;
/// A goal that a script sets this close to a fight is followed without the usual pause.
constexpr int64_t kFreshGoalMillis = 1000;
// An actor that drifts away from a goal it has nearly reached stops for a while.
constexpr float kSameGoalDistance = 0.1f, kNearGoalDistance = 2, kStuckSeconds = 2, kFarAway = 100000;

bool IsDuel() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  const eStageBuffType::e stage = rule ? rule->GetStageBuffType() : eStageBuffType::Max;
  return stage == eStageBuffType::ARENA || stage == eStageBuffType::LEAGUE;
}

/// An arena match, as opposed to one of the league.
bool IsLiveDuel() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  const auto match = rule ? rule->RuleParam().As<GameRuleParameter_Arena>() : nullptr;
  return match && !match->isAIpvp;
}

/// The source, while it still plays the footsteps: a finished one goes back to its pool for other sounds.
Ref<AudioSource> PlayingFootsteps(Ref<Qv::QvGameAudioMisc> sound) {
  const Ref<AudioSource> source = sound ? sound->AudioSource() : nullptr;
  // The clip is recognised by its name, so a footstep clip without "walk" in it would be started
  // anew on each walking frame and never stopped by UpdateFootsteps.
  const bool isWalk =
      source && source->IsPlaying() && source->clip && Strings::ContainsIgnoreCase(source->clip->Name(), "walk");
  return isWalk ? source : nullptr;
}

}  // namespace

/// How much of its play is left to this actor.
struct GameActor::PlayMode {
  eAutoPlayState::e automatic = eAutoPlayState::Manual;
  bool usesUltimate = false;
  // Set only in network play. Such an actor keeps fighting when there is an interact target, and
  // never heads for the level's end point.
  bool isRaidDummy = false;
};

float GameActor::GetCognitionRange() {
  return RuleManager::IsRunning(eGameRuleType::Arena) ? kLargest : GetTableData()->cognitionRange;
}

Ref<GameActor> GameActor::FindNearestEnemyActor(bool bIgnoreCognitionRange) {
  return ObjectManager::Instance()->FindNearestEnemyActor(this);
}

// An imposed direction wins over the actor's own decisions, but not over an action in progress:
// then it can at most turn the cast, if the skill allows rotation.
void GameActor::UpdateCombatAI(float delta, bool hadSubAction) {
  const Vector3 steering = OutsideDirection();
  const bool isSteered = !steering.IsNearZero();
  const Ptr<SkillTableData>& skill = _skillCastInfo->skillEventData;
  if (isSteered && _skillCastInfo->SkillEventRegisted(false) && skill->isEnableRotation) Object()->SetForward(steering);

  const bool isActing = IsActionNow(true);
  if (isSteered && !isActing) {
    _moveDirection = steering;
    return ShowMovement(true, delta);
  }
  _moveDirection = {};
  const bool isFree = !isActing && !hadSubAction && CanDecide();
  // An agent keeps its last destination, so a stunned or busy actor would slide on toward it.
  if (!isFree) Base::SetNavAgentIsStop(true);
  // Decide runs only when the actor is free, and before ShowMovement, which needs the agent state
  // that Decide leaves behind.
  ShowMovement(isFree && Decide(delta), delta);
}

// Fear outranks the external direction and points straight away from its owner. If that owner is
// gone the result is zero, so the actor isn't steered at all.
Vector3 GameActor::OutsideDirection() {
  if (const Ptr<AppliedAbilParam> fear = _actorData->FindFirstAbilParam(eAbilParameter::FEAR))
    return fear->abilOwner ? -DirectionTo(fear->abilOwner) : Vector3{};
  // Without a callback to refresh it, the last direction of a non-player actor would keep steering
  // it.
  if (!IsPC() && !_externalMoveProc) _moveDirByExternal = {};
  return _moveDirByExternal;
}

bool GameActor::IsDazed() const {
  return HasAbility(eAbilParameter::STUN) || HasAbility(eAbilParameter::SLEEP) || HasAbility(eAbilParameter::FEAR);
}

bool GameActor::CanDecide() const {
  if (IsDazed() || _skillCastInfo->AnySkillEventRegisted()) return false;
  return _aiEnabled && GameController::Sets().AIEnabled() && !(_skills_DefAtk.empty() && _skills_Active.empty());
}

bool GameActor::Decide(float delta) {
  const PlayMode mode = CurrentPlayMode();
  if (mode.automatic != eAutoPlayState::Manual && _interactTarget && !mode.isRaidDummy) {
    // Dropping the target makes hasTarget false below, so the actor walks to the interact target
    // rather than fighting on the way.
    _lastFocusTarget = nullptr;
  } else {
    const bool isValid =
        _lastFocusTarget && !_lastFocusTarget->IsDead() && _lastFocusTarget->Object()->IsActiveInHierarchy();
    // With an ordinary attack range the nearest enemy is looked up again on each call, so the
    // target can change in mid-fight.
    if (!isValid || _defaultAttackRange != kLargest) _lastFocusTarget = FindNearestEnemyActor(false);
  }

  const bool hasTarget = _lastFocusTarget && !_lastFocusTarget->IsDead();
  const bool isMoving = hasTarget ? Engage(_lastFocusTarget, mode, delta) : AutoMove(mode);
  if (!isMoving) SetNavAgentIsStop(true);
  return isMoving;
}

GameActor::PlayMode GameActor::CurrentPlayMode() {
  const OptionState& options = *OptionManager::State();
  PlayMode mode{options.GameAutomatic(), options.GameAutomatic2Special()};
  if (!IsPC()) return mode;
  if (IsRaidDummyPlayer() && RuleManager::IsNetworkPlay()) mode = {eAutoPlayState::FullAuto, true, true};

  // A player who takes the stick in a boss fight chooses the moment of the ultimate too.
  const bool isAutomatic = mode.automatic != eAutoPlayState::Manual;
  if (isAutomatic && mode.usesUltimate && Ref(this).As<GameActor_PC>()->ManualControlled())
    mode.usesUltimate = !ObjectManager::Instance()->GetBossOnScreen();
  return mode;
}

bool GameActor::AutoMove(const PlayMode& mode) {
  const std::optional<Vector3> goal = AutoMoveGoal(mode);
  if (!goal || !TargetPosPastCheck(*goal)) return false;
  const float stoppingDistance = _navAgent ? _navAgent->stoppingDistance : 0;
  // The destination lies beyond the goal by the stopping distance, so that an agent halting that
  // much short ends on the goal. With a goal 10 away and a stopping distance of 0.5, it is sent
  // 10.5 away.
  SetNavAgentMove(*goal + (*goal - Position()).Normalized() * stoppingDistance);
  return true;
}

// Returns nothing while a target is held, control is disabled or a pause is running. An interact
// target comes before the level's end point, and an actor without a player never gets the latter.
std::optional<Vector3> GameActor::AutoMoveGoal(const PlayMode& mode) {
  const GameControllerSets& control = GameController::Sets();
  const bool hasNoPlayer = mode.isRaidDummy || _bIsOwnerDisconnected;
  const bool isOnAuto = mode.automatic != eAutoPlayState::Manual && control.ControlTarget() == this;
  if (!(isOnAuto || hasNoPlayer) || !control.ControlEnabled() || _lastFocusTarget) return std::nullopt;
  if (IsPC() && !Ref(this).As<GameActor_PC>()->AutoTargetAvoidMoveCheck()) return std::nullopt;
  if (_lifeTime < GameDefine::GAME_ENABLE_AUTOMOVE_DELAY) return std::nullopt;
  const int64_t goalSetAt = TriggerAction_Game_AutoPlay_Point::GetLastPointSetMillis();
  // The two times are compared with each other, not with the present. For a fight stamped at 50000
  // ms, a goal set at 50800 is followed at once, while one set at 52000 waits until autoMoveDelay
  // has run out.
  if (autoMoveDelay > 0 && std::abs(goalSetAt - autoMoveDelayStartMillis) > kFreshGoalMillis) return std::nullopt;

  if (_interactTarget) return _interactTarget->Position();
  const auto level = ObjectManager::Instance()->CreatedLevel();
  if (hasNoPlayer || !level) return std::nullopt;
  const Vector3 end = level->EndPoint_Pos();
  const bool isThere = Vector3::Distance(Position(), end) <= GetMoveSpeed() * Qv::TimeUtils::GameTime();
  return isThere ? std::nullopt : std::optional(end);
}

bool GameActor::TargetPosPastCheck(Vector3 vPoint) {
  if (!oldTargetPos || Vector3::Distance(*oldTargetPos, vPoint) > kSameGoalDistance) {
    oldTargetPos = vPoint;
    oldDistance = kFarAway;
    timeCount = kStuckSeconds;
  }
  const float distance = Vector3::Distance(Position(), vPoint);
  if (distance < kNearGoalDistance && distance > oldDistance) {
    timeCount -= Time::Delta();
    if (timeCount > 0) return false;
    // Forgetting the goal makes the next call treat it as new, which refills the 2 seconds and
    // resets the distance to compare with.
    oldTargetPos.reset();
  }
  oldDistance = distance;
  return true;
}

bool GameActor::Engage(Ref<GameActor> target, const PlayMode& mode, float delta) {
  // Written before the range check, so even a target too far away to engage renews the pause
  // before automatic walking.
  autoMoveDelay = GameDefine::GAME_AFTER_KILLENPC_AUTOMOVE_DELAY;
  autoMoveDelayStartMillis = NetworkManager::GetCurrentTimeMills().value;
  // The distance and the direction, as DistanceTo and DirectionTo give them, from the one offset.
  const Vector3 offset = target->Position() - Position();
  const float distance = offset.Magnitude();
  if (GetCognitionRange() < distance) return false;

  // A cast is aimed at once; without one the actor turns at its own pace.
  const bool isRooted = IsENPC() && RuleManager::IsRunning(eGameRuleType::ClanBattle);
  const Vector3 direction = offset.Normalized();
  const bool turns = !isRooted && !direction.IsNearZero();
  const Quaternion before = Object()->Rotation();
  const Quaternion facing = turns ? Quaternion::LookRotation(direction) : before;
  // The actor faces the target fully before the cast is tried. If nothing is cast, the turn is
  // redone from the old rotation at a limited rate: 120 degrees a second and a delta of 0.05 give
  // 6 degrees.
  if (turns) Object()->SetRotation(facing);
  if (CastAnythingAt(target, distance, mode)) return false;

  const float degrees = (_navAgent ? _navAgent->angularSpeed : GetRotateSpeed()) * delta;
  if (turns) Object()->SetRotation(Quaternion::RotateTowards(before, facing, degrees));
  // KeepsDistance has to be asked first, because it also runs down _confrontSkillCool. Behind the
  // range test, the timer would stand still while the target is within attack range.
  if (KeepsDistance(distance) || !(distance > _defaultAttackRange)) return false;
  if (!isRooted) SetNavAgentMove(target->Position());
  return true;
}

// Active skills are tried before the default attack. A player's actor outside a live duel uses
// them only on FullAuto; on other settings it just attacks.
bool GameActor::CastAnythingAt(Ref<GameActor> target, float distance, const PlayMode& mode) {
  const bool obeysPlayer = IsPC() && GetTableData()->GetActorDataType() == eActorType::PC && !IsLiveDuel();
  const bool usesSkills = !obeysPlayer || mode.automatic == eAutoPlayState::FullAuto;
  if (usesSkills &&
      CheckDistanceAndCastSkill(_skills_Active, target, distance, true, obeysPlayer && !mode.usesUltimate))
    return true;
  return CheckDistanceAndCastAttack(target, distance);
}

/// An enemy hangs back for a while after it appears, and a boss whenever it has nothing ready.
bool GameActor::KeepsDistance(float distance) {
  if (GetTableData()->GetActorDataType() != eActorType::ENPC) return false;
  if (IsBossENPC()) {
    // For a boss _confrontSkillCool is a threshold and isn't counted down here. With a value of 2,
    // it holds back while its attack and all skills need more than 2 seconds; one at 1.5 lets it
    // approach. Empty slots count as not ready.
    const auto isFarOff = [this](const auto& slot) { return !slot || slot->leastTime > _confrontSkillCool; };
    return distance < _confrontDistance && isFarOff(GetSkillInfo(eSkillType::ATTACK, _currentDefAtkIndex)) &&
           std::ranges::all_of(_skills_Active, isFarOff);
  }
  if (!(_confrontSkillCool > 0)) return false;
  _confrontSkillCool = std::max(_confrontSkillCool - Time::Delta(), 0.0f);
  return distance < _confrontDistance;
}

void GameActor::ShowMovement(bool isMoving, float delta) {
  // An actor that moves in this frame was found not to act, and has cast nothing since.
  const bool canRun = _navAgent && _navAgent->speed > 0 && !IsDazed() && (isMoving || !IsActionNow(true));
  // A full blend takes a quarter of a second: from 0.2, a delta of 0.05 adds 0.2 and gives 0.4. An
  // actor that can't run drops to 0 at once, without blending out.
  const float blend = canRun ? Math::Clamp01(_animState_SpeedRatio + (isMoving ? delta : -delta) * kBlendSpeed) : 0;
  _animState_SpeedRatio = blend * GetMoveAnimSpeedRatio();
  SetAnimState(ANIMSTATE_SPEED, _animState_SpeedRatio, false);

  const bool isWalking = isMoving && _navAgent && _navAgent->IsOnNavMesh() && !_navAgent->isStopped;
  // When this frame's step would overshoot, the actor is put on the destination. At speed 5 and a
  // delta of 0.05 the step is 0.25, so a remaining 0.2 is closed directly.
  if (isWalking && _navAgent->speed * delta > Vector3::Distance(Position(), _navAgent->Destination())) {
    SetPosition(_navAgent->Destination());
    SetNavAgentIsStop(true);
  }
  if (IsPC() || IsDuel()) UpdateFootsteps(isWalking);

  if (!_shadowMesh) return;
  // In a forced death the animation displaces the model from the actor's origin, so the shadow
  // takes over the pivot's offset; otherwise it sits at zero.
  const Ref<SceneObject> fallenModel = _animationForcedDeath ? FindDummyObject(GameDefine::ACTOR_PIVOT_MODEL) : nullptr;
  _shadowMesh->SetLocalPosition(fallenModel ? fallenModel->LocalPosition() : Vector3{});
}

// Can be called every frame: a sound is started only if none is playing, and stopped only if the
// source still plays footsteps.
void GameActor::UpdateFootsteps(bool isWalking) {
  const Ref<AudioSource> playing = PlayingFootsteps(sfxWalk);
  if (isWalking && !playing) sfxWalk = GameTable_SFX::PlaySound("SFX_GamePlay_Walk");
  if (!isWalking && playing) playing->Stop();
}
