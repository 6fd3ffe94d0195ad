/*
 * Turns raw hits and heals into changes of hit points. `OnDamageEvent` takes a positive amount as
 * a hit and a negative one as a heal. A hit passes the defence formula unless it is pure damage,
 * is announced to the listeners, and then loses what the shield takes. The rest reaches
 * `LoseHitPoints` and the squad's records, unless the actor is invincible. A heal skips both
 * formula and shield, and `HealDirectly` goes round this path altogether.
 */
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"

namespace {

/// What the actor's abilities add to the heals it receives.
float AppliedRecovery(const ActorData& data) {
  return data.GetTotalAbilParamValue(eAbilParameter::HPRECOVER_RATE_MODIFY);
}

/// The factor that its own growth and gear add.
float OwnRecovery(const ActorData& data) { return 1 + data.GetOriginalStat(eActorStatParam::HPRECOVER_RATE_MODIFY); }

/// The boss of a clan battle cannot be hurt, and turns damage into score instead.
void AddClanBattleScore(float damage) {
  const Ref<GameController> controller = GameController::Instanced();
  // A negative score is left as it is, so nothing is counted while it stands below zero.
  if (!controller || !RuleManager::IsRunning(eGameRuleType::ClanBattle) || controller->ClanBattleScore() < 0) return;
  controller->SetClanBattleScore(controller->ClanBattleScore() + Math::ToInt64(damage));
}

}  // namespace

void GameActor::OnDamageEvent(float fDamage, bool bIsCritical, bool bIsPureDamage, Ref<GameActor> pAttacker) {
  // NaN fails every comparison, so without this test it would pass for a heal below.
  if (fDamage == 0 || std::isnan(fDamage)) return;
  const bool isHit = fDamage > 0;
  if (isHit) {
    if (!bIsPureDamage) fDamage = ApplyDamageFormula(fDamage, pAttacker);
    // Sleep ends before the shield is asked, so even a fully absorbed hit wakes the actor.
    _actorData->RemoveAbilParam(eAbilParameter::SLEEP);
  } else {
    // The clamp keeps a strong recovery penalty from turning a heal into damage: at -1.2 the
    // factor is 0, not -0.2.
    fDamage *= std::max(1 + AppliedRecovery(*_actorData), 0.0f) * OwnRecovery(*_actorData);
  }
  _confrontSkillCool = 0;
  // Listeners get the amount before the shield takes its part.
  EventManager::CombatTrigger.onActorDamaged(this, pAttacker, fDamage, bIsCritical);

  if (isHit) {
    fDamage = AbsorbWithShield(fDamage, pAttacker);
    // A hit that the shield swallows whole makes no sound and leaves no score or record.
    if (fDamage <= 0) return;
    GameTable_SFX::PlaySound(GetTableData()->hitSFX, Position());
  }
  if (CheckIsInvincible(false)) return AddClanBattleScore(fDamage);
  LoseHitPoints(fDamage, pAttacker);
  RecordSquadDamage(fDamage, pAttacker);
}

float GameActor::ApplyDamageFormula(float damage, Ref<GameActor> attacker) {
  using enum eActorStatType::e;
  const bool isByOther = attacker && attacker != this;
  if (attacker && attacker->IsGameActorPCAndStriker())
    damage *= GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_STRIKER_ATK_INCREASE_VALUE);

  const float fullDefence = _actorData->GetStatValue(DEF);
  const float penetration = isByOther ? attacker->_actorData->GetStatValue(PENETRATE) : 0;
  // A defence of 200 against a penetration of 0.25 counts as 150. The floor of 1 holds even when
  // penetration reaches the whole defence.
  const float defence = std::max(1.0f, fullDefence - fullDefence * penetration);
  // As tanh stays below 1 for moderate input and levels off, more defence brings less and less,
  // and the warded share cannot exceed the fix value.
  const float warded = GameTable_EnvVars::GetVarFloat(eGameEnvVar::FORMULA_DEFENCE_FIX_VALUE) *
                       std::tanh(defence / GameTable_EnvVars::GetVarFloat(eGameEnvVar::FORMULA_DEFENCE_VARIABLE));
  damage = damage * GameTable_EnvVars::GetVarFloat(eGameEnvVar::FORMULA_ATTACK_VARIABLE) * (1 - warded);

  if (isByOther) {
    const float advantage = eActorElementType::GetDamageRatio(attacker->ActorElementType(), ActorElementType());
    // At most one of these two applies, and a ratio of exactly 1 changes nothing. With a ratio of
    // 1.5 and an increase of 0.2, 100 becomes 180; with 0.5 and a decrease of 0.2, it becomes 40.
    if (advantage > 1) damage *= advantage * (1 + attacker->_actorData->GetStatValue(PROPEDAM_INC));
    if (advantage < 1) damage *= advantage * (1 - _actorData->GetStatValue(PROPEDAM_DEC));
  }
  // Added after defence and element, so neither scales it, but a block still does.
  damage += GameTable_EnvVars::GetVarFloat(eGameEnvVar::FORMULA_DAMAGE_REVISION_VALUE);
  if (_actorData->GetStatValue(BLOCKRATE) > Random::Value())
    damage *= GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_BLOCKED_DAMAGE_RATIO);
  // Written so that a NaN from the formula also ends up as the minimum.
  return damage > GameDefine::ACTOR_MIN_DMG ? damage : GameDefine::ACTOR_MIN_DMG;
}

