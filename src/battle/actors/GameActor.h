#pragma once

#include <array>
#include <optional>

#include "base/Color.h"
#include "battle/actors/GameActorRecords.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "framework/core/entity/QvEntity.h"
#include "services/rooms/NetworkView.h"

class ActorData;
class ActorSoundEffectTable;
class BuffIconInfo;
class Collider;
class DummyContainer;
class ExtraBuffManager;
class GameItemData_Equipment;
class LimitAbility;
class Material;
class MeshOutline;
class NavObstacle;
class PCActorData;
class Renderer;
class SkillEventProcessor;
class SkillValueData;
struct AnimatorController;
struct RegistedLimitAbilityParam;
struct SFXPresentData;
namespace Qv {
class QvGameAudioMisc;
}

/// A fighting unit. It has two steps a frame: the engine's `Tick`, for movement, death and decisions, and the battle
/// world's `Frame`, for abilities and cooldowns. Each group of operations below has a source file of its own.
class GameActor : public Qv::QvEntity, public RoomObservable {
  COMPONENT(GameActor, Qv::QvEntity)

  using SkillSlots = std::vector<Ptr<GameActorSkillInfo>>;
  /// Places among a squad character's active skills.
  static constexpr size_t kUltimateSlot = 3, kCounterSlot = 4;

  static constexpr const char* ANIMSTATE_SPEED = "Speed";
  static constexpr const char* ANIMSTATE_DEATH = "Death";
  static constexpr const char* ANIMSTATE_DEATH_AIRBONE = "Death_Airbone";
  static constexpr const char* ANIMSTATE_FORCEIDLE = "ForceToIdle";
  static constexpr const char* ANIMSTATE_KNOCKBACK = "KnockBack";
  static constexpr const char* ANIMSTATE_SHOVE = "Shove";
  static constexpr const char* ANIMSTATE_AIRBONE = "Airbone";
  static constexpr const char* ANIMSTATE_AIRBONE_HITDOWN = "AirboneHitDown";
  static constexpr const char* ANIMSTATE_STUN = "Stun";
  static constexpr const char* ANIMSTATE_SLEEP = "Sleep";
  static constexpr const char* ANIMSTATE_FEAR = "Fear";
  static constexpr const char* ANIMSTATE_ATKSPEED = "Var_AtkSpeed";
  static constexpr const char* ANIMSTATE_SKILLWAITEND = "SkillWaitEnd";
  static constexpr const char* ANIMSTATE_DASH = "Dash";
  static const int AnimTagHash_Delay, AnimTagHash_Action, AnimTagHash_Cancelable, AnimTagHash_SubAction;

  // What it is

  virtual eActorType::e GetCreatedActorType() const = 0;
  virtual bool IsGameActorPCAndStriker() const { return false; }
  virtual bool IsBossENPC() const { return false; }
  virtual void SetIsBossENPC(bool bIsBoss) {}
  bool IsEnemyActor(Ref<GameActor> pOther) const;
  const Ptr<ActorData>& ActorDatas() const { return _actorData; }
  const Ptr<ActorTableData>& GetTableData() const;
  eActorElementType::e ActorElementType() const;
  /// `Max` gives the actor its own element back.
  void SetActorElementType(eActorElementType::e eType) { _elementOverride = eType; }
  Ref<Collider> ActorCollider() const { return _ActorCollider; }
  Ptr<AnimatorController> CameraAnimationController() const;
  Ref<SceneObject> FindDummyObject(std::string_view szDummyName) override;
  Vector3 Position() const { return Object()->Position(); }
  float DistanceTo(Ref<GameActor> other) const { return (other->Position() - Position()).Magnitude(); }
  /// Of length 1, or zero when the two stand on one spot.
  Vector3 DirectionTo(Ref<GameActor> other) const { return (other->Position() - Position()).Normalized(); }

  /// It survives any blow, with a few hit points.
  bool IsEssential() const { return _isEssential; }
  void SetIsEssential(bool bEssential) { _isEssential = bEssential; }
  bool IsInvincible() const { return _isInvincible; }
  void SetIsInvincible(bool bInvincible) { _isInvincible = bInvincible; }
  bool AIEnabled() const { return _aiEnabled; }
  void SetAIEnabled(bool bEnabled) { _aiEnabled = bEnabled; }
  /// Others may pick it as their target.
  bool IsCognitableTarget() const { return _isCognitableTarget; }
  void SetIsCognitableTarget(bool bCognitable) { _isCognitableTarget = bCognitable; }

