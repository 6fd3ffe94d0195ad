/*
 * Decides which abilities of a list are due, finds the actors that each one reaches and applies
 * its parameters to them. OnAbilityListTrigger filters the list and HitTargetsOf picks the
 * targets, then the subclass's OnAbilityHit supplies lifetime and tick and calls
 * OnGame_SkillToTarget. That method rolls for a miss, applies or delays the parameters, and sends
 * follow-up buffs back through itself. The extra list is matched to the main one by position.
 */
#include "battle/actors/skills/SkillEventProcessor.h"

#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/GameTable_Buff.h"

namespace {

bool HasParameters(const Ptr<AbilBuffData>& buff) { return buff && !buff->abilParam.empty(); }

/// The values of one parameter, with the extra row's added when there is one.
CalculatedAbilParam Calculate(const AbilData& ability, size_t index, const Ptr<AbilTableData>& extra) {
  // A copy, so that adding the extra values leaves the shared table row as it was. Extra
  // parameters are matched by index, and those beyond the ability's own count go unused.
  AbilParamData sum = *ability.abilParam[index];
  if (extra && index < extra->abilParam.size()) sum.AddValues(*extra->abilParam[index]);
  return sum.CreateAbilParam(ability.isPositive);
}

void VisitActorsInShape(const AbilTableData& ability, eActorType::e type, Ref<SceneObject> pivot,
                        const std::function<void(Ref<GameActor>)>& visit) {
  const Ref<ObjectManager> world = ObjectManager::Instance();
  const Vector3 origin = pivot->Position(), forward = pivot->Forward();
  switch (ability.abilRangeType) {
    case eAbilRangeType::RANGE: return world->ActionToActor_Circle(type, origin, ability.skillRange, visit);
    case eAbilRangeType::SECTOR:
      return world->ActionToActor_Sector(type, origin, forward, ability.skillRange, ability.skillDegree, visit);
    case eAbilRangeType::FORWARD:
      return world->ActionToActor_Foward(type, origin, forward, ability.skillRange, ability.skillDegree, visit);
    // The two sizes come from GameDefine here, so the row's skillRange and skillDegree have no
    // effect on this shape.
    case eAbilRangeType::DIRECTION:
      return world->ActionToActor_Foward(type, origin, forward, GameDefine::GAME_TRIGMAN_SKILL_RANGE_DIR_H_EFFECTIVE,
                                         GameDefine::GAME_TRIGMAN_SKILL_RANGE_DIR_W_EFFECTIVE, visit);
    default: return;
  }
}

/// In a raid, the player who laid the debuff is told that it paid off.
void AnnounceExtraBuff(int attackerViewId) {
  // Only network play has a room to tell; the local event below is raised in either case.
  const auto room = RuleManager::IsNetworkPlay() ? PhotonObjectManager::Instanced() : nullptr;
  if (room) room->ShowTriggerActionResultEffect(attackerViewId);
  EventManager::CombatTrigger.onTriggerActionSkillEvent();
}

}  // namespace

// The hit limit is passed by value, so each ability in the list starts with the full count. An
// ability without a partner in the shorter extra list gets null.
void SkillEventProcessor::OnAbilityListTrigger(const Abilities& vAbils, const Abilities& vExtraAbils, int nMaxHitCount,
                                               Ref<SceneObject> pPivot) {
  for (size_t index = 0; index < vAbils.size(); ++index) {
    if (IsDueNow(*vAbils[index]))
      HitTargetsOf(vAbils[index], index < vExtraAbils.size() ? vExtraAbils[index] : nullptr, nMaxHitCount, pPivot);
  }
}

bool SkillEventProcessor::IsDueNow(const AbilTableData& ability) const {
  if (ability.abilEnableType != _calledType) return false;
  const std::vector<int>& steps = ability.useChannelingIndex;
  // An ability that is not channelled, or that lists no steps, is due at every event of its phase.
  // With steps 1 and 3, an event of index 2 skips it.
  return !ability.useChanneling || steps.empty() || std::ranges::count(steps, _channelingIndex) > 0;
}

