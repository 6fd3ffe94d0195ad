/*
 * Takes in abilities that hit an actor, filters out those it resists or is immune to, and turns
 * their events into damage, healing, shields or forced movement. An ability is applied at once
 * through ApplyAbilParam, or queued by RegistDelayedAbility until UpdateDelayedAbilities finds it
 * due. Both ways pass CheckAvailableAbilityEnum, which doesn't just answer but also carries out
 * dispels, so it must not be called as a mere query. Effects shown for a delayed ability are
 * linked to it and removed along with it.
 */
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/actors/skills/SkillEventProcessor.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/RuleManager.h"
#include "engine/animation/Animator.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

using enum eAbilParameter::e;

// Relies on the order of the enum: a new forced movement has to be declared between these two
// values, and nothing else may be.
bool IsForcedMovement(eAbilParameter::e kind) { return kind >= SLIDING_SPEED && kind <= FLOAT_HIGHPOW_DISTANCE; }

/// The throws that are too weak to move a boss or a heavy body.
bool IsLightThrow(eAbilParameter::e kind) {
  return kind == KNOCKBACK_SPEED || kind == PUSH_SPEED || kind == SHOVE_SPEED || kind == FLOAT_DISTANCE;
}

// A value of 100 with a spread of 0.1 gives 90 to 110. The sign survives as long as the spread
// stays below 1, which matters where it separates damage from healing.
float Scatter(float value, float spread) { return spread == 0 ? value : value * (1 + Random::Range(-spread, spread)); }

/// A poison still reads the stats of a caster who has died.
float AttackOf(Ref<GameActor> owner) {
  return owner.IsReadable() ? owner->ActorDatas()->GetStatValue(eActorStatType::ATK) : 0;
}

}  // namespace

bool GameActor::ApplyAbilParam(Ref<GameActor> pEffecter, const std::string& szBuffTId, CalculatedAbilParam pParam,
                               eBuffType::e eType, Ptr<IconTableData> pIcon, float fLifeTime, float fTick,
                               bool bIgnoreFirstTick) {
  if (!pParam.isPositive && !CheckDebuffApplyRatio(eType)) return false;
  const bool isImmune = (!pParam.isPositive && CheckIsInvincible(true)) || BodyType() == eActorBodyType::Object;
  // The availability check comes last because it may already clear abilities from the actor; a
  // resisted or blocked dispel must not get that far. A type of Max skips the immunity test.
  if ((eType != eBuffType::Max && isImmune) || CheckAvailableAbilityEnum(pParam.param)) return false;

  ApplyAbilParam_regardingNetworkPlay(pEffecter, szBuffTId, eType, pParam.isPositive, std::move(pIcon), pParam,
                                      fLifeTime, fTick, bIgnoreFirstTick);
  NoteExtraBuff(eType, pEffecter);
  return true;
}

// Makes no resistance roll, no immunity test and no note for the extra buffs, so the caller must
// have settled all that.
void GameActor::ApplyAbilParam_forDebuffAdd(Ref<GameActor> pEffecter, const std::string& szBuffTId, eBuffType::e eType,
                                            bool bIsPositive, Ptr<IconTableData> pIcon, CalculatedAbilParam pParam,
                                            float fLifeTime, float fTick, bool bIgnoreFirstTick) {
  ApplyAbilParam_regardingNetworkPlay(pEffecter, szBuffTId, eType, bIsPositive, std::move(pIcon), pParam, fLifeTime,
                                      fTick, bIgnoreFirstTick);
}

Ptr<ExtraBuffManager> GameActor::ExtraBuffs() {
  const Ref<GameRule_InGame> battle = RuleManager::RunningRule().As<GameRule_InGame>();
  return battle ? battle->extraBuffManager : nullptr;
}

void GameActor::NoteExtraBuff(eBuffType::e type, Ref<GameActor> effecter) {
  if (!effecter || !effecter->IsPC()) return;
  if (const Ptr<ExtraBuffManager> extraBuffs = ExtraBuffs()) extraBuffs->AddActor(this, type, effecter);
}

bool GameActor::CheckDebuffApplyRatio(eBuffType::e eType) {
  if (eType == eBuffType::Max) return true;
  const Ptr<AppliedAbilParam> ward = _actorData->FindFirstAbilParam(REGIST_DEBUFF_FIX_MODIFY);
  if (ward && Random::Value() <= ward->param.V1) return false;
  const eActorStatType::e resistance = eBuffType::GetRegistStatType(eType);
  return resistance == eActorStatType::Max || _actorData->GetStatValue(resistance) < Random::Value();
}

