/*
 * Runs one phase of a skill cast. SkillProcess announces the skill and either launches a
 * projectile or goes straight to OnSkillEnable, which settles the outcome of a counter and starts
 * the base class's ability list. With a projectile, OnProjectileDestroy makes that call later,
 * from the place where the shot ended. For each parameter that lands, the base asks
 * GetAbilApplyDelayTime how long the blow takes to reach the target.
 */
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/skills/SkillEventProcessor.h"
#include "framework/core/util/MathUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

/// An instant skill has no event to end its animation.
constexpr float kInstantCastSeconds = 0.25f;

Vector3 Turned(Vector3 direction, float degrees) { return Quaternion::Euler(0, degrees, 0) * direction; }

// Positive angles turn to the right. Forward, like any point not named here, gives 0.
float DegreesFromForward(eSkillDelayedProcPoint::e point) {
  if (point == eSkillDelayedProcPoint::Left) return -90;
  if (point == eSkillDelayedProcPoint::Right) return 90;
  return point == eSkillDelayedProcPoint::Backward ? 180 : 0;
}

}  // namespace

void SkillEventProcessor_Skill::SkillProcess(const Ptr<ENPCSkillCastRegistry>& castReg) {
  // Other phases neither announce the skill nor launch its projectile, and they leave the end of
  // the cast alone.
  if (_calledType != eSkillAbilEnableType::SkillEvent) return OnSkillEnable(castReg, _caster->Object());

  EventManager::CombatTrigger.onActorSkillActivated(_caster, _skillData);
  if (_skillData->projectileData) {
    const Vector3 forward = _caster->Object()->Forward();
    GameDefine::CreateProjectileInstance(_skillData->projectileData, _caster, _caster->Position() + forward, forward,
                                         [self = PtrTo(this)](Ref<SceneObject> end, Ptr<GameActorSkillInfo> slot) {
                                           self->OnProjectileDestroy(end, slot);
                                         });
  } else {
    OnSkillEnable(castReg, _caster->Object());
  }
  // This does not wait for a projectile to land. A channelled skill has further events to come, so
  // its cast is not ended here.
  if (!_skillData->isChanneling)
    _caster->SetSkillCastEnd(_skillData, _skillData->castType == eSkillCastType::INSTANT ? kInstantCastSeconds : 0);
}

void SkillEventProcessor_Skill::OnSkillEnable(const Ptr<ENPCSkillCastRegistry>& castReg, Ref<SceneObject> pPivot) {
  // Without a registry entry, as when a projectile lands, the cast counts as a normal skill.
  const ActiveSkillType outcome = castReg ? castReg->activeSkillType : ActiveSkillType::NormalSkill;
  if (outcome == ActiveSkillType::CounterSkillFailed) return;
  // A counter that worked is ready again almost at once.
  if (outcome == ActiveSkillType::CounterSkillSuccess)
    castReg->skillInfo->SetNewCoolTime(GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_GLOBAL_COOLTIME));

  const Ptr<SkillValueData> value = _caster->GetSkillValue(_skillData);
  // A lasting empty list lets the choice below bind to a reference instead of copying the extra
  // abilities.
  static const Abilities kNone;
  const Ptr<SkillValueData>& extra = _skillData->skillValueExtra;
  OnAbilityListTrigger(value->abils, extra ? extra->abils : kNone, _skillData->maxHitCount, pPivot);
}

void SkillEventProcessor_Skill::OnProjectileDestroy(Ref<SceneObject> pProjTrans,
                                                    const Ptr<GameActorSkillInfo>& lastUsedActiveSkill) {
  // A shot outlives its shooter, but not the battle.
  if (!_caster.IsReadable()) return;
  GameActorSkillCastInfo& cast = *_caster->SkillCastInfo();
  // Ending the cast clears the slot, so a shot that lands later puts its own back. A slot already
  // set by a newer cast is kept.
  if (lastUsedActiveSkill && !cast.LastUsedActiveSkill()) cast.SetLastUsedActiveSkill(lastUsedActiveSkill);
  OnSkillEnable(nullptr, pProjTrans);
}