void SkillEventProcessor::HitTargetsOf(const Ptr<AbilTableData>& ability, const Ptr<AbilTableData>& extra, int hitsLeft,
                                       Ref<SceneObject> pivot) {
  const eSkillTargetType::e side = ability->targetType;
  if (side == eSkillTargetType::SELF) {
    // When the self buff is refused, the whole ability is skipped, its direct parameters included.
    if (!ability->buffEffect || _caster->ActorDatas()->CheckSelfBufRegist(ability->buffEffect->abilParam))
      OnAbilityHit(_caster, ability, extra);
    return;
  }
  // A team ability starts with the caster, and also reaches the characters that are tagged out.
  const bool isForTeam = side == eSkillTargetType::TEAM;
  // The caster uses up one hit: a limit of 3 leaves two for teammates. The caster is reached
  // before the limit is tested, so a limit of 0 still gives one hit.
  if (isForTeam) {
    OnAbilityHit(_caster, ability, extra);
    --hitsLeft;
  }
  // Behind one reference, which the visitors hold without allocating.
  const auto hitOne = [&](Ref<GameActor> actor) {
    // The null test has to come first, because the last test goes through the actor. Leaving out
    // the caster keeps a team ability from reaching it twice.
    if (!actor || actor == _caster || hitsLeft <= 0 || !(isForTeam || actor->Object()->IsActiveInHierarchy())) return;
    --hitsLeft;
    OnAbilityHit(actor, ability, extra);
  };
  const auto hit = [&hitOne](Ref<GameActor> actor) { hitOne(actor); };

  const eActorType::e own = _caster->GetCreatedActorType();
  for (const eActorType::e type : {eActorType::PC, eActorType::NPC, eActorType::ENPC}) {
    // An ENEMY ability visits each type hostile to the caster's; any other side visits only the
    // caster's own type. The remaining hits are shared across the types, in the order of this
    // list.
    if (side == eSkillTargetType::ENEMY ? !eActorType::IsEnemy(own, type) : type != own) continue;
    if (ability->abilRangeType != eAbilRangeType::TARGET) {
      VisitActorsInShape(*ability, type, pivot, hit);
    } else {
      hit(_caster->LastFocusTarget() ? _caster->LastFocusTarget() : _caster->FindNearestEnemyActor(false));
    }
  }
}

void SkillEventProcessor::OnGame_SkillToTarget(const Ptr<AbilData>& pAbil, const Ptr<IconTableData>& pIcon,
                                               const Ptr<AbilTableData>& pExtraAbil, Ref<GameActor> pTarget,
                                               float fLifeTime, float fTick, bool bIgnoreFirstEff, bool bUpdateOnFrame,
                                               bool bIsExtraAbilProcess) {
  // Follow-up buffs pass through here too, so a target that the main parameters have just killed
  // gets none of them.
  if (!pTarget || pTarget->IsDead()) return;
  // One roll covers all parameters of the call. A miss also drops the follow-ups, the sound and
  // the particle.
  if (Misses(pTarget)) return EventManager::CombatTrigger.onActorAttackMissed(pTarget, _caster);

  // The ability may be of another AbilData kind, such as a buff. The extra values, the strike and
  // the follow-ups depend on this row and are left out when it is null.
  const Ptr<AbilTableData> row = pAbil.As<AbilTableData>();
  const bool isExtraActive = row && pExtraAbil && GameDefine::ENABLE_TRIGGER_ACTION &&
                             row->extraBuffReqTid != eBuffType::Max &&
                             pTarget->ActorDatas()->CheckHasBuffType(row->extraBuffReqTid);
  const Ptr<ExtraBuffManager> extraBuffs = isExtraActive ? GameActor::ExtraBuffs() : nullptr;
  // Read before the parameters are applied, so that the announcement at the end names the attacker
  // as recorded before this hit. It is -1 when there is no manager to ask.
  const int attackerViewId = extraBuffs ? extraBuffs->GetAttackerViewId(row->extraBuffReqTid) : -1;
  const bool isStrike = row && row->abilEnableType == eSkillAbilEnableType::SkillEvent && !bIsExtraAbilProcess;

  // Tells whether the effect is to be shown from here. An ability with no parameters leaves it
  // true, so its sound and particle still appear.
  bool applied = true;
  for (size_t index = 0; index < pAbil->abilParam.size(); ++index) {
    const float delay = GetAbilApplyDelayTime(pAbil, pTarget);
    const CalculatedAbilParam values = Calculate(*pAbil, index, isExtraActive ? pExtraAbil : nullptr);
    OnSkillAbilApplyToActor(pTarget);
    // Delays are used only while a rule is running outside network play; otherwise the parameter
    // is applied at once, whatever the delay.
    if (delay > 0 && RuleManager::RunningRule() && !RuleManager::IsNetworkPlay()) {
      // Three delayed parameters are registered with true, false and false, so only the first
      // carries the flag. It ends up false, which keeps the effect from showing now, ahead of the
      // blow.
      pTarget->RegistDelayedAbility(*this, pAbil, values, pIcon, fLifeTime, fTick, delay, bIgnoreFirstEff, applied);
      applied = false;
    } else {
      applied = pTarget->ApplyAbilParam(_caster, pAbil->GetDataTID(), values, pAbil->buffType, pIcon, fLifeTime, fTick,
                                        bIgnoreFirstEff);
    }
    if (isStrike && values.param == eAbilParameter::WEAPON_RATE_MODIFY) OnStrike(pTarget);
  }

  if (row) ApplyFollowUps(*row, pIcon, pTarget, isExtraActive);
  if (applied) CreateAbilityEffect(pAbil, pTarget, fLifeTime, bUpdateOnFrame);
  if (isExtraActive) AnnounceExtraBuff(attackerViewId);
}

