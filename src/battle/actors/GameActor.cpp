/*
 * Carries an actor from its setup through its updates to death and removal. SetActorData() must
 * come before Frame(), which uses the data without a check. Tick() handles movement, death and
 * decisions, while Frame() drives abilities, cooldowns and the attached objects marked for it.
 * Death has two stages: OnActorDeath() reacts to the killing blow, and SetActorDeath() completes
 * it once no sub-action is running. Attached objects belong to the actor, which removes them on
 * death, reset and release.
 */
#include "battle/actors/GameActor.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/DummyContainer.h"
#include "battle/modes/RuleManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/scene/Scene.h"
#include "framework/core/audio/QvGameAudioMisc.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "startup/OptionManager.h"

DEFINE_COMPONENT(GameActor)

using Qv::Utils::SafeDestroy;
using Qv::Utils::SafeEnable;

namespace {

/// Where the effects of a character wait while it is tagged out.
constexpr Vector3 kParkingPlace = Vector3::One() * 1000;
constexpr float kDeathFallSeconds = 0.5f;

bool WantsHighQuality() { return OptionManager::State()->qualityType != eQualityType::Low; }

}  // namespace

// Hashed once, so that the tag checks made during play compare integers instead of strings.
const int GameActor::AnimTagHash_Delay = Animator::StringToHash("Delay");
const int GameActor::AnimTagHash_Action = Animator::StringToHash("Action");
const int GameActor::AnimTagHash_Cancelable = Animator::StringToHash("Cancelable");
const int GameActor::AnimTagHash_SubAction = Animator::StringToHash("SubAction");

void GameActor::Describe(Fields& f) {
  Base::Describe(f);
  METHODS(f, HitEffectEvent, SkillEffectEvent, OnStep);
}

void GameActor::Init() {
  _ActorCollider = GetComponent<Collider>();
  _dummyContainer = DummyContainer::Of(Object());
  _skillCastInfo = New<GameActorSkillCastInfo>(this);
  if (RuleManager::IsNetworkPlay()) InitForNetworkPlay();
}

// A quality option changed while the actor was inactive takes effect here.
void GameActor::OnEnable() { ChangeMaterialQuality(WantsHighQuality()); }

void GameActor::OnDisable() {
  SetEmissionColor(Color::Black());
  UpdateFootsteps(false);
}

void GameActor::SetActorData(Ptr<ActorData> pData) {
  // The data goes in first, because GetTableData() and the setup steps below read it through
  // _actorData.
  _actorData = std::move(pData);
  SetAllInstantiateMaterials();
  MaterialSetColor("_Color", Color::White(), {}, {});
  ChangeMaterialQuality(WantsHighQuality());
  Object()->SetLocalScale(Vector3::One() * GetTableData()->modelScale);

  BuildSkillSlots();
  _actorData->onUpdateStats.AddUnique(this, &GameActor::OnUpdateStats);
  _actorData->onAbilEvent.AddUnique(this, &GameActor::OnAbilEvent);
  SetUpBody();
  const float hitPoints = _actorData->GetStatValue(eActorStatType::HP);
  SetStat_HP(hitPoints, hitPoints, false);

  OnSetActorData();
  // Recorded after OnSetActorData(), so a subclass that moves the actor there also moves the place
  // where a pinned body is held.
  _spawnedPosition = Position();
  _spawnedRotation = Object()->EulerAngles();
  CreateActorEffectCache();
}

void GameActor::SetUpBody() {
  const bool isObject = BodyType() == eActorBodyType::Object;
  _entityMoveType = isObject ? Qv::eEntityMoveType::SourceControl : Qv::eEntityMoveType::Navigation;
  _entityRotateType = Qv::eEntityRotateType::MoveDirection;
  // Bodies of the Object kind do not navigate. They lose their agent and become an obstacle in the
  // navigation of others.
  if (!isObject) return;
  SafeEnable(_navAgent, false);
  _objectObstacle = Object()->GetOrAddComponent<NavObstacle>();
}

static void ClearModifiers(ActorData& data) {
  data.ClearAllAbilParam();
  for (int index = 0; index < eActorStatType::Max; ++index) {
    ActorStatValue& stat = data.GetStat(static_cast<eActorStatType::e>(index));
    stat.modifyConstant = stat.modifyRatio = 0;
  }
}