void SkillEventProcessor_Skill::OnAbilityHit(Ref<GameActor> pTarget, const Ptr<AbilTableData>& pAbil,
                                             const Ptr<AbilTableData>& pExtraAbil) {
  // The final false lets these hits count as strikes for limit abilities.
  OnGame_SkillToTarget(pAbil, pAbil->abilIcon, pExtraAbil, pTarget, GameDefine::GAME_SKILL_INFINITE_ABILTIME, 0, false,
                       true, false);
}

void SkillEventProcessor_Skill::OnSkillAbilApplyToActor(Ref<GameActor> pTarget) {
  EventManager::CombatTrigger.onActorSkillEvented(pTarget, _caster, _skillData);
}

void SkillEventProcessor_Skill::CreateAbilityEffect(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget, float fLifeTime,
                                                    bool bUpdateOnFrame) {
  SkillEventProcessor::CreateAbilityEffect(pAbil, pTarget, fLifeTime, bUpdateOnFrame);
  // The caster and invincible targets still get the sound and particle above, but no impact or
  // damage glow.
  if (pTarget == _caster || pTarget->CheckIsInvincible(false)) return;
  if (_skillData->hitReaction) pTarget->SetImpact();
  if (_skillData->hitEmission) pTarget->SetDamageEmissionEffect();
}

float SkillEventProcessor_Skill::GetAbilApplyDelayTime(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget) {
  const SkillTableData& skill = *_skillData;
  // With fewer than two steps there is no delay, even for the types that do not use steps.
  if (!skill.delayProcEnabled || skill.delayProcMaxTime <= 0 || skill.delayProcStep < 2 || !pTarget) return 0;
  const Ptr<AbilTableData> ability = pAbil.As<AbilTableData>();
  if (!ability || ability->targetType == eSkillTargetType::SELF) return 0;

  // With a range of 10 and a longest delay of 0.5 s, a target at distance 4 is hit after 0.2 s.
  if (skill.delayProcType == eSkillDelayedProcType::Distance)
    return ability->skillRange > 0 ? skill.delayProcMaxTime * (_caster->DistanceTo(pTarget) / ability->skillRange) : 0;
  if (skill.delayProcType != eSkillDelayedProcType::Degree) return skill.delayProcMaxTime;

  const float delay = skill.delayProcMaxTime * SweepRatio(*ability, pTarget);
  // At the maximum step count the sweep is continuous. Below it, delays are rounded down to whole
  // steps: 0.8 s in 4 steps gives steps of 0.2 s, so 0.5 s becomes 0.4 s.
  if (skill.delayProcStep >= GameDefine::GAME_SKILL_SKILLPROC_MAX_STEP) return delay;
  const float step = skill.delayProcMaxTime / static_cast<float>(skill.delayProcStep);
  return std::floor(delay / step) * step;
}

/// The share of the sweep that lies before the target.
float SkillEventProcessor_Skill::SweepRatio(const AbilTableData& ability, Ref<GameActor> target) const {
  // Both formulas below divide by this angle.
  if (!(ability.skillDegree > 0)) return 0;
  const Vector3 forward = _caster->Object()->Forward(), toTarget = _caster->DirectionTo(target);
  const float sense = _skillData->delayProcCW ? 1 : -1;
  if (ability.abilRangeType == eAbilRangeType::SECTOR) {
    // Half the sector back from forward, against the turn. In a clockwise sector of 90 degrees the
    // sweep starts 45 degrees to the left, so a target straight ahead gives 45 / 90 = 0.5.
    const Vector3 start = Turned(forward, -sense * ability.skillDegree / 2);
    return Qv::MathUtils::GetInnerDegree(start, toTarget) / ability.skillDegree;
  }
  if (ability.abilRangeType != eAbilRangeType::RANGE) return 0;

  // Measured from the middle of the turn: negative before it and positive after.
  const Vector3 halfway = -Turned(forward, DegreesFromForward(_skillData->delayProcPoint));
  const float side = Math::Sign(sense * Vector3::Cross(halfway, toTarget).y);
  // For a clockwise turn of 360 degrees starting at the front, halfway is the back. A target on
  // the right is 90 degrees before it, giving (-90 + 180) / 360 = 0.25; one directly behind gives
  // 0.5.
  return (side * Qv::MathUtils::GetInnerDegree(halfway, toTarget) + 180) / ability.skillDegree;
}
