#pragma once

#include "battle/actors/GameActor.h"

class DistortionPlaneBillboard;
class LevelRegion;

/// A character of the squad: the one the player controls, the friend striker, or another player's in a raid.
class GameActor_PC : public GameActor {
  COMPONENT(GameActor_PC, GameActor)

  static constexpr const char* ANIMSTATE_VICTORY = "Victory";

  eActorType::e GetCreatedActorType() const override { return eActorType::PC; }
  bool IsGameActorPCAndStriker() const override { return _isStriker; }
  bool IsStriker() const { return _isStriker; }
  void SetIsStriker(bool bIsStriker) { _isStriker = bIsStriker; }
  /// Played when the character is tagged in.
  const Ptr<SFXTableData>& TagSfx() const { return tagSfx; }
  void SetTagSfx(Ptr<SFXTableData> pSound) { tagSfx = std::move(pSound); }
  void SetDistortionPlaneBillboard(Ref<DistortionPlaneBillboard> pPlane) { _distPlane = pPlane; }
  void PlayDistortion_Counter();
  void PlayDistortion_Spawn();
  void CreateTagParticleOnActor();

  // Skills. The ultimate's gauge is its cooldown, which only stamina lowers.

  Ptr<GameActorSkillInfo> GetUltimateSkill() const { return GetSkillInfo(eSkillType::ACTIVE, kUltimateSlot); }
  Ptr<GameActorSkillInfo> GetCounterSkill() const { return GetSkillInfo(eSkillType::ACTIVE, kCounterSlot); }
  /// The share of the gauge that is still to be filled; the largest float without an ultimate.
  float Stamina_Ratio();
  float Stamina_Current();
  void AddStamina(float fValue);
  /// Seconds left in which the chain skill replaces its target skill.
  float ChainLeastTime() const { return _chainLeastTime; }
  void SetChainLeastTime(float fTime) { _chainLeastTime = fTime; }
  Ptr<SkillValueData> GetSkillValue(const Ptr<SkillTableData>& pTableData) override;
  bool CastDragSkill(Vector3 vViewVec) override;
  /// In manual play, a target a little out of reach starts a short run toward it.
  bool CheckDistanceAndCastAttack(Ref<GameActor> pTarget, float fDistance) override;
  bool ApproachProcesssNow() const { return static_cast<bool>(_proc_Approach); }
  void ReleaseApproachProcess();

  /// The friend's character jumps in, casts its ultimate, poses and leaves.
  void StartStrikerSkillSequence();
  void OnEndStrikerSkillSequence();

  // Choosing a target

  /// The player has just steered it.
  bool ManualControlled() const { return _manualControlled > 0; }
  /// While set, the controlled character sees the whole field in manual play too.
  void SetManualTargetingRefresh(bool bSet) { _manualTargeting = bSet; }
  float GetCognitionRange() override;
  Ref<GameActor> FindNearestEnemyActor(bool bIgnoreCognitionRange) override;
  // After a dash in automatic play, the character does not turn straight back to what it fled from.
  void AutoTargetAvoidStart(Vector3 dir);
  void AutoTargetAvoidCancel();
  bool AutoTargetAvoidMoveCheck() const { return !(_autoTargetAvoidDirSec > 0); }
  bool AutoTargetAvoidStartCheck(Ref<GameActor> targetActor, Vector3 targetDir, float distance);
  static bool IsAutoPlayTarget(LevelRegion& pRegion);

  /// The angle to an enemy that blocks the way and so slows the character; -1 for none.
  float FrontEnpcCollideAngleAbs() const { return _frontEnpcCollideAngleAbs; }
  void SetFrontEnpcCollideAngleAbs(float fAngle) { _frontEnpcCollideAngleAbs = fAngle; }

  bool MineToProcessOnNetworkPlay() override;
  bool IsActionNow(bool bCheckWaitTransition) override;
  float GetMoveSpeed() override;
  void SetExternalMove(Vector3 vDir) override;
  void OnDamageEvent(float fDamage, bool bIsCritical, bool bIsPureDamage, Ref<GameActor> pAttacker) override;
  void OnEnable() override;

 protected:
  void Tick(float fDelta) override;
  void OnSetActorData() override;
  /// A fallen character stays where it lies, since the player may continue.
  void OnActorDeathEvent() override {}
  bool GetActionCancelableByTag() const override { return !_proc_StrikerSequence; }
  Ptr<SkillTableData> GetCheckOverrideSkillData(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) override;
  void OnSkillCasted(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) override;
  Ref<SceneObject> GetInteractingTarget() override;
  Color GetHitEmissionColor() const override;

 private:
  struct ScoredTarget;

  static bool IsAutomatic();
  ScoredTarget FindNearestEnpcActor(const std::vector<Ref<GameActor_ENPC>>& candidates, float range);
  std::optional<int> FollowIndex();
  Ref<SceneObject> FindRegionToVisit() const;
  bool WearsOwnWeapon(const PCActorData& data) const;
  void LightWeapons(bool isLong);
  bool IsActiveSkill(const Ptr<SkillTableData>& skill, std::string_view tid) const;
  Routine Approach(Ref<GameActor> target);
  Routine StrikerSequence();
  Routine PerformStrikerSkill();

  float _chainLeastTime = 0;
  bool _isStriker = false;
  RoutineHandle _proc_StrikerSequence;
  float _manualControlled = 0;
  bool _manualTargeting = false;
  float _proc_ApproachCooltime = 0;
  RoutineHandle _proc_Approach;
  /// The run counts as an action, but must not stand in the way of its own attack.
  bool _isApproachLookingForBlow = false;
  Vector3 _autoTargetAvoidDir;
  float _autoTargetAvoidDirSec = 0;
  Ptr<SFXTableData> tagSfx;
  Ref<DistortionPlaneBillboard> _distPlane;
  float _frontEnpcCollideAngleAbs = -1;
};