  // Life cycle

  void SetActorData(Ptr<ActorData> pData);
  void Frame(float fDelta);
  /// Brings it back to full health where it stands, also from death.
  virtual void ResetActorState();
  void SetAnimationDeathForced(bool bOn);
  bool IsActionNow(bool bCheckWaitTransition) override;
  bool IsCancelableAction();
  /// The most binding tag of the animator's two layers.
  int GetFullCoveredAnimTagHash();

  Ptr<GameActorAttachedObject> AddAttachedObject(Ref<SceneObject> pObject, Ref<SceneObject> pFollow, Vector3 vOffset,
                                                 Vector3 vEular, bool bEnableRotation, float fLifeTime,
                                                 bool bUpdateOnFrame);
  void RemoveAttachedObject(Ptr<GameActorAttachedObject> pAttached);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Movement

  void SetPosition(Vector3 vPos) override;
  void SetRotation(Vector3 vEuler) override;
  void RotateActorTowardCamera();
  /// The nearest point that can be walked on, or the given one.
  Vector3 NavMeshSamplePos(Vector3 orgPos) const;
  float GetMoveSpeed() override;
  Vector3 MoveDirByExternal() const { return _moveDirByExternal; }
  /// The player's stick. Ignored while a script moves the actor.
  virtual void SetExternalMove(Vector3 vDir);
  void ResetExternalMovement();
  /// The callback learns whether the actor arrived.
  void SetExternalMoveByTrigger(Vector3 vTarget, Callback<bool> pCallback);
  void StopExternalMoveByTrigger(bool bCompleted);

  const GameActorSubActionInfo& SubActionInfo() const { return _subActionInfo; }
  GameActorSubActionInfo& SubActionInfo() { return _subActionInfo; }
  /// Signed; fast at first and slowing to a stop.
  float GetSubActionMoveSpeed() const;
  static float GetAirboneHeightByTime(const GameActorSubActionInfo& info);
  static float GetAirboneHeightByTime(float fTotal, float fLeast, float fHeight, float fUpSpeed);

  // Skills

  const SkillSlots& Skills_DefAtk() const { return _skills_DefAtk; }
  const SkillSlots& Skills_Active() const { return _skills_Active; }
  const Ptr<GameActorSkillInfo>& Skill_Drag() const { return _skill_Drag; }
  const Ptr<GameActorChainSkillInfo>& Skill_Chain() const { return _skill_Chain; }
  int CurrentDefAtkIndex() const { return _currentDefAtkIndex; }
  const Ptr<GameActorSkillCastInfo>& SkillCastInfo() const { return _skillCastInfo; }
  // Null when there is no such slot.
  Ptr<GameActorSkillInfo> GetSkillInfo(eSkillType::e eType, int nIndex) const;
  Ptr<GameActorSkillInfo> GetAttackSkillInfo(std::string_view szTid) const;
  Ptr<GameActorSkillInfo> GetActiveSkillInfo(std::string_view szTid) const;
  Ptr<GameActorSkillInfo> GetDragSkillInfo(std::string_view szTid) const;
  Ptr<GameActorChainSkillInfo> GetChainSkillInfo() const { return _skill_Chain; }
  virtual Ptr<SkillValueData> GetSkillValue(const Ptr<SkillTableData>& pTableData);
  void SetSkillCoolTime(std::string_view szTid, float fTime);

