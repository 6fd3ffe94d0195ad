/*
 * Splits the work of applying abilities into a shared base and two small subclasses. The base
 * chooses the targets and runs each hit, and calls virtual hooks for what differs: the lifetime
 * and tick of a hit, its delay, its visible effect and what is reported. One subclass serves the
 * phases of a skill cast, projectiles included, and the other serves buffs. The caster, phase and
 * channelling index are set in the constructor and shared by all steps.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/actors/skills/GameActorSkillInfo.h"
#include "game/definitions/skills/AbilData.h"

class BuffTableData;
class GameActor;
class SceneObject;

/// Carries a list of abilities to the actors they reach. One is made for each phase of a cast and for each buff.
class SkillEventProcessor {
 public:
  using Abilities = std::vector<Ptr<AbilTableData>>;

  SkillEventProcessor(Ref<GameActor> pCaster, eSkillAbilEnableType::e eCalledType, int nChannelingIndex)
      : _caster(pCaster), _calledType(eCalledType), _channelingIndex(nChannelingIndex) {}
  virtual ~SkillEventProcessor() = default;

  Ref<GameActor> Caster() const { return _caster; }
  /// Null for a buff.
  virtual Ptr<SkillTableData> SkillData() const { return nullptr; }

  /// Range shapes start from the pivot's position and forward direction.
  void OnAbilityListTrigger(const Abilities& vAbils, const Abilities& vExtraAbils, int nMaxHitCount,
                            Ref<SceneObject> pPivot);
  /// One hit on one target.
  void OnGame_SkillToTarget(const Ptr<AbilData>& pAbil, const Ptr<IconTableData>& pIcon,
                            const Ptr<AbilTableData>& pExtraAbil, Ref<GameActor> pTarget, float fLifeTime, float fTick,
                            bool bIgnoreFirstEff, bool bUpdateOnFrame, bool bIsExtraAbilProcess);

 protected:
  // Called once for each target chosen. An implementation picks the lifetime and tick and passes
  // the hit on to OnGame_SkillToTarget.
  virtual void OnAbilityHit(Ref<GameActor> pTarget, const Ptr<AbilTableData>& pAbil,
                            const Ptr<AbilTableData>& pExtraAbil) = 0;
  virtual void CreateAbilityEffect(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget, float fLifeTime,
                                   bool bUpdateOnFrame);
  // Asked once for each parameter of a hit. The default of 0 means that it is applied immediately.
  virtual float GetAbilApplyDelayTime(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget) { return 0; }
  // Runs before each parameter is applied or delayed, so a hit with two parameters calls it twice.
  virtual void OnSkillAbilApplyToActor(Ref<GameActor> pTarget) {}

  Ref<GameActor> _caster;
  eSkillAbilEnableType::e _calledType;
  // Compared with an ability's useChannelingIndex to decide whether this event triggers it.
  int _channelingIndex;

 private:
  bool IsDueNow(const AbilTableData& ability) const;
  // The hit limit arrives as a copy, which is counted down as targets are reached.
  void HitTargetsOf(const Ptr<AbilTableData>& ability, const Ptr<AbilTableData>& extra, int hitsLeft,
                    Ref<SceneObject> pivot);
  bool Misses(Ref<GameActor> target) const;
  void OnStrike(Ref<GameActor> target);
  // Has to run after the ability's own parameters; its buffs come back through
  // OnGame_SkillToTarget as hits of their own.
  void ApplyFollowUps(const AbilTableData& ability, const Ptr<IconTableData>& icon, Ref<GameActor> target,
                      bool isExtraBuffActive);
  void ApplyBuff(const Ptr<AbilBuffData>& buff, const Ptr<IconTableData>& icon, Ref<GameActor> target);
};

/// One phase of a cast.
class SkillEventProcessor_Skill : public SkillEventProcessor,
                                  public std::enable_shared_from_this<SkillEventProcessor_Skill> {
 public:
  // The object must be owned by a shared pointer before SkillProcess runs, because a projectile's
  // callback takes a pointer to it that shares ownership.
  SkillEventProcessor_Skill(Ptr<SkillTableData> pSkill, Ref<GameActor> pCaster, eSkillAbilEnableType::e eCalledType,
                            int nChannelingIndex)
      : SkillEventProcessor(pCaster, eCalledType, nChannelingIndex), _skillData(std::move(pSkill)) {}

  Ptr<SkillTableData> SkillData() const override { return _skillData; }
  void SkillProcess(const Ptr<ENPCSkillCastRegistry>& castReg);
  void OnSkillEnable(const Ptr<ENPCSkillCastRegistry>& castReg, Ref<SceneObject> pPivot);
  /// The abilities fire where the projectile ended.
  void OnProjectileDestroy(Ref<SceneObject> pProjTrans, const Ptr<GameActorSkillInfo>& lastUsedActiveSkill);
  /// A blow may spread outward or sweep round, and so reach each target at its own moment.
  float GetAbilApplyDelayTime(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget) override;

 private:
  void OnAbilityHit(Ref<GameActor> pTarget, const Ptr<AbilTableData>& pAbil,
                    const Ptr<AbilTableData>& pExtraAbil) override;
  void CreateAbilityEffect(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget, float fLifeTime,
                           bool bUpdateOnFrame) override;
  void OnSkillAbilApplyToActor(Ref<GameActor> pTarget) override;
  // For a sector, 0 is the edge where the sweep starts and 1 the edge where it ends.
  // GetAbilApplyDelayTime multiplies the result by the skill's longest delay.
  float SweepRatio(const AbilTableData& ability, Ref<GameActor> target) const;

  Ptr<SkillTableData> _skillData;
};

/// A buff that is applied by name.
class AbilityEventProcessor_Buff : public SkillEventProcessor {
 public:
  AbilityEventProcessor_Buff(Ptr<BuffTableData> pBuff, Ref<GameActor> pCaster, eSkillAbilEnableType::e eCalledType)
      : SkillEventProcessor(pCaster, eCalledType, 0), _buffData(std::move(pBuff)) {}

 private:
  // Uses the duration and tick of _buffData for every ability of the buff.
  void OnAbilityHit(Ref<GameActor> pTarget, const Ptr<AbilTableData>& pAbil,
                    const Ptr<AbilTableData>& pExtraAbil) override;

  Ptr<BuffTableData> _buffData;
};
