#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/effects/MathFastTable.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

using enum eAbilParameter::e;

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kTriggerMoveSnapDistance = 1;
/// A forced movement that is given less than the first lasts for the second.
constexpr float kShortestGivenSeconds = 0.01f, kDefaultSeconds = 0.25f;
constexpr float kBlendSeconds = 0.25f;
/// A flight may end this much early once its animation is over.
constexpr float kEarlyLandingSeconds = 0.5f;
constexpr float kArcSearchStep = 0.01f;

bool IsLaunch(eAbilParameter::e kind) { return kind == FLOAT_DISTANCE || kind == FLOAT_HIGHPOW_DISTANCE; }
bool IsPush(eAbilParameter::e kind) { return kind == PUSH_SPEED || kind == PUSH_HIGHPOW_SPEED; }
bool IsShove(eAbilParameter::e kind) { return kind == SHOVE_SPEED || kind == SHOVE_HIGHPOW_SPEED; }

}  // namespace

void GameActor::SetPosition(Vector3 vPos) {
  Base::SetPosition(vPos);
  _spawnedPosition = Position();
}

void GameActor::SetRotation(Vector3 vEuler) {
  Base::SetRotation(vEuler);
  _spawnedRotation = {0, vEuler.y, 0};
}

void GameActor::RotateActorTowardCamera() {
  const Ref<GameController> controller = GameController::Instanced();
  const Ref<GameCamera> camera = controller ? controller->GameCameraRoot() : nullptr;
  if (camera) SetRotation({0, camera->Object()->LocalEulerAngles().y + 180, 0});
}

Vector3 GameActor::NavMeshSamplePos(Vector3 orgPos) const {
  const auto nearest = Navigation::SamplePosition(orgPos, GameDefine::ACTOR_PC_NAVMESH_SAMPLE_DIST);
  return nearest ? nearest->position : orgPos;
}

float GameActor::GetMoveSpeed() {
  if (_subActionInfo.IsActivated()) return std::abs(GetSubActionMoveSpeed());
  if (!_actorData || HasAbility(BIND)) return 0;
  return _actorData->GetStatValue(eActorStatType::MOVESPEED);
}

void GameActor::SetExternalMove(Vector3 vDir) {
  if (!_externalMoveProc) _moveDirByExternal = vDir;
}

void GameActor::ResetExternalMovement() {
  _moveDirByExternal = _movement = {};
  _animState_SpeedRatio = 0;
  SetAnimState(ANIMSTATE_SPEED, 0.0f, false);
}

void GameActor::SetExternalMoveByTrigger(Vector3 vTarget, Callback<bool> pCallback) {
  StopExternalMoveByTrigger(false);
  _externalMoveProc_Callback = std::move(pCallback);
  _externalMoveProc = StartRoutine(ExternalMoveByTrigger(vTarget));
}

void GameActor::StopExternalMoveByTrigger(bool bCompleted) {
  if (!_externalMoveProc && !_externalMoveProc_Callback) return;
  std::exchange(_externalMoveProc, nullptr).Stop();
  SetNavAgentIsStop(true);
  ResetExternalMovement();
  // Last, because a script may answer with the next move.
  _externalMoveProc_Callback.CallOnce(bCompleted);
}

Routine GameActor::ExternalMoveByTrigger(Vector3 target) {
  if (const auto ground = Navigation::SamplePosition(target, kTriggerMoveSnapDistance)) target = ground->position;
  float previousDistance = kLargest;
  while (true) {
    co_await EndOfFrame();
    if (IsActionNow(true) || IsDead()) {
      SetNavAgentIsStop(true);
      continue;
    }
    const float distance = Vector3::Distance(Position(), target);
    if (distance > previousDistance || distance < GetMoveSpeed() * Qv::TimeUtils::GameTime()) break;
    // An actor that is held up by a wall gets no nearer either, and would otherwise keep its script waiting for ever.
    if (distance == previousDistance && GetMoveSpeed() * Qv::TimeUtils::GameTime() > 0 && _animState_SpeedRatio >= 1)
      break;
    _moveDirByExternal = (target - Position()).Normalized();
    previousDistance = distance;
  }
  SetPosition(target);
  StopExternalMoveByTrigger(true);
}

void GameActor::TeleportToTarget(float range, float distance) {
  const Ref<GameActor> target = ObjectManager::Instance()->FindRandomActorInRange(this, eSkillTargetType::ENEMY, range);
  if (!target) return;
  const Vector3 from = Position();
  const Vector3 to =
      target->Position() + Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0) * (Vector3::Forward() * distance);
  SetPosition(to);
  SetForward((from - to).Normalized());
  if (IsEnemyActor(target)) _lastFocusTarget = target;
}

