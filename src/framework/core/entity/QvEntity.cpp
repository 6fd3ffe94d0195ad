/*
 * Gives every actor its shared life: registration, movement, hit points, death and animation
 * control. Each frame OnFrame runs Tick on every machine, but moves the entity only where it is
 * processed, which in network play is the room master. Changes of hit points meet in SetStat_HP,
 * and both ways to die end in Die, guarded by _deadEventCalled so that it runs once. Starting an
 * action sets a short wait that IsActionNow counts as action, which in turn holds back Move.
 */
#include "framework/core/entity/QvEntity.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(QvEntity)

namespace {

/// A steered agent is sent this many stopping distances ahead, so that it never counts as arrived.
constexpr float kLeadInStoppingDistances = 1.25f;

}  // namespace

// Animator states with these tags do not count as actions. They are hashed once, so IsActionNow
// only compares numbers.
const int QvEntity::_animTagHash_Blank = Animator::StringToHash("");
const int QvEntity::_animTagHash_Locomotion = Animator::StringToHash("Locomotion");

void QvEntity::Describe(Fields& f) {
  FIELDS(f, _entityMoveType, _useRootMotion, _entityRotateType, _moveSpeed, _rotationSpeed);
  OPTIONAL_FIELDS(f, _dummyObject, _actorAnimator, _actorRigidBody, _navAgent);
  METHODS(f, HitEvent, SkillEvent);
}

void QvEntity::OnWake() {
  QvFramework::AddInstantiatedQvEntities(this);
  // Components linked in the scene data come first; the search only fills gaps. Init follows, so
  // that overrides find the links in place.
  if (!_actorRigidBody) _actorRigidBody = GetComponent<RigidBody>();
  if (!_navAgent) _navAgent = GetComponent<::NavAgent>();
  if (!_actorAnimator) {
    _actorAnimator = GetComponent<Animator>();
    if (_actorAnimator) _actorAnimator->applyRootMotion = _useRootMotion;
  }
  Init();
  Utils::SafeInvoke(onInstantiate);
  GameHooks::Get().ProtectFromScreenSaver(Object());
}

void QvEntity::OnDestroy() {
  // Listeners hear of the end before the entity leaves the framework's list.
  Release();
  Utils::SafeInvoke(onDestroy, Ref(this));
  QvFramework::RemoveInstantiatedQvEntities(this);
}

bool QvEntity::MineToProcessOnNetworkPlay() {
  return GameHooks::Get().IsNetworkPlay() && GameHooks::Get().IsRoomMaster();
}

// False outside network play, where each entity is processed locally, and false on the room
// master. Only the other machines in a room get true.
bool QvEntity::IsProcessedElsewhere() { return GameHooks::Get().IsNetworkPlay() && !MineToProcessOnNetworkPlay(); }

void QvEntity::OnFixedStep() {
  if (!IsProcessedElsewhere()) FixedTick(TimeUtils::FixedTime());
}

void QvEntity::OnFrame() {
  const float fDelta = TimeUtils::GameTime();
  Tick(fDelta);
  if (IsProcessedElsewhere()) return;

  if (_waitForAnimatorState > 0) _waitForAnimatorState -= fDelta;
  const bool isCarried =
      _entityMoveType == eEntityMoveType::Navigation || _entityMoveType == eEntityMoveType::Transform;
  // These two kinds are moved by the agent or by position, so speed that the body picked up in
  // collisions would push them off their way.
  if (_actorRigidBody && isCarried) _actorRigidBody->velocity = _actorRigidBody->angularVelocity = {};
  if (!IsDead() && !IsActionNow(true)) Move(fDelta);
  // Comes after Move so that a bad result is caught in the same frame.
  GuardPosition();
}

// The meaning of step depends on the move type: a distance for this frame with Transform, a speed
// with RigidBody, and a lead ahead of the entity with Navigation. At speed 5 and 0.02 seconds
// Transform moves 0.1; an agent with a stopping distance of 2 is sent 2.5 ahead.
void QvEntity::Move(float fDelta) {
  float step = GetMoveSpeed();
  if (_entityMoveType == eEntityMoveType::Transform) step *= fDelta;
  if (_entityMoveType == eEntityMoveType::Navigation) {
    _navAgent->speed = step;
    step = _navAgent->stoppingDistance * kLeadInStoppingDistances;
  }
  _movement = {};
  // Written as a negation so that a NaN direction stops here too. A RigidBody entity without a
  // direction keeps the velocity it has.
  if (!(_moveDirection.SqrMagnitude() > 0)) return;

  _movement = _moveDirection.Normalized() * step;
  if (_entityMoveType == eEntityMoveType::Navigation) {
    SetNavAgentMove(Object()->Position() + _movement);
  } else {
    // Normalizing dropped the length of the input, and this brings it back: a direction of 0.5
    // along x at speed 4 gives 2, not 4.
    _movement.x *= std::abs(_moveDirection.x);
    _movement.z *= std::abs(_moveDirection.z);
  }
  if (_entityMoveType == eEntityMoveType::Transform) Object()->SetPosition(Object()->Position() + _movement);
  if (_entityMoveType == eEntityMoveType::RigidBody) {
    // Keeps the vertical speed, so that steering does not cancel a fall.
    _movement.y = _actorRigidBody->velocity.y;
    _actorRigidBody->velocity = _movement;
  }
  Turn(fDelta);
}