  bool IsSkillCastable(const Ptr<GameActorSkillInfo>& pSkillInfo);
  bool CastSkill(Ptr<GameActorSkillInfo> pSkillInfo, bool bIsActiveSkill);
  /// Tries the first four slots in order; `bIgnoreLast` leaves out the ultimate.
  bool CheckDistanceAndCastSkill(const SkillSlots& vSkills, Ref<GameActor> pTarget, float fDistance,
                                 bool bIsActiveSkill, bool bIgnoreLast);
  bool CheckDistanceAndCastSkill(const Ptr<GameActorSkillInfo>& pSkillInfo, Ref<GameActor> pTarget, float fDistance,
                                 bool bIsActiveSkill);
  bool CheckDefaultAttackCastable(Ref<GameActor> pTarget, float fDistance);
  virtual bool CheckDistanceAndCastAttack(Ref<GameActor> pTarget, float fDistance);
  virtual bool CastDragSkill(Vector3 vViewVec);
  /// Lets the skill's animation end.
  void SetSkillCastEnd(Ptr<SkillTableData> pSkill, float fDelay);
  void CancelAndReleaseSkillRangeWait();

  // Animation events
  void HitEvent() override;
  void SkillEvent() override;
  void HitEffectEvent();
  void SkillEffectEvent();
  void OnStep();

  // Damage and abilities

  /// Positive hurts and negative heals. Pure damage passes the formula by.
  virtual void OnDamageEvent(float fDamage, bool bIsCritical, bool bIsPureDamage, Ref<GameActor> pAttacker);
  float ShieldValue() const { return _shieldValue; }
  /// With `bAllowAllPCSkills`, a squad character outside the arena also counts while it performs a skill.
  bool CheckIsInvincible(bool bAllowAllPCSkills) const;
  /// Whether a debuff of that kind gets past the actor's resistance.
  bool CheckDebuffApplyRatio(eBuffType::e eType);
  /// True refuses the ability. A dispel does its work during this check.
  bool CheckAvailableAbilityEnum(eAbilParameter::e eParam);
  /// False when it was resisted or refused.
  bool ApplyAbilParam(Ref<GameActor> pEffecter, const std::string& szBuffTId, CalculatedAbilParam pParam,
                      eBuffType::e eType, Ptr<IconTableData> pIcon, float fLifeTime, float fTick,
                      bool bIgnoreFirstTick);
  /// Without any check.
  void ApplyAbilParam_forDebuffAdd(Ref<GameActor> pEffecter, const std::string& szBuffTId, eBuffType::e eType,
                                   bool bIsPositive, Ptr<IconTableData> pIcon, CalculatedAbilParam pParam,
                                   float fLifeTime, float fTick, bool bIgnoreFirstTick);
  bool RegistDelayedAbility(const SkillEventProcessor& pProcessor, const Ptr<AbilData>& pAbil,
                            CalculatedAbilParam pParam, Ptr<IconTableData> pIcon, float fLifeTime, float fTick,
                            float fDelay, bool bIgnoreFirstTick, bool bCreateEffect);
  /// An ability's own effect. One that would follow a corpse is left out.
  Ptr<GameActorAttachedObject> ShowAbilityParticle(const Ptr<ParticleTableData>& pParticle, std::string_view szDummy,
                                                   bool bFollow, float fLifeTime, bool bUpdateOnFrame,
                                                   bool bRealtime = false);
  /// Moving on while game time stands still, as the player's character does through its ultimate's cut-in. What it
  /// strikes then shows at once, and not all together once game time comes back.
  bool AnimatesInRealTime() const;
  /// The running battle's, or null.
  static Ptr<ExtraBuffManager> ExtraBuffs();
  /// Stunned, asleep or afraid.
  bool IsDazed() const;
  /// What it carried when the killing blow fell; death clears the live list.
  const std::vector<Ptr<AppliedAbilParam>>& AbilitiesAtDeath() const { return _abilitiesAtDeath; }
  /// The flinch of being hit.
  void SetImpact();
  /// A battle that begins lets its first light enemy show a marker at once, whenever the last battle's showed one.
  static void ForgetLightEnemyMarkerTurn() { allowAfterLightEnpcSkillCastTimemillis = 0; }

  // Limit abilities and buff items

