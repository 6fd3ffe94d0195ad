/*
 * Keeps limit abilities working during a battle, with one container for each actor type. Passives
 * stay registered and are tested tick by tick, and the actors hear of them only when the state
 * changes. Buffs wait in a queue and are applied once. Init has to run before anything is added,
 * since it replaces the containers; Tick then drives them until the rule reports the end of the
 * game.
 */
#include "battle/actors/limit/LimitAbilityProcessor.h"

#include <algorithm>

#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/limit/GameUtils.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "game/definitions/presentation/GameTable_Particle.h"

namespace {

/// Visits the squad or the enemies. Allies form no team.
template <class Visit>
void ForEachOfTeam(eActorType::e kind, Visit visit) {
  if (kind == eActorType::PC) {
    const auto& squad = GameController::Sets().SquadList();
    // Goes by index and reads the size anew each time, so a visit that changes the list leaves no
    // dangling iterator.
    for (size_t i = 0; i < squad.size(); ++i) {
      if (const Ref<GameActor> member = squad[i]->pcActor) visit(member);
    }
  } else if (kind == eActorType::ENPC) {
    const auto& enemies = ObjectManager::Instance()->CreatedActor_ENPC();
    for (size_t i = 0; i < enemies.size(); ++i) {
      if (const Ref<GameActor> enemy = enemies[i]) visit(enemy);
    }
  }
}

/// A state that an actor is either in or not, so that it has no amount.
bool IsState(eAbilParameter::e parameter) {
  // Rests on the order of the enumeration: whatever stands between INVINCIBLE and BIND loses its
  // amount.
  return parameter >= eAbilParameter::INVINCIBLE && parameter <= eAbilParameter::BIND;
}

}  // namespace

void LimitAbilityContainer::Clear() {
  // Only forgets the entries: a passive that is on is not switched off on its actors.
  _cachedRegistedPassive.clear();
  _cachedRegistedBuff.clear();
}

void LimitAbilityContainer::UpdateLimitAbility(float /*fDelta*/) {
  if (GameController::Sets().SquadList().empty()) return;
  UpdatePassiveLimitAbility();
  UpdateBuffLimitAbility();
  UpdateBuffItem();
}

void LimitAbilityContainer::UpdatePassiveLimitAbility() {
  // Switching a passive can register further ones.
  for (size_t i = 0; i < _cachedRegistedPassive.size(); ++i) {
    // A copy, because a registration during the loop can move the vector's storage.
    const Entry entry = _cachedRegistedPassive[i];
    if (!entry->limitAbilityCaster) continue;
    // Once its condition has lapsed, it stays off until it is registered again.
    if (!CheckValid(entry)) entry->isOn = false;
    // Actors are told of changes only. An entry with isOn true and isApplyNow false is applied
    // once; when its condition lapses, the two differ again and it is taken back.
    if (entry->isOn == entry->isApplyNow) continue;
    entry->isApplyNow = entry->isOn;
    ApplySetPassive(entry->isOn, entry->limityAbilityCondition->showIcon, entry);
  }
}

bool LimitAbilityContainer::CheckValid(const Entry& entry) {
  const eTriggerType trigger = entry->limityAbilityCondition->triggerType;
  const Ref<GameActor> actor =
      trigger == eTriggerType::Continue ? entry->limitAbilityCaster : entry->limitAbilityApplyTarget;
  // No cast, skill list or skill is at hand here, so an Activated condition cannot hold. A
  // condition with a chance is rolled again on each tick.
  return GameUtils::CheckLimitConditionValid(entry->limityAbilityCondition, trigger, nullptr, {}, actor, nullptr);
}

void LimitAbilityContainer::ApplySetPassive(bool valid, bool showIcon, const Entry& entry) const {
  const auto apply = [&](Ref<GameActor> actor) {
    actor->SetApplyStatePassiveLimitAbility(valid, showIcon, entry->limitAbility);
  };
  // The team is the container's own, whereas a buff goes to the team of its caster.
  if (entry->limitAbilityApplyTarget) return apply(entry->limitAbilityApplyTarget);
  // A target that has been destroyed must not turn into the whole team.
  if (entry->limitAbilityApplyTarget.GetHandle().IsEmpty()) ForEachOfTeam(_containerApplyActorType, apply);
}

// One a frame, which spreads the work of a blow that kills many.
void LimitAbilityContainer::UpdateBuffLimitAbility() {
  if (_cachedRegistedBuff.empty()) return;
  // Taken off the queue first, so an entry whose caster is gone is dropped instead of blocking the
  // ones behind it.
  const Entry entry = std::move(_cachedRegistedBuff.front());
  _cachedRegistedBuff.pop_front();
  if (!entry->limitAbilityCaster) return;

  if (entry->limitAbilityApplyTarget) return ApplyBuff(entry->limitAbilityApplyTarget, entry);
  if (entry->limitAbility->targetType != eSkillTargetType::TEAM) return;
  ForEachOfTeam(entry->limitAbilityCaster->GetCreatedActorType(),
                [&](Ref<GameActor> member) { ApplyBuff(member, entry); });
}