/// Answers what gets through.
float GameActor::AbsorbWithShield(float damage, Ref<GameActor> attacker) {
  if (!(_shieldValue > 0)) return damage;
  constexpr auto kShieldBreaker = eAbilParameter::SHIELD_EXTRADAM_RATE_MODIFY;
  const eActorStatType::e stat = eAbilParameter::ApplyLimitStatTarget(kShieldBreaker);
  if (attacker && stat != eActorStatType::Max && eAbilParameter::IsRateModifier(kShieldBreaker))
    damage *= 1 + attacker->_actorData->GetStat(stat).modifyRatio;
  // A shield of 30 against 100 drops to 0 and lets 70 through; a shield of 100 against 30 keeps 70
  // and lets nothing through.
  const float absorbed = std::min(_shieldValue, damage);
  _shieldValue -= absorbed;
  return damage - absorbed;
}

void GameActor::LoseHitPoints(float damage, Ref<GameActor> attacker) {
  if (IsDead()) return;
  constexpr float kFloor = GameDefine::ACTOR_ESSENTIAL_MIN_HP;
  const bool mustSurvive = _isEssential || !Object()->IsActiveInHierarchy();
  // With a floor of 1, 50 hit points and 49.8 damage, 49 <= 49 holds and the actor stays at 1.
  // `OnDamage` is not called then.
  if (mustSurvive && GetStat_CurHP() - kFloor <= std::trunc(damage)) return SetStat_CurHP(kFloor);

  OnDamage(damage);
  if (!IsDead()) return;
  // The copy must come before the clearing, and both come before listeners learn of the death.
  _abilitiesAtDeath = _actorData->GetAllAppliedAbilParams();
  _actorData->ClearAllAbilParam();
  EventManager::CombatTrigger.onActorDead(this, attacker);
}

void GameActor::RecordSquadDamage(float damage, Ref<GameActor> attacker) {
  const GameControllerSets& squad = GameController::Sets();
  // Heals arrive negative, so the records go by size and not by sign.
  const int amount = Math::ToInt(std::abs(damage));
  if (attacker && attacker->IsPC()) {
    const Ptr<ControlSqaudActorState> dealer = squad.GetSquadState(attacker.As<GameActor_PC>());
    if (!dealer) return;
    if (amount > dealer->dealtMaxDamage) {
      dealer->dealtMaxDamage = amount;
      dealer->dealtMaxTarget = GetTableData()->TId();
    }
  }
  if (const auto receiver = IsPC() ? squad.GetSquadState(Ref(this).As<GameActor_PC>()) : nullptr)
    receiver->recvMaxDamge = std::max(receiver->recvMaxDamge, amount);
}

/// Unlike a heal through `OnDamageEvent`, nobody hears of it.
void GameActor::HealDirectly(float amount) {
  if (IsDead()) return;
  // Here the HPRECOVER stat counts as well. With abilities at -0.3, own recovery at 0.1 and
  // HPRECOVER at 1, 100 becomes 100 * 0.7 * 1.1 = 77.
  AddStat_CurHP(amount * std::max(1 + AppliedRecovery(*_actorData), 0.0f) * OwnRecovery(*_actorData) *
                _actorData->GetStatValue(eActorStatType::HPRECOVER));
}

// `OnDamageEvent` passes false, so a cast does not stop damage. `SetImpact` passes true, so
// outside the arena a player character waiting for its skill event does not flinch.
bool GameActor::CheckIsInvincible(bool bAllowAllPCSkills) const {
  if (_isInvincible || HasAbility(eAbilParameter::INVINCIBLE)) return true;
  return bAllowAllPCSkills && IsPC() && _skillCastInfo->WaitForSkillEvent() &&
         !RuleManager::IsRunning(eGameRuleType::Arena);
}

void GameActor::SetImpact() {
  if (!IsActionNow(true) && !CheckIsInvincible(true)) SetAnimTrigger("Impact", true);
}