void GameActor::Release() {
  if (_actorData) {
    // Its own handlers must go first: the test below takes an onUpdateStats without handlers as
    // the sign that no successor uses the data. With this actor still registered, the modifiers
    // would stay on the character.
    _actorData->onUpdateStats.RemoveAll(this);
    _actorData->onAbilEvent.RemoveAll(this);
    // A character's data outlives the battle and is shown in the lobby. A successor may have taken it over already.
    if (_actorData.As<PCActorData>() && !_actorData->onUpdateStats) ClearModifiers(*_actorData);
  }
  _renderers.clear();
  _materials.clear();
  _skillCastInfo->ReleaseHitEvent(false);
  _skillCastInfo->ReleaseSkillEvent(false);
  _damageEmissionProc.Stop();
  // They outlive scenes, so nothing else would ever remove them.
  RemoveAttachedObjectsIf([](const auto&) { return true; });
}

void GameActor::ResetActorState() {
  EndSubAction();
  _skillCastInfo->Release(false);
  _actorData->ClearAllAbilParam();
  RemoveAttachedObjectsIf([](const auto&) { return true; });
  if (IsDead()) {
    _inDeathState = _deadEventCalled = false;
    _abilitiesAtDeath.clear();
    SafeEnable(_navAgent, true);
    ClearAllAnimTriggers(true);
  }
  SafeEnable(_ActorCollider, true);
  // The hit points are refilled last, so that the test for death above still sees the actor as it
  // was.
  SetStat_CurHP(GetStat_MaxHP());
}

void GameActor::OnUpdateStats() { SetStat_MaxHP(_actorData->GetStatValue(eActorStatType::HP)); }

const Ptr<ActorTableData>& GameActor::GetTableData() const { return _actorData->TableData(); }

// Before SetActorData() this gives Max, so IsPinned() is false and Tick() does not drag the actor
// to a _spawnedPosition that was not yet recorded.
eActorBodyType::e GameActor::BodyType() const { return _actorData ? GetTableData()->bodyType : eActorBodyType::Max; }

bool GameActor::IsPinned() const { return BodyType() == eActorBodyType::Fixed || BodyType() == eActorBodyType::Object; }

bool GameActor::HasAbility(eAbilParameter::e parameter) const {
  return _actorData && _actorData->FindFirstAbilParam(parameter);
}

bool GameActor::IsEnemyActor(Ref<GameActor> pOther) const {
  return pOther && eActorType::IsEnemy(GetCreatedActorType(), pOther->GetCreatedActorType());
}

eActorElementType::e GameActor::ActorElementType() const {
  return _elementOverride != eActorElementType::Max ? _elementOverride : _actorData->ElementType();
}

Ptr<AnimatorController> GameActor::CameraAnimationController() const {
  return _dummyContainer ? _dummyContainer->CameraAnimation() : nullptr;
}

Ref<SceneObject> GameActor::FindDummyObject(std::string_view szDummyName) {
  if (szDummyName.empty()) return nullptr;
  // The actor's own dummies take precedence over those of the container when both have the name.
  if (const Ref<SceneObject> dummy = Base::FindDummyObject(szDummyName)) return dummy;
  return _dummyContainer ? _dummyContainer->FindDummyObject(szDummyName) : nullptr;
}

int GameActor::GetFullCoveredAnimTagHash() {
  const int lower = GetAnimationTagHash(0), upper = GetAnimationTagHash(1);
  // The order of the list is the order of precedence, whichever layer has the tag. With Cancelable
  // on the lower layer and Action on the upper, the answer is Action, and the action cannot be
  // cancelled. Other tags, Delay among them, count as locomotion.
  for (const int tag : {AnimTagHash_Action, AnimTagHash_SubAction, AnimTagHash_Cancelable}) {
    if (lower == tag || upper == tag) return tag;
  }
  return _animTagHash_Locomotion;
}

bool GameActor::IsActionNow(bool bCheckWaitTransition) {
  if (bCheckWaitTransition && _waitForAnimatorState > 0) return true;
  return GetFullCoveredAnimTagHash() != _animTagHash_Locomotion || _skillCastInfo->WaitForSkillEvent() ||
         _subActionInfo.IsHostile() || IsWaitForActorProgress();
}