void QvEntity::Turn(float fDelta) {
  const float degrees = fDelta * GetRotateSpeed();
  // A movement near zero has no direction to look in, so the entity keeps its rotation.
  if (_entityRotateType != eEntityRotateType::MoveDirection || _movement.IsNearZero()) return;
  Object()->SetRotation(Quaternion::RotateTowards(Object()->Rotation(), Quaternion::LookRotation(_movement), degrees));
}

// Remembers the last valid position and returns to it when any coordinate becomes NaN, which would
// otherwise spread into every later movement.
void QvEntity::GuardPosition() {
  const Vector3 position = Object()->Position();
  if (!std::isnan(position.x) && !std::isnan(position.y) && !std::isnan(position.z)) {
    _prevPosition = position;
    return;
  }
  Object()->SetPosition(_prevPosition);
  QvDebug::PrintLog(eMessageType::Error,
                    Format("[QvEntity] {0} transform position is NaN! Fix by prev position.", ObjectName()));
}

void QvEntity::AnnounceHP() {
  Utils::SafeInvoke(onStatChange_HP);
  OnStatChange_HP();
}

// Both values are stored before anyone is told, so listeners never see a new maximum with an old
// current value. Death comes last, after they have heard of the final hit points.
void QvEntity::SetStat_HP(float fMaxHP, float fCurHP, bool bCheckDead) {
  _stat_MaxHP = fMaxHP;
  _stat_CurHP = fCurHP;
  AnnounceHP();
  if (bCheckDead && IsDead()) CallDeathEvent();
}

void QvEntity::SetStat_CurHP(float fCurHP) { SetStat_HP(_stat_MaxHP, std::min(fCurHP, _stat_MaxHP), true); }

// Keeps the share of health: 50 of 200 becomes 75 of 300. With no maximum yet the entity starts
// full, since the share would divide by zero.
void QvEntity::SetStat_MaxHP(float fMaxHP) {
  SetStat_HP(fMaxHP, _stat_MaxHP == 0 ? fMaxHP : _stat_CurHP / _stat_MaxHP * fMaxHP, false);
}

void QvEntity::OnDamage(float fDamage) {
  // Damage is cut to what is left, so a hit of 50 on 30 hit points takes 30 and ends at zero. A
  // negative amount passes through as a gain.
  if (fDamage != 0 && !IsDead()) AddStat_CurHP(-std::min(fDamage, GetStat_CurHP()));
}

void QvEntity::CallDeathEvent() {
  if (_deadEventCalled || IsProcessedElsewhere()) return;
  // The others are told before Die, which may destroy the object.
  if (GameHooks::Get().IsNetworkPlay()) GameHooks::Get().SendDeathEvent(this);
  Die();
}

void QvEntity::CallDeathByRpc() {
  // The room master decides on deaths itself, so it ignores the message.
  if (_deadEventCalled || (GameHooks::Get().IsNetworkPlay() && MineToProcessOnNetworkPlay())) return;
  // On the other machines CallDeathEvent refuses to act, so this only sets and announces the hit
  // points, and Die has to be called below.
  SetStat_CurHP(0);
  // Outside network play that has run the sequence already.
  if (!_deadEventCalled) Die();
}

void QvEntity::Die() {
  // Set before OnActorDeath, so that a death raised from inside it does not start a second one.
  _deadEventCalled = true;
  bool destroyInstantly = false;
  OnActorDeath(destroyInstantly);
  if (destroyInstantly) Utils::SafeDestroy(Object());
}

bool QvEntity::IsActionNow(bool bCheckWaitTransition) {
  if (!_actorAnimator) return false;
  // Right after a trigger the animator still shows the old state's tag. Without the wait, an
  // attack started while running would look like no action for a moment and Move would go on.
  if (bCheckWaitTransition && _waitForAnimatorState > 0) return true;
  const int tag = GetAnimationTagHash(0);
  return tag != _animTagHash_Blank && tag != _animTagHash_Locomotion;
}

int QvEntity::GetAnimationTagHash(int nLayer) { return _actorAnimator ? _actorAnimator->CurrentTagHash(nLayer) : 0; }