// True means the ability is refused. For the two REMOVE kinds the clearing happens right here, and
// false then lets the caller carry on with applying it.
bool GameActor::CheckAvailableAbilityEnum(eAbilParameter::e eParam) {
  if (IsForcedMovement(eParam)) return RefusesForcedMovement(eParam);
  if (eParam >= STUN && eParam <= SILENT)
    return IsBossENPC() || CheckIsInvincible(true) || BodyType() == eActorBodyType::Object;
  if (eParam != REMOVE_BUFF && eParam != REMOVE_DEBUFF) return false;

  if (_isInvincible) return true;
  _actorData->ClearAllAbilParam(true, eParam == REMOVE_BUFF, {this, &GameActor::OnRemoveAppliedAbilParam});
  return false;
}

// The order of the tests matters: a pinned actor refuses even helpful movements, while those pass
// before invincibility or a pending skill event is looked at. Only light throws get as far as
// depending on a boss or heavy body.
bool GameActor::RefusesForcedMovement(eAbilParameter::e parameter) const {
  if (IsPinned()) return true;
  if (eActorSubActionType::IsPositiveInfluence(parameter)) return false;
  if (CheckIsInvincible(true) || (_skillCastInfo->WaitForSkillEvent() && !RuleManager::IsRunning(eGameRuleType::Arena)))
    return true;
  if (IsBossENPC() && RuleManager::IsRunning(eGameRuleType::TimeAttack)) return true;
  return IsLightThrow(parameter) && (IsBossENPC() || BodyType() == eActorBodyType::Heavy);
}

void GameActor::OnRemoveAppliedAbilParam(Ptr<AppliedAbilParam> pApplied) {
  // Objects without a link hold a null pointer, so pApplied must not be null or they would match
  // as well.
  RemoveAttachedObjectsIf([&](const GameActorAttachedObject& attached) { return attached.linked == pApplied; });
}

void GameActor::OnAbilEvent(Ref<GameActor> pOwner, eAbilParameter::e eParam, bool bIsCritical, float fValue,
                            Ptr<AppliedAbilParam> pApplied) {
  const CalculatedAbilParam& values = pApplied->param;
  const auto hurt = [&](float damage) {
    OnDamageEvent(bIsCritical ? ActorData::ApplyCriticalRatio(pOwner, damage) : damage, bIsCritical, false, pOwner);
  };
  // Has to come before the switch, which has no cases for the individual movements and would drop
  // them in its default.
  if (IsForcedMovement(eParam)) return StartSubAction(pOwner, eParam, fValue, values);

  switch (eParam) {
    case HP_FIX_MODIFY:
    case HP_RATE_MODIFY:
      // The sign decides the outcome. A rate of -0.1 with a spread of 0.2 and 1000 maximum HP
      // gives -80 to -120, dealt as 80 to 120 damage; a positive result heals, without any
      // critical.
      fValue = Scatter(fValue, values.V2) * (eParam == HP_RATE_MODIFY ? GetStat_MaxHP() : 1);
      return fValue < 0 ? hurt(-fValue) : HealDirectly(fValue);
    // Here damage comes from a negative value: -1.5 against an attack of 200 deals 300. The next
    // case works the other way round, needing a positive value and a bleeding actor.
    case WEAPON_RATE_MODIFY: return hurt(-Scatter(fValue, values.V2) * AttackOf(pOwner));
    case ATK_RATE_MODIFY:
      if (const float wound = AttackOf(pOwner) * fValue; wound > 0 && _actorData->CheckHasBuffType(eBuffType::Bleed))
        hurt(wound);
      return;
    case FLOAT_HIT_DOWN: return SlamDown(pOwner, fValue, values.T1);
    case TELEPORT_TO_TARGET: return TeleportToTarget(values.V1, values.V2);
    case STUN:
    case SLEEP:
    case FEAR:
      // Losing control breaks off the current cast, except on an invincible actor.
      if (!_isInvincible) _skillCastInfo->Release(false);
      return;
    case SHIELD_HPRATIO_MODIFY: fValue *= _actorData->GetStatValue(eActorStatType::HP); [[fallthrough]];
    case SHIELD_FIX_MODIFY:
      // Shields don't add up; the stronger one replaces value and time together. Against a shield
      // of 300, one of 200 is ignored, another 300 renews the time and 500 takes over.
      if (fValue > 0 && fValue >= _shieldValue) {
        _shieldValue = fValue;
        _shieldTime = values.T1;
      }
      return;
    default: return;
  }
}