void LimitAbilityContainer::ApplyBuff(Ref<GameActor> target, const Entry& entry) {
  const LimitAbility& ability = *entry->limitAbility;
  const CalculatedAbilParam param = GetApplyCalculatedAbilparam(entry);
  target->ActorDatas()->ApplyAbilParam(entry->limitAbilityCaster, "", GetBuffType(entry), param.isPositive,
                                       ability.iconData, param, ability.buffTime, 0, true);
  CraeteEffectParticle(target, ability, entry->limityAbilityCondition->showIcon);
}

CalculatedAbilParam LimitAbilityContainer::GetApplyCalculatedAbilparam(const Entry& pEntry) {
  const LimitAbility& ability = *pEntry->limitAbility;
  // The sign comes from the raw value even where the amount is dropped: BIND with a value of -1
  // gives a V1 of 0 and isPositive false, while a value of 0 counts as positive.
  return {.param = ability.abilityParam,
          .V1 = IsState(ability.abilityParam) ? 0 : ability.value,
          .isPositive = ability.value >= 0};
}

eBuffType::e LimitAbilityContainer::GetBuffType(const Entry& pEntry) {
  switch (pEntry->limitAbility->abilityParam) {
    // A move rate of -0.3 is a Slow, the type that the Slow conditions in GameUtils ask for; +0.3
    // gets Max, as do the parameters not listed.
    case eAbilParameter::MOVE_RATE_MODIFY: return pEntry->limitAbility->value < 0 ? eBuffType::Slow : eBuffType::Max;
    case eAbilParameter::STUN: return eBuffType::Stun;
    case eAbilParameter::SILENT: return eBuffType::Silent;
    case eAbilParameter::BIND: return eBuffType::Bind;
    default: return eBuffType::Max;
  }
}

void LimitAbilityContainer::CraeteEffectParticle(Ref<GameActor> target, const LimitAbility& ability, bool showIcon) {
  if (!showIcon) return;
  // With a buffTime of zero or less, the particle lasts for its own simulation time instead.
  EventManager::CreateParticleOnActor(target, GameTable_Particle::Instance()->FindParticleData(ability.particleName),
                                      ability.particleDummy, {}, {}, /*bFollowTarget=*/true, /*bSyncRot=*/false,
                                      /*bEnableRot=*/false, /*bUpdateOnFrame=*/true, /*bRealtime=*/false,
                                      ability.buffTime);
}

void LimitAbilityContainer::UpdateBuffItem() const {
  // Only one container does this, or each member would be refreshed once for each container in a
  // tick.
  if (_containerApplyActorType != eActorType::PC) return;
  ForEachOfTeam(eActorType::PC, [](Ref<GameActor> member) { member->SetApplyStateBuff(); });
}

void LimitAbilityProcessor::Init() {
  for (int kind = 0; kind < eActorType::Max; ++kind)
    _limitAbilityContainerList[kind] = LimitAbilityContainer(static_cast<eActorType::e>(kind));
}

void LimitAbilityProcessor::ClearCache() {
  for (LimitAbilityContainer& container : _limitAbilityContainerList) container.Clear();
}

void LimitAbilityProcessor::Tick(float deltaTime) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (!rule || rule->ingameEnd) return;
  for (LimitAbilityContainer& container : _limitAbilityContainerList) container.UpdateLimitAbility(deltaTime);
}

void LimitAbilityProcessor::AddPassiveLimitAbilParam(Entry pEntry, eActorType::e eType) {
  LimitAbilityContainer& container = _limitAbilityContainerList.at(eType);
  if (const Entry known = FindDuplicationLimitAbility(container.CachedRegistedPassive(), pEntry)) {
    // The new entry is dropped and the known one keeps its target, which the comparison does not
    // look at. If its condition holds, the next tick switches it on again.
    known->isOn = true;
    return;
  }
  container.AddPassiveLimitAbility(std::move(pEntry));
}

void LimitAbilityProcessor::AddBuffLimitAbilParam(Entry pEntry, eActorType::e eType) {
  // Not checked for duplicates: the same buff added twice is queued twice, and its turns come on
  // separate ticks.
  _limitAbilityContainerList.at(eType).AddBuffLimitAbility(std::move(pEntry));
}

LimitAbilityProcessor::Entry LimitAbilityProcessor::FindDuplicationLimitAbility(const std::vector<Entry>& passives,
                                                                                const Entry& pEntry) {
  const auto found = std::ranges::find_if(passives, [&](const Entry& known) {
    return known->limitAbility->TId() == pEntry->limitAbility->TId() &&
           known->limitAbilityCaster == pEntry->limitAbilityCaster && known->limitListTid == pEntry->limitListTid;
  });
  return found == passives.end() ? nullptr : *found;
}