float GameActor::GetSubActionMoveSpeed() const {
  const float total = _subActionInfo.totalActionTime, elapsed = total - _subActionInfo.subActionTime;
  const float delta = Qv::TimeUtils::GameTime();
  if (!(total > 0 && delta > 0)) return 0;
  const MathFastTable& ease = *MathFastTable::Instance();
  const float progress = ease.GetY(elapsed / total) - ease.GetY((elapsed - delta) / total);
  const float speed = _subActionInfo.parameter * progress / (delta / total);
  return std::isnan(speed) ? 0 : std::clamp(speed, -kLargest, kLargest);
}

float GameActor::GetAirboneHeightByTime(const GameActorSubActionInfo& info) {
  return GetAirboneHeightByTime(info.totalActionTime, info.subActionTime, info.parameterHeight, info.parameterUp);
}

float GameActor::GetAirboneHeightByTime(float fTotal, float fLeast, float fHeight, float fUpSpeed) {
  // The rise is the first half of the phase and the fall the second, whatever time each takes.
  const float elapsed = fTotal - fLeast, riseTime = fHeight / std::abs(fUpSpeed);
  float phase = std::min(elapsed / riseTime * 0.5f, 0.5f);
  if (phase >= 0.5f) phase += (elapsed / fTotal - riseTime / fTotal) / (1 - riseTime / fTotal) * 0.5f;
  return (1 - std::pow(std::sin(-Math::kPi * phase) + 1, 1.5f)) * fHeight;
}

void GameActor::StartSubAction(Ref<GameActor> owner, eAbilParameter::e parameter, float speed,
                               const CalculatedAbilParam& values) {
  GameActorSubActionInfo& info = _subActionInfo;
  const bool isPositive = eActorSubActionType::IsPositiveInfluence(parameter);
  if (!isPositive && _isInvincible) return;
  SetNavAgentIsStop(true);

  float duration = values.T1 > kShortestGivenSeconds ? values.T1 : kDefaultSeconds;
  std::optional<float> timeLeft = duration;
  float height = 0, upSpeed = 0;
  if (IsLaunch(parameter)) {
    SetAnimState(ANIMSTATE_AIRBONE, 1, true);
    height = Random::Range(values.V2, values.T2);
    upSpeed = values.T1 != 0 ? values.T1 : GameDefine::GAME_GRAVITY;
    duration = eActorSubActionType::CalculateAirboneTime(height, upSpeed);
    timeLeft = FlightTimeLeft(duration, height, upSpeed);
  } else if (!isPositive && info.curActionType != eActorSubActionType::AirBone) {
    SetAnimTrigger(IsShove(parameter) ? ANIMSTATE_SHOVE : ANIMSTATE_KNOCKBACK, true);
  }
  if (!timeLeft) return;

  // A throw points at its source and runs backward; only a slide and a push run forward.
  Vector3 direction = _moveDirection.IsNearZero() ? Object()->Forward() : _moveDirection;
  if (IsPush(parameter) && owner) {
    direction = owner->Object()->Forward();
  } else if (!isPositive) {
    if (owner) direction = DirectionTo(owner);
    speed = -speed;
  }
  if (!isPositive) _skillCastInfo->Release(false);

  const auto type = IsLaunch(parameter) ? eActorSubActionType::AirBone : eActorSubActionType::ForceMovement;
  if (eActorSubActionType::IsOverlapable(info.curActionType, type)) {
    info.curActionType = type;
    info.isPositiveInfluence = isPositive;
    info.leastBlendTime = kBlendSeconds;
    info.totalActionTime = duration;
    info.subActionTime = *timeLeft;
  }
  const auto keepStronger = [](float& kept, float value) {
    if (std::abs(value) > std::abs(kept)) kept = value;
  };
  info.subActionDir = direction;
  keepStronger(info.parameter, speed);
  keepStronger(info.parameterUp, upSpeed);
  keepStronger(info.parameterHeight, height);
}