// Ints, bools and floats all arrive here as a float, with bools as 1 or 0. A call that is no
// action leaves a running wait alone, unlike SetAnimTrigger, which resets it.
bool QvEntity::SetAnimParameter(std::string_view szID, float value, bool bIsAction) {
  if (!_actorAnimator) return false;
  _actorAnimator->SetFloat(szID, value);
  if (bIsAction) _waitForAnimatorState = GEnv::DELAY_FOR_ANIMATOR_STATE_CHANGE;
  return true;
}

bool QvEntity::SetAnimState(std::string_view szID, int nValue, bool bIsAction) {
  return SetAnimParameter(szID, static_cast<float>(nValue), bIsAction);
}

bool QvEntity::SetAnimState(std::string_view szID, bool bValue, bool bIsAction) {
  return SetAnimParameter(szID, bValue ? 1 : 0, bIsAction);
}

bool QvEntity::SetAnimState(std::string_view szID, float fValue, bool bIsAction) {
  return SetAnimParameter(szID, fValue, bIsAction);
}

bool QvEntity::SetAnimTrigger(std::string_view szID, bool bIsAction) {
  if (!_actorAnimator || IsDead()) return false;
  // Triggers still pending are cleared first, so that an older one cannot fire after the new one.
  // ForceToIdle resets the other parameters as well.
  ClearAllAnimTriggers(szID == "ForceToIdle");
  _actorAnimator->SetTrigger(szID);
  OnAnimTriggerSet(szID);
  _prevAnimationId = szID;
  _waitForAnimatorState = bIsAction ? GEnv::DELAY_FOR_ANIMATOR_STATE_CHANGE : 0;
  return true;
}

void QvEntity::ClearAllAnimTriggers(bool bClearAll) {
  if (!_actorAnimator) return;
  for (const AnimatorParameter& parameter : _actorAnimator->Parameters()) {
    using enum AnimatorParameter::Type;
    if (parameter.type != Trigger && !bClearAll) continue;
    // Passes false for the action flag, because a reset must not start the wait.
    if (parameter.type == Float) SetAnimState(parameter.name, 0.0f, false);
    if (parameter.type == Int) SetAnimState(parameter.name, 0, false);
    if (parameter.type == Bool) SetAnimState(parameter.name, false, false);
    _actorAnimator->SetFloat(parameter.nameHash, 0);
  }
}

void QvEntity::HitEvent() { Utils::SafeInvoke(onHitEvent); }
void QvEntity::SkillEvent() { Utils::SafeInvoke(onSkillEvent); }

void QvEntity::SetPosition(Vector3 vPos) {
  const bool hasAgent = _navAgent && _navAgent->IsEnabled();
  // The agent is off during the jump and picks up from the new place when enabled. One that was
  // already off stays off.
  if (hasAgent) _navAgent->SetEnabled(false);
  Object()->SetPosition(vPos);
  if (hasAgent) _navAgent->SetEnabled(true);
}

void QvEntity::SetRotation(Vector3 vEuler) { Object()->SetEulerAngles(vEuler); }

void QvEntity::SetForward(Vector3 vLook) { SetRotation(Quaternion::LookRotation(vLook).EulerAngles()); }

void QvEntity::SetNavAgentMove(Vector3 vTargetPos) {
  if (IsDead() || _entityMoveType != eEntityMoveType::Navigation || !_navAgent) return;
  // An agent that has lost the mesh gets one attempt to rejoin it by being switched off and on; if
  // that fails, the order is dropped.
  if (!_navAgent->IsOnNavMesh()) {
    ReattachNavAgent();
    if (!_navAgent->IsOnNavMesh()) return;
  }
  _navAgent->SetDestination(vTargetPos);
  SetNavAgentIsStop(false);
}

void QvEntity::ReattachNavAgent() {
  _navAgent->SetEnabled(false);
  _navAgent->SetEnabled(true);
}

void QvEntity::SetNavAgentIsStop(bool bIsStop) {
  if (_entityMoveType != eEntityMoveType::Navigation || !_navAgent || !_navAgent->IsOnNavMesh()) return;
  // A dead entity's agent stays stopped, even when asked to go.
  _navAgent->isStopped = bIsStop || IsDead();
}

void QvEntity::RefreshRigidbodyVelocity(float fMaxSpeed) {
  if (!_actorRigidBody) return;
  Vector3& velocity = _actorRigidBody->velocity;
  // Limits only the speed along the ground: (6, -3, 8) with a maximum of 5 becomes (3, -3, 4).
  velocity = Vector3::ClampMagnitude(velocity.WithY(0), fMaxSpeed).WithY(velocity.y);
}

Ref<SceneObject> QvEntity::FindDummyObject(std::string_view szDummyName) {
  for (const Ref<SceneObject> dummy : _dummyObject) {
    // The list may have empty entries, which are skipped. The first match wins if a name occurs
    // twice.
    if (dummy && dummy->Name() == szDummyName) return dummy;
  }
  return nullptr;
}

}  // namespace Qv
