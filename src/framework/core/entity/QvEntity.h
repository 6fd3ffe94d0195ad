#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class Animator;
class NavAgent;
class RigidBody;

namespace Qv {

/// With `SourceControl` the entity's own code moves or turns the object, and so it does with `MousePosition`.
ENUM(eEntityMoveType, SourceControl, RigidBody, Navigation, Transform);
ENUM(eEntityRotateType, SourceControl, MoveDirection, MousePosition);

/// The base of every actor: moves and turns its object, drives its animator, and keeps its hit points and death.
/// In network play only the client that processes an entity moves it and decides that it dies.
class QvEntity : public Component {
  COMPONENT(QvEntity, Component)

  Event<> onStatChange_HP;
  Event<> onInstantiate;
  Event<Ref<QvEntity>> onDestroy;
  Event<> onHitEvent;
  Event<> onSkillEvent;

  eEntityMoveType EntityMoveType() const { return _entityMoveType; }
  void SetEntityMoveType(eEntityMoveType type) { _entityMoveType = type; }
  eEntityRotateType EntityRotateType() const { return _entityRotateType; }
  void SetEntityRotateType(eEntityRotateType type) { _entityRotateType = type; }
  Ref<Animator> ActorAnimator() const { return _actorAnimator; }
  Ref<RigidBody> ActorRigidBody() const { return _actorRigidBody; }
  Ref<::NavAgent> NavAgent() const { return _navAgent; }
  /// While above 0 the entity counts as acting: its animator has been told to change state and may not have yet.
  float WaitForAnimatorState() const { return _waitForAnimatorState; }
  /// Where the entity wants to go. Without navigation, a direction shorter than 1 is a slower movement.
  Vector3 MoveDirection() const { return _moveDirection; }
  void SetMoveDirection(Vector3 direction) { _moveDirection = direction; }
  Vector3 Movement() const { return _movement; }
  void SetMovement(Vector3 movement) { _movement = movement; }
  bool DeadEventCalled() const { return _deadEventCalled; }
  void SetDeadEventCalled(bool called) { _deadEventCalled = called; }

  /// By default the room's master client processes every entity.
  virtual bool MineToProcessOnNetworkPlay();

  // Hit points. Each change raises `onStatChange_HP` and then calls `OnStatChange_HP`.
  bool IsDead() const { return _stat_CurHP < 1; }
  virtual float GetStat_CurHP() { return _stat_CurHP; }
  virtual float GetStat_MaxHP() { return _stat_MaxHP; }
  virtual float GetStat_HPRatio() { return _stat_MaxHP == 0 ? 1 : _stat_CurHP / _stat_MaxHP; }
  void SetStat_HP(float fMaxHP, float fCurHP, bool bCheckDead);
  void SetStat_CurHP(float fCurHP);
  /// Keeps the ratio of current to maximum; an entity that had no maximum becomes full.
  void SetStat_MaxHP(float fMaxHP);
  void AddStat_CurHP(float fVal) { SetStat_CurHP(_stat_CurHP + fVal); }
  void AddStat_MaxHP(float fVal) { SetStat_MaxHP(_stat_MaxHP + fVal); }
  virtual void OnDamage(float fDamage);

  /// Runs the death sequence, once.
  void CallDeathEvent();
  void ForceDestoy() { CallDeathEvent(); }
  /// The death that the processing client has announced.
  void CallDeathByRpc();

  // Animation. With `bIsAction` the entity counts as acting until the animator has had time to follow.
  virtual bool IsActionNow(bool bCheckWaitTransition);
  virtual int GetAnimationTagHash(int nLayer);
  virtual bool SetAnimState(std::string_view szID, int nValue, bool bIsAction);
  virtual bool SetAnimState(std::string_view szID, bool bValue, bool bIsAction);
  virtual bool SetAnimState(std::string_view szID, float fValue, bool bIsAction);
  /// Resets the other triggers first, and for "ForceToIdle" every parameter. Refused while dead.
  virtual bool SetAnimTrigger(std::string_view szID, bool bIsAction);
  void ClearAllAnimTriggers(bool bClearAll);
  virtual void HitEvent();
  virtual void SkillEvent();

  // Placement and navigation
  virtual void SetPosition(Vector3 vPos);
  virtual void SetRotation(Vector3 vEuler);
  virtual void SetForward(Vector3 vLook);
  virtual void SetNavAgentMove(Vector3 vTargetPos);
  virtual void SetNavAgentIsStop(bool bIsStop);
  virtual float GetMoveSpeed() { return _moveSpeed; }
  virtual float GetRotateSpeed() { return _rotationSpeed; }
  /// Caps the body's horizontal speed.
  void RefreshRigidbodyVelocity(float fMaxSpeed);
  /// The first attachment point of that name, or empty.
  virtual Ref<SceneObject> FindDummyObject(std::string_view szDummyName);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnDestroy() override;

 protected:
  static const int _animTagHash_Blank;
  static const int _animTagHash_Locomotion;

  virtual void Init() {}
  /// Every frame on every client, before the entity moves.
  virtual void Tick(float fDelta) {}
  /// Only where the entity is processed.
  virtual void FixedTick(float fDelta) {}
  virtual void Release() {}
  virtual void OnStatChange_HP() {}
  virtual void OnActorDeath(bool& bDestroyInstantly) { bDestroyInstantly = true; }
  /// A trigger has just been fired; `_prevAnimationId` is still the one before. Battle actors repeat it on the other
  /// clients here, and an enemy gives up the hit of an "Attack" that it interrupts.
  virtual void OnAnimTriggerSet(std::string_view szID) {}

  /// Network play, and another client processes this entity.
  bool IsProcessedElsewhere();

  eEntityMoveType _entityMoveType = eEntityMoveType::SourceControl;
  bool _useRootMotion = false;
  eEntityRotateType _entityRotateType = eEntityRotateType::SourceControl;
  std::vector<Ref<SceneObject>> _dummyObject;
  Ref<Animator> _actorAnimator;
  Ref<RigidBody> _actorRigidBody;
  Ref<::NavAgent> _navAgent;
  float _moveSpeed = 1;
  float _rotationSpeed = 360;
  float _waitForAnimatorState = 0;
  Vector3 _moveDirection;
  Vector3 _movement;
  float _stat_CurHP = 0;
  float _stat_MaxHP = 0;
  Vector3 _prevPosition;
  bool _deadEventCalled = false;
  std::string _prevAnimationId;

 private:
  void Move(float fDelta);
  void Turn(float fDelta);
  void GuardPosition();
  void AnnounceHP();
  void Die();
  bool SetAnimParameter(std::string_view szID, float value, bool bIsAction);
  void ReattachNavAgent();
};

}  // namespace Qv