bool SkillEventProcessor::Misses(Ref<GameActor> target) const {
  if (!_caster || !_caster->IsEnemyActor(target)) return false;
  using enum eActorStatType::e;
  // With dodge 0.2 and accuracy 0.9 the chance to hit is 0.8 * 0.9 = 0.72, and a roll above that
  // misses. The minimum for ACCURACY is a floor under the product, so high dodge cannot push the
  // chance below it.
  const float chance = (1 - target->ActorDatas()->GetStatValue(DODGE)) * _caster->ActorDatas()->GetStatValue(ACCURACY);
  return Random::Value() > std::max(chance, eActorStatType::GetMinValue(ACCURACY));
}

/// Only the first blow of a channelled skill counts for limit abilities.
void SkillEventProcessor::OnStrike(Ref<GameActor> target) {
  if (!_caster || _caster->SkillCastInfo()->CurrentEventCount() > 1) return;
  _caster->CheckLimitConditionToRegist(_caster->SkillCastInfo(), target, eTriggerType::OnStriking, 0, SkillData());
}

void SkillEventProcessor::ApplyFollowUps(const AbilTableData& ability, const Ptr<IconTableData>& icon,
                                         Ref<GameActor> target, bool isExtraBuffActive) {
  const bool hasExtraBuff = isExtraBuffActive && ability.extraBuffTarget;
  if (hasExtraBuff) ApplyBuff(ability.extraBuffTarget, icon, target);
  // The extra buff takes the place of the ordinary one only when extraBuffReplaceOrigin is set;
  // otherwise the target gets both, the extra one first.
  if (!(hasExtraBuff && ability.extraBuffReplaceOrigin)) ApplyBuff(ability.buffEffect, icon, target);

  if (!isExtraBuffActive || !_caster || !HasParameters(ability.extraBuffCaster)) return;
  ActorData& caster = *_caster->ActorDatas();
  // The check comes before TriggerActionSelfBuff, so a refused buff is neither triggered nor
  // applied.
  if (!caster.CheckSelfBufRegist(ability.extraBuffCaster->abilParam)) return;
  caster.TriggerActionSelfBuff(ability.extraBuffCaster->abilParam);
  ApplyBuff(ability.extraBuffCaster, icon, _caster);
}

// The null extra ability keeps a buff from setting off extra values of its own, and the last
// argument keeps it from counting as a strike.
void SkillEventProcessor::ApplyBuff(const Ptr<AbilBuffData>& buff, const Ptr<IconTableData>& icon,
                                    Ref<GameActor> target) {
  if (HasParameters(buff))
    OnGame_SkillToTarget(buff, icon, nullptr, target, buff->duration, buff->tick, buff->ignoreFirstTick, true, true);
}

void SkillEventProcessor::CreateAbilityEffect(const Ptr<AbilData>& pAbil, Ref<GameActor> pTarget, float fLifeTime,
                                              bool bUpdateOnFrame) {
  // The sound plays even for a dead target. A particle that would follow the body is then dropped,
  // together with the network effect.
  GameTable_SFX::PlaySound(pAbil->sfx, pTarget->Position());
  if (pAbil->particleFollowDummy && pTarget->IsDead()) return;
  // A blow struck while game time stands still would otherwise wait, and show together with every later one on the
  // same target, as one glow of twice the light.
  const bool isStruckInRealTime = _caster && _caster->AnimatesInRealTime();
  pTarget->ShowAbilityParticle(pAbil->particle, pAbil->particleDummy, pAbil->particleFollowDummy, fLifeTime,
                               bUpdateOnFrame, isStruckInRealTime);
  pTarget->CreateAbilityEffectForNetworkPlayer(pAbil, fLifeTime, bUpdateOnFrame);
}

void AbilityEventProcessor_Buff::OnAbilityHit(Ref<GameActor> pTarget, const Ptr<AbilTableData>& pAbil,
                                              const Ptr<AbilTableData>& pExtraAbil) {
  // Lifetime and tick come from the buff's row rather than from the ability. The final true keeps
  // these hits from raising OnStriking.
  OnGame_SkillToTarget(pAbil, pAbil->abilIcon, pExtraAbil, pTarget, _buffData->duration, _buffData->tick, false, true,
                       true);
}