bool GameActor::IsCancelableAction() {
  if (!IsActionNow(false)) return true;
  const int tag = GetFullCoveredAnimTagHash();
  // Locomotion is accepted because an action can be on without its animation, for instance while
  // the cast record still waits for a skill event.
  return GetActionCancelableByTag() && (tag == AnimTagHash_Cancelable || tag == _animTagHash_Locomotion);
}

void GameActor::Tick(float fDelta) {
  _lifeTime += fDelta;
  autoMoveDelay -= fDelta;
  // Written back in each tick, so that whatever pushed or turned a pinned body since the last one
  // is undone.
  if (IsPinned()) {
    Object()->SetPosition(_spawnedPosition);
    Object()->SetEulerAngles(_spawnedRotation);
    SafeEnable(_navAgent, false);
  }
  UpdateAttachedObjects(false);
  UpdateDelayedAbilities(fDelta);
  if (!_actorData) return;

  // Remembered before the update, which may end the sub-action, so that UpdateCombatAI() still
  // learns that this tick began with one.
  const bool hadSubAction = _subActionInfo.IsActivated();
  if (hadSubAction) UpdateSubAction(fDelta);
  if (IsDead()) {
    // Death waits for the landing, and in a room for the word of the client that processes the actor.
    if (!_subActionInfo.IsActivated() && (_deadEventCalled || !IsProcessedElsewhere())) SetActorDeath();
    return;
  }
  // From here on, stats, combo and decisions are left to the client that processes the actor.
  if (IsProcessedElsewhere()) return;

  _actorData->Update(fDelta);
  // With 0.02 seconds left and a step of 0.03, the timer falls to -0.01 and the combo returns to
  // its first attack. The test for more than 0 then keeps this from repeating until the timer is
  // set again.
  if (_timeForNextDefAtk > 0 && (_timeForNextDefAtk -= fDelta) <= 0) _currentDefAtkIndex = 0;
  SetAnimState(ANIMSTATE_STUN, HasAbility(eAbilParameter::STUN), false);
  SetAnimState(ANIMSTATE_SLEEP, HasAbility(eAbilParameter::SLEEP), false);
  SetAnimState(ANIMSTATE_FEAR, HasAbility(eAbilParameter::FEAR), false);
  UpdateCombatAI(fDelta, hadSubAction);
}

void GameActor::Frame(float fDelta) {
  _actorData->Frame(fDelta);
  // The shield's time runs only while it has value left, and whatever value remains is lost when
  // the time is up.
  if (_shieldValue > 0 && (_shieldTime -= Qv::TimeUtils::GameTime()) <= 0) _shieldValue = 0;
  CheckLimitConditionToRegist(nullptr, this, eTriggerType::Continue, fDelta, nullptr);
  SkillCooltimeProc();
  UpdateDelayedAbilities(fDelta);
  UpdateAttachedObjects(true);
}

void GameActor::FixedTick(float fDelta) { _interactTarget = GetInteractingTarget(); }

Ptr<GameActorAttachedObject> GameActor::AddAttachedObject(Ref<SceneObject> pObject, Ref<SceneObject> pFollow,
                                                          Vector3 vOffset, Vector3 vEular, bool bEnableRotation,
                                                          float fLifeTime, bool bUpdateOnFrame) {
  if (!pObject) return nullptr;
  // The object now survives a change of scene, so the actor has to remove it itself.
  Scene::KeepAcrossScenes(pObject);
  const auto attached = New<GameActorAttachedObject>(
      GameActorAttachedObject{pObject, pFollow, vOffset, vEular, bEnableRotation, fLifeTime, bUpdateOnFrame});
  _attachedObjects.push_back(attached);
  // Placed at once, so that it is not seen at its old position until the next update. A life time
  // of 0 or less ends in this very call: the record returned is then already off the list and its
  // object destroyed.
  UpdateAttachedObject(attached);
  return attached;
}

void GameActor::UpdateAttachedObjects(bool onFrame) {
  // Runs backwards because an update may remove the entry. Erasing shifts just the later entries,
  // which have already been visited.
  for (size_t index = _attachedObjects.size(); index-- > 0;) {
    if (_attachedObjects[index]->updateOnFrame == onFrame) UpdateAttachedObject(_attachedObjects[index]);
  }
}