bool GameActor::RegistDelayedAbility(const SkillEventProcessor& pProcessor, const Ptr<AbilData>& pAbil,
                                     CalculatedAbilParam pParam, Ptr<IconTableData> pIcon, float fLifeTime, float fTick,
                                     float fDelay, bool bIgnoreFirstTick, bool bCreateEffect) {
  // Asked again when the delay ends, since the actor may have become pinned or invincible by then.
  // The resistance roll is made only at that point.
  if (CheckAvailableAbilityEnum(pParam.param)) return false;
  // They are walked from the back, so those that fall due together are applied in the order they came.
  _delayedAbilParams.insert(_delayedAbilParams.begin(), {.leastDelay = fDelay,
                                                         .caster = pProcessor.Caster(),
                                                         .skillData = pProcessor.SkillData(),
                                                         .iconData = std::move(pIcon),
                                                         .ability = pAbil,
                                                         .param = pParam,
                                                         .duringTime = fLifeTime,
                                                         .tickTime = fTick,
                                                         .ignoreFirstTick = bIgnoreFirstTick,
                                                         .createEffect = bCreateEffect});
  return true;
}

void GameActor::UpdateDelayedAbilities(float delta) {
  // All delays are reduced before anything is applied, so an ability added during the loop doesn't
  // lose this frame's delta.
  for (GameActorApplyDelayedAbility& delayed : _delayedAbilParams) delayed.leastDelay -= delta;
  // Applying one may add others, so look again each time.
  while (true) {
    const auto due = std::find_if(_delayedAbilParams.rbegin(), _delayedAbilParams.rend(),
                                  [](const auto& delayed) { return delayed.leastDelay <= 0; });
    if (due == _delayedAbilParams.rend()) return;
    // The entry is moved out and erased before it is applied, because an insertion meanwhile would
    // invalidate references into the vector.
    const GameActorApplyDelayedAbility delayed = std::move(*due);
    // The base of a reverse iterator lies one element behind the one it refers to, hence the step
    // by one.
    _delayedAbilParams.erase(std::next(due).base());
    ApplyAbilParam_forDelay(delayed);
  }
}

bool GameActor::ApplyAbilParam_forDelay(const GameActorApplyDelayedAbility& delayed) {
  const AbilData& ability = *delayed.ability;
  const CalculatedAbilParam& param = delayed.param;
  if (CheckAvailableAbilityEnum(param.param) || (!param.isPositive && !CheckDebuffApplyRatio(ability.buffType)))
    return false;
  // An actor shows no hit reaction or flash for an ability it cast on itself.
  if (delayed.skillData && delayed.caster != this) {
    if (delayed.skillData->hitReaction) SetImpact();
    if (delayed.skillData->hitEmission) SetDamageEmissionEffect();
  }
  const Ptr<AppliedAbilParam> applied = _actorData->ApplyAbilParam(
      delayed.caster, ability.GetDataTID(), ability.buffType, param.isPositive, delayed.iconData, param,
      delayed.duringTime, delayed.tickTime, delayed.ignoreFirstTick);

  GameTable_SFX::PlaySound(ability.sfx, Position());
  if (!delayed.createEffect || !delayed.skillData) return true;
  const Ptr<GameActorAttachedObject> effect = ShowAbilityParticle(
      ability.particle, ability.particleDummy, ability.particleFollowDummy, delayed.duringTime, true);
  // The link lets OnRemoveAppliedAbilParam find the effect when the ability is dispelled. There
  // may be no effect, for example when a following particle is asked for on a dead actor.
  if (effect) effect->linked = applied;
  return true;
}

Ptr<GameActorAttachedObject> GameActor::ShowAbilityParticle(const Ptr<ParticleTableData>& pParticle,
                                                            std::string_view szDummy, bool bFollow, float fLifeTime,
                                                            bool bUpdateOnFrame, bool bRealtime) {
  // A dead actor still gets particles that stay in place, only none that follow it.
  if (bFollow && IsDead()) return nullptr;
  return EventManager::CreateParticleOnActor(this, pParticle, szDummy, {}, {}, bFollow, false, false, bUpdateOnFrame,
                                             bRealtime, fLifeTime);
}

// An animator on unscaled time ignores the time scale, so it keeps its pace in slow motion.
// Without an animator the answer is false.
bool GameActor::AnimatesInRealTime() const {
  const Ref<Animator> animator = ActorAnimator();
  return animator && animator->updateMode == Animator::UpdateMode::UnscaledTime;
}