  /// Grants the limit abilities whose conditions hold now. `fElapsed` runs their cooldowns down.
  void CheckLimitConditionToRegist(const Ptr<GameActorSkillCastInfo>& pCastInfo, Ref<GameActor> pTarget,
                                   eTriggerType eTrigger, float fElapsed, const Ptr<SkillTableData>& pSkill);
  void SetApplyStatePassiveLimitAbility(bool bApply, bool bShowIcon, const Ptr<LimitAbility>& pAbility);
  static bool CheckDebuff(const Ptr<LimitAbility>& pAbility, float fValue);
  /// Applies the player's buff items, once.
  void SetApplyStateBuff();
  const std::vector<Ptr<BuffIconInfo>>& LimitAbilityBuffIconList() const { return _limitAbilityBuffIconList; }
  const std::vector<Ptr<BuffIconInfo>>& LimitAbilityDebuffIconList() const { return _limitAbilityDebuffIconList; }

  // Combat AI

  Ref<GameActor> LastFocusTarget() const { return _lastFocusTarget; }
  void SetLastFocusTarget(Ref<GameActor> pTarget) { _lastFocusTarget = pTarget; }
  Ref<SceneObject> InteractTarget() const { return _interactTarget; }
  virtual float GetCognitionRange();
  virtual Ref<GameActor> FindNearestEnemyActor(bool bIgnoreCognitionRange);
  /// False while the actor is circling a goal that it cannot reach.
  bool TargetPosPastCheck(Vector3 vPoint);
  float ConfrontSkillCool() const { return _confrontSkillCool; }
  float ConfrontDistance() const { return _confrontDistance; }

  // Looks

  void ChangeMaterialQuality(bool bHigh);
  // An empty second name is skipped.
  virtual void MaterialSetFloat(std::string_view szName1, float fValue1, std::string_view szName2, float fValue2);
  virtual void MaterialSetColor(std::string_view szName1, Color color1, std::string_view szName2, Color color2);
  void SetEmissionColor(Color color) { MaterialSetColor("_IllumColor", color, "_OutlineColor", color); }
  /// The flash of being hit.
  void SetDamageEmissionEffect();
  /// Sinks the actor into the ground while its shadow shrinks, or grows for a fade-in.
  void SetDissolve(bool bFadeIn, float fDelay, float fPostDelay, float fDuring, Callback<> pOnEnd);
  bool IsDissolveProcNow() const { return static_cast<bool>(_dissolveProc); }
  const std::vector<Ref<MeshOutline>>& MeshOutlines() const { return _meshOutlines; }
  /// What the current skill has started; an inactive table is made on first use.
  const Ptr<ActorSoundEffectTable>& SoundEffectTable();

  // Network play. Outside it, the operations that tell the other players do nothing.

  Ref<NetworkView> GetNetworkView() const { return _mNetworkView; }
  /// The party slot of the absent player whose place this actor takes, or -1.
  int RaidDummyPlayerNum() const { return _nRaidDummyPlayerNum; }
  void SetRaidDummyPlayerNum(int nNumber) { _nRaidDummyPlayerNum = nNumber; }
  bool IsRaidDummyPlayer() const { return _nRaidDummyPlayerNum >= 0; }
  bool IsOutRoom() const { return m_isOutRoom; }
  bool IsOwnerDisconnected() const { return _bIsOwnerDisconnected; }
  void SetIsOwnerDisconnected(bool bDisconnected) { _bIsOwnerDisconnected = bDisconnected; }
  /// Tells the others that the player of that character has left.
  void PlayerOutRoom(Ref<GameActor> pPlayerActor, const Callback<>& pCallback);