void GameActor::UpdateAttachedObject(Ptr<GameActorAttachedObject> attached) {
  // Time is counted before the checks below, so an object that is parked, or whose scene object is
  // gone, still expires.
  attached->leastTime -= Qv::TimeUtils::GameTime();
  if (attached->leastTime <= 0) return RemoveAttachedObject(attached);

  const Ref<SceneObject> object = attached->attachObj;
  if (!object) return;
  if (!Object()->IsActiveInHierarchy()) return object->SetPosition(kParkingPlace);
  // If the target to follow is missing or has gone, the object follows the actor itself.
  const Ref<SceneObject> followed = attached->followTarget ? attached->followTarget : Object();
  object->SetPosition(followed->TransformPoint(attached->offset));
  // The object's own angles are applied within the followed one's frame: with that turned 90
  // degrees about the vertical and an eular of 45 about the same axis, the object faces 135.
  if (attached->enableRotation) object->SetRotation(followed->Rotation() * Quaternion::Euler(attached->eular));
}

// Taken by value, because callers pass the list's own element: a reference would dangle after the
// erase, before the object is destroyed.
void GameActor::RemoveAttachedObject(Ptr<GameActorAttachedObject> pAttached) {
  std::erase(_attachedObjects, pAttached);
  SafeDestroy(pAttached->attachObj);
}

void GameActor::RemoveAttachedObjectsIf(const std::function<bool(const GameActorAttachedObject&)>& matches) {
  for (size_t index = _attachedObjects.size(); index-- > 0;) {
    if (matches(*_attachedObjects[index])) RemoveAttachedObject(_attachedObjects[index]);
  }
}

void GameActor::SetAnimationDeathForced(bool bOn) {
  SetAnimState(ANIMSTATE_DEATH, bOn, false);
  _animationForcedDeath = bOn;
}

void GameActor::OnActorDeath(bool& bDestroyInstantly) {
  // The object has to stay for the fall and the dissolve; OnActorDeathEvent() arranges its
  // destruction.
  bDestroyInstantly = false;
  CancelAndReleaseSkillRangeWait();
  UpdateFootsteps(false);
  if (_actorData) GameTable_SFX::PlaySound(GetTableData()->deadSFX, Position());
  // If a sub-action is still running, Tick() calls this later, once it has ended.
  if (!_subActionInfo.IsActivated()) SetActorDeath();
  SafeEnable(_ActorCollider, false);
  if (_actorRigidBody) _actorRigidBody->useGravity = false;

  // A light body killed in forced movement drops where it is: its speed and height parameters are
  // cleared and the sub-action gets a fresh half second, after which Tick() completes the death.
  if (_subActionInfo.curActionType == eActorSubActionType::ForceMovement && BodyType() == eActorBodyType::Light) {
    SetAnimState(ANIMSTATE_DEATH, 1, true);
    SetAnimState(ANIMSTATE_DEATH_AIRBONE, 1, true);
    _subActionInfo.parameter = _subActionInfo.parameterHeight = 0;
    _subActionInfo.totalActionTime = _subActionInfo.subActionTime = kDeathFallSeconds;
  }
  RemoveAttachedObjectsIf([](const auto&) { return true; });
}

void GameActor::SetActorDeath() {
  // Tick() calls this again and again while the actor lies dead, so only the first call may act.
  // ResetActorState() clears the flag for a later death.
  if (std::exchange(_inDeathState, true)) return;
  SafeEnable(_navAgent, false);
  // Catches effects attached after the killing blow, while the body was still in its sub-action.
  RemoveAttachedObjectsIf([](const GameActorAttachedObject& attached) {
    return attached.attachObj && attached.attachObj->GetComponentInChildren<ParticleSystem>();
  });
  // Pending triggers are dropped before the death state is set, so that none of them can pull the
  // animator out of it.
  ClearAllAnimTriggers(false);
  SetAnimState(ANIMSTATE_DEATH, 1, true);
  SafeEnable(_objectObstacle, false);
  OnActorDeathEvent();
}

void GameActor::OnActorDeathEvent() {
  SafeEnable(_meshOutlines, false);
  // The effect returns to its pool by itself.
  GameDefine::CreateEffectENPCDestroy(this);
  // The object is destroyed when the dissolve ends. An override that does not call this version
  // must settle the object's end itself.
  SetDissolve(false, GameDefine::ACTOR_DEATH_ANIMTIME, GameDefine::ACTOR_DEATH_POSTDELAY,
              GameDefine::ACTOR_DISSOLVETIME_DEATH, {this, [this] { SafeDestroy(Object()); }});
}