/// An actor that is in the air already joins the new arc at its present height. None when that would cut its flight
/// short.
std::optional<float> GameActor::FlightTimeLeft(float duration, float height, float upSpeed) const {
  if (_subActionInfo.curActionType != eActorSubActionType::AirBone) return duration;
  if (height < _subActionInfo.parameterHeight) return std::nullopt;

  const float presentHeight = GetAirboneHeightByTime(_subActionInfo);
  float timeLeft = duration;
  for (float skipped = 0; skipped < duration; skipped += kArcSearchStep) {
    if (!(GetAirboneHeightByTime(duration, skipped, height, upSpeed) > presentHeight)) continue;
    timeLeft -= skipped;
    break;
  }
  return _subActionInfo.subActionTime > timeLeft ? std::nullopt : std::optional(timeLeft);
}

void GameActor::SlamDown(Ref<GameActor> owner, float speed, float slideSpeed) {
  GameActorSubActionInfo& info = _subActionInfo;
  if (info.curActionType != eActorSubActionType::AirBone) return;
  SetAnimState(ANIMSTATE_AIRBONE_HITDOWN, 1, true);
  SetAnimState(ANIMSTATE_AIRBONE, 0, true);
  info = {.curActionType = eActorSubActionType::AirBone_HitDown,
          .parameter = -speed,
          .parameterUp = -slideSpeed,
          .parameterHeight = GetAirboneHeightByTime(info),
          .leastBlendTime = kBlendSeconds,
          .totalActionTime = GameDefine::ACTOR_AIRBORN_HITDOWN_ACTIONTIME,
          .subActionTime = GameDefine::ACTOR_AIRBORN_HITDOWN_ACTIONTIME,
          .subActionDir = owner ? DirectionTo(owner) : Vector3{}};
}

void GameActor::UpdateSubAction(float delta) {
  GameActorSubActionInfo& info = _subActionInfo;
  const Ptr<SkillTableData> skill = _skillCastInfo->skillEventData;
  if (!info.isPositiveInfluence) {
    _skillCastInfo->Release(false);
  } else if (skill && skill->isEnableRotation && !_moveDirByExternal.IsNearZero()) {
    info.subActionDir = _moveDirByExternal.Normalized();
    Object()->SetForward(info.subActionDir);
  }
  if (_navAgent) _navAgent->speed = GetMoveSpeed();
  SetNavAgentIsStop(true);
  if (IsSubActionOver()) return EndSubAction();

  // The last step carries the actor only through what is left of the action, and the action ends with it, so that a
  // throw lasts as long and carries as far at any frame rate. Left for the next frame, a thrown foe stayed in flight
  // for a frame after it had landed, as long as 50 ms at 20 frames a second, and a string of blows that came to it
  // then took it for out of reach and ran the striker into the pack.
  const float step = std::min(delta, info.subActionTime);
  info.subActionTime -= delta;
  info.leastBlendTime -= delta;
  if (_navAgent && _navAgent->IsOnNavMesh()) _navAgent->Move(info.subActionDir * GetSubActionMoveSpeed() * step);
  if (info.subActionTime <= 0) return EndSubAction();

  const Ref<SceneObject> root = FindDummyObject(GameDefine::ACTOR_PIVOT_ROOT);
  if (!root || !(info.parameterHeight > 0)) return;
  float height = 0;
  // The last step overruns the arc, and must not end under the ground.
  if (info.curActionType == eActorSubActionType::AirBone) height = std::max(GetAirboneHeightByTime(info), 0.0f);
  if (info.curActionType == eActorSubActionType::AirBone_HitDown) {
    const float aloft = 1 - (info.totalActionTime - info.subActionTime) / GameDefine::ACTOR_AIRBORN_HITDOWN_TIME;
    height = info.parameterHeight * Math::Clamp01(aloft);
    if (aloft <= 0) info.parameter = info.parameterUp;
  }
  root->SetLocalPosition({0, height, 0});
}

bool GameActor::IsSubActionOver() {
  const GameActorSubActionInfo& info = _subActionInfo;
  if (info.subActionTime <= 0) return true;
  return !info.isPositiveInfluence && info.leastBlendTime <= 0 && info.parameterHeight > 0 &&
         info.subActionTime < kEarlyLandingSeconds && GetFullCoveredAnimTagHash() != AnimTagHash_SubAction;
}

void GameActor::EndSubAction() {
  SetAnimState(ANIMSTATE_AIRBONE, 0, false);
  SetAnimState(ANIMSTATE_AIRBONE_HITDOWN, 0, false);
  _subActionInfo.Reset();
  if (_navAgent) _navAgent->speed = GetMoveSpeed();
  _moveDirection = {};
  if (const Ref<SceneObject> root = FindDummyObject(GameDefine::ACTOR_PIVOT_ROOT)) root->SetLocalPosition({});
}