  /// The marker of a cast, here and on the other clients. One that came from the network is kept by the cast record
  /// and not returned.
  Ref<DynEntity_SkillRange> ShowSkillRange_ForNetworkPlayer(const Ptr<SkillTableData>& pSkill,
                                                            eAbilRangeType::e eRangeType, float fLifeTime,
                                                            float fIndicatorDistOffset, float fSkillDegree,
                                                            Vector3 vScale, bool bByNetwork);
  void RemovwSkillRange_ForNetworkPlayer();
  void PlaySoundSkillSfxReadyForNetworkPlayer(const Ptr<SFXTableData>& pSound);
  void PlaySoundSkillForNetworkPlayer(const Ptr<SFXPresentData>& pCueA, const Ptr<SFXPresentData>& pCueB,
                                      const Ptr<SkillTableData>& pSkill, eSkillAbilEnableType::e eEventType, int nIndex,
                                      bool bRealTime);
  void CreateActiveEffectforNetworkPlayer(const Ptr<SkillTableData>& pSkill, eSkillAbilEnableType::e eEventType,
                                          int nIndex);
  void CreateAbilityEffectForNetworkPlayer(const Ptr<AbilData>& pAbil, float fLifeTime, bool bUpdateOnFrame);
  void SetAnimTriggerForNetworkPlayer(std::string_view szID);
  void OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) override;

 protected:
  void Init() override;
  void Tick(float fDelta) override;
  void FixedTick(float fDelta) override;
  void Release() override;
  void OnActorDeath(bool& bDestroyInstantly) override;
  void OnAnimTriggerSet(std::string_view szID) override { SetAnimTriggerForNetworkPlayer(szID); }

  // What the three kinds of actor do in their own way
  virtual void OnSetActorData() {}
  virtual void OnActorDeathEvent();
  virtual void SkillCooltimeProc();
  virtual bool GetActionCancelableByTag() const { return true; }
  virtual bool IsWaitForActorProgress() const { return false; }
  virtual bool CanSkillCast() const { return true; }
  virtual bool CheckIsCastable(bool bIsActiveSkill, const Ptr<GameActorSkillInfo>& pSkillInfo) { return true; }
  virtual Ptr<SkillTableData> GetCheckOverrideSkillData(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) {
    return pSkillData;
  }
  virtual void OnSkillCasted(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) {}
  virtual Ref<SceneObject> GetInteractingTarget() { return nullptr; }
  virtual float GetMoveAnimSpeedRatio() const { return 1; }
  virtual Routine DamageEmissionEffect_Internal();
  virtual Color GetHitEmissionColor() const;

  bool IsPC() const { return GetCreatedActorType() == eActorType::PC; }
  bool IsENPC() const { return GetCreatedActorType() == eActorType::ENPC; }
  eActorBodyType::e BodyType() const;
  /// A Fixed or Object body, which stays where it was put.
  bool IsPinned() const;
  bool HasAbility(eAbilParameter::e parameter) const;
  /// Lowers a timer that is still running; it may end a little below 0.
  static void CountDown(float& seconds, float elapsed) {
    if (seconds > 0) seconds -= elapsed;
  }

  Ptr<ActorData> _actorData;
  SkillSlots _skills_DefAtk;
  SkillSlots _skills_Active;
  Ptr<GameActorSkillInfo> _skill_Drag;
  Ptr<GameActorChainSkillInfo> _skill_Chain;
  int _currentDefAtkIndex = 0;
  Ptr<GameActorSkillCastInfo> _skillCastInfo;
  GameActorSubActionInfo _subActionInfo;
  Vector3 _moveDirByExternal;
  Ref<GameActor> _lastFocusTarget;
  /// An enemy keeps this distance for so many seconds before it closes in.
  float _confrontSkillCool = 0;
  float _confrontDistance = 0;
  std::vector<Ref<Renderer>> _renderers;
  /// One for each renderer: the actor's own copies, or for an enemy the shared ones.
  std::vector<Ptr<Material>> _materials;
  Ref<NetworkView> _mNetworkView;
  int _nRaidDummyPlayerNum = -1;
  bool _bIsOwnerDisconnected = false;

 private:
  struct PlayMode;
  struct LimitTrigger;
  using LimitGrants = std::vector<Ptr<RegistedLimitAbilityParam>>;
  static constexpr size_t kLimitSteps = 6, kEquipSlots = 6;

  void OnUpdateStats();
  void SetUpBody();
  void SetActorDeath();
  void UpdateAttachedObjects(bool onFrame);
  void UpdateAttachedObject(Ptr<GameActorAttachedObject> attached);
  void RemoveAttachedObjectsIf(const std::function<bool(const GameActorAttachedObject&)>& matches);

  Routine ExternalMoveByTrigger(Vector3 target);
  void StartSubAction(Ref<GameActor> owner, eAbilParameter::e parameter, float speed,
                      const CalculatedAbilParam& values);
  std::optional<float> FlightTimeLeft(float duration, float height, float upSpeed) const;
  void SlamDown(Ref<GameActor> owner, float speed, float slideSpeed);
  void UpdateSubAction(float delta);
  bool IsSubActionOver();
  void EndSubAction();
  void TeleportToTarget(float range, float distance);

  void BuildSkillSlots();
  float DrawCoolTime(const Ptr<SkillTableData>& skill);
  float FirstCoolTime(const Ptr<SkillTableData>& skill);
  void StartCoolTimes(const Ptr<GameActorSkillInfo>& slot, const Ptr<SkillTableData>& skill);
  bool ClaimAttackGuide(GameActorSkillInfo& slot);
  void StartCastAnimation(const SkillTableData& skill, bool isActive);
  Ref<DynEntity_SkillRange> ShowAttackGuide(const Ptr<SkillTableData>& skill);
  Ref<DynEntity_SkillRange> CreateSkillRangeView(eAbilRangeType::e shape, float lifeTime, float offset, float degree,
                                                 Vector3 scale);
  void ArmCast(const Ptr<GameActorSkillInfo>& slot, const Ptr<SkillTableData>& skill,
               const Ptr<ENPCSkillCastRegistry>& registry);
  void RunCastPhase(const Ptr<SkillTableData>& skill, eSkillAbilEnableType::e phase, int index,
                    const Ptr<ENPCSkillCastRegistry>& registry);
  void OnCastStrikes(const Ptr<SkillTableData>& skill, int index, const Ptr<ENPCSkillCastRegistry>& registry);
  void OnCastEvent(bool isHit);
  float DistanceToLanding(Ref<GameActor> target) const;

  void OnAbilEvent(Ref<GameActor> pOwner, eAbilParameter::e eParam, bool bIsCritical, float fValue,
                   Ptr<AppliedAbilParam> pApplied);
  bool RefusesForcedMovement(eAbilParameter::e parameter) const;
  void HealDirectly(float amount);
  float ApplyDamageFormula(float damage, Ref<GameActor> attacker);
  float AbsorbWithShield(float damage, Ref<GameActor> attacker);
  void LoseHitPoints(float damage, Ref<GameActor> attacker);
  void RecordSquadDamage(float damage, Ref<GameActor> attacker);
  void NoteExtraBuff(eBuffType::e type, Ref<GameActor> effecter);
  void UpdateDelayedAbilities(float delta);
  bool ApplyAbilParam_forDelay(const GameActorApplyDelayedAbility& delayed);
  void OnRemoveAppliedAbilParam(Ptr<AppliedAbilParam> pApplied);

  void RegistCharLimit(LimitGrants& grants, const PCActorData& character, const LimitTrigger& trigger);
  void RegistEquipLimit(LimitGrants& grants, const PCActorData& character, const LimitTrigger& trigger);

  // The AI's steps answer whether the actor counts as moving.
  void UpdateCombatAI(float delta, bool hadSubAction);
  bool CanDecide() const;
  bool Decide(float delta);
  Vector3 OutsideDirection();
  PlayMode CurrentPlayMode();
  bool AutoMove(const PlayMode& mode);
  std::optional<Vector3> AutoMoveGoal(const PlayMode& mode);
  bool Engage(Ref<GameActor> target, const PlayMode& mode, float delta);
  bool CastAnythingAt(Ref<GameActor> target, float distance, const PlayMode& mode);
  bool KeepsDistance(float distance);
  void ShowMovement(bool isMoving, float delta);
  void UpdateFootsteps(bool isWalking);

  void SetAllInstantiateMaterials();
  void AddOutline(Ref<SceneObject> mesh);
  Routine Dissolve_Internal(bool fadeIn, float delay, float postDelay, float during, Callback<> onEnd);
  void CreateActorEffectCache();

  void InitForNetworkPlay();
  bool TellsOthers() const;
  void Tell(std::string name, RoomValues arguments, RpcTarget target = RpcTarget::All);
  bool Ignores(const RoomMessageInfo& info) const;
  float LagOf(const RoomMessageInfo& info) const;
  Ptr<GameActorSkillInfo> FindSlot(int skillType, std::string_view tid) const;
  void ApplyAbilParam_regardingNetworkPlay(Ref<GameActor> pEffecter, const std::string& szBuffTId, eBuffType::e eType,
                                           bool bIsPositive, Ptr<IconTableData> pIcon, CalculatedAbilParam pParam,
                                           float fLifeTime, float fTick, bool bIgnoreFirstTick);
  void sklRngRPC(const RoomMessageInfo& info, std::string skillDataTid, int nRangeType, float fLifeTime,
                 float fIndicatorDistOffset, float fSkillDegree, float fScaleX, float fScaleY, float fScaleZ);
  void SndRPC(const RoomMessageInfo& info, std::string tid0, float delay0, std::string tid1, float delay1,
              std::string skillDataTid, int skillType, int nSkillAbilEnableType, int nIndex, bool isRealtime);
  void ApplyAbilParamRPC(const RoomMessageInfo& info, int viewId, std::string szBuffTId, int nBuffType,
                         bool bIsPositive, std::string szIconTid, int param, float V1, float T1, float V2, float T2,
                         bool isPositive, float fLifeTime, float fTick, bool bIgnoreFirstTick, int seed);
  void CreActEffRPC(const RoomMessageInfo& info, int nSkillType, std::string pSkillTid, int eEventTypeInt, int nIndex);
  void CreAbiEffRPC(const RoomMessageInfo& info, std::string pAbilSfxTid, std::string pAbilParticleTid,
                    std::string pAbilParticleDummy, bool bAbilParticleFollowDummy, float fLifeTime,
                    bool bUpdateOnFrame);
  void AniTrgRPC(const RoomMessageInfo& info, std::string szID);
  void SendPlayerOutRoomRPC(const RoomMessageInfo& info, int actorNum, bool isOutRoom);

  Ref<Collider> _ActorCollider;
  Ref<DummyContainer> _dummyContainer;
  Ref<NavObstacle> _objectObstacle;
  eActorElementType::e _elementOverride = eActorElementType::Max;
  bool _isEssential = false;
  bool _isInvincible = false;
  bool _aiEnabled = true;
  bool _isCognitableTarget = true;
  bool _inDeathState = false;
  bool _animationForcedDeath = false;
  float _lifeTime = 0;
  std::vector<Ptr<GameActorAttachedObject>> _attachedObjects;

  /// Where a pinned body stays.
  Vector3 _spawnedPosition, _spawnedRotation;
  RoutineHandle _externalMoveProc;
  Callback<bool> _externalMoveProc_Callback;

  float _defaultAttackRange = 0;
  /// Seconds left in which the next default attack continues the combo.
  float _timeForNextDefAtk = 0;
  int _castNumber = 0;
  bool skillDragCoolTimeIsOn = false;
  /// Light enemies take turns at showing a marker, so that the player is never swamped.
  static inline int64_t allowAfterLightEnpcSkillCastTimemillis = 0;

  float _shieldValue = 0;
  float _shieldTime = 0;
  std::vector<GameActorApplyDelayedAbility> _delayedAbilParams;
  std::vector<Ptr<AppliedAbilParam>> _abilitiesAtDeath;

  std::array<float, kLimitSteps> _limitConditionCoolTime{};
  std::array<float, kEquipSlots> _equipLimitConditionCoolTime{};
  /// The definition of the piece in each slot, by its id: looking it up by name in every frame cost more than the test.
  std::array<std::pair<std::string, Ptr<GameItemData_Equipment>>, kEquipSlots> _equippedDefinitions;
  std::vector<Ptr<BuffIconInfo>> _limitAbilityBuffIconList, _limitAbilityDebuffIconList;
  bool _isSetBuff = false;

  Ref<SceneObject> _interactTarget;
  float autoMoveDelay = 0;
  int64_t autoMoveDelayStartMillis = 0;
  std::optional<Vector3> oldTargetPos;
  float oldDistance = 0;
  float timeCount = 0;
  float _animState_SpeedRatio = 0;
  Ref<Qv::QvGameAudioMisc> sfxWalk;

  Ref<SceneObject> _shadowMesh;
  Vector3 _shadowMeshDefSize = Vector3::One();
  std::vector<Ref<MeshOutline>> _meshOutlines;
  RoutineHandle _damageEmissionProc, _dissolveProc;
  Ptr<ActorSoundEffectTable> _soundEffectTable;

  bool m_isOutRoom = false;
};
