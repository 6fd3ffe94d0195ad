/*
 * Lets damage through only during a running, unfinished rule, and sets the avoidance priority by
 * whether the actor is pinned.
 */
#include "battle/actors/GameActor_NPC.h"

#include "battle/modes/RuleManager.h"
#include "engine/navigation/NavAgent.h"
#include "game/definitions/GameDefine.h"

DEFINE_COMPONENT(GameActor_NPC)

void GameActor_NPC::OnDamageEvent(float fDamage, bool bIsCritical, bool bIsPureDamage, Ref<GameActor> pAttacker) {
  // With no rule at all, the damage is dropped too.
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (rule && rule->ruleProcRunning && !rule->ingameEnd)
    Base::OnDamageEvent(fDamage, bIsCritical, bIsPureDamage, pAttacker);
}

void GameActor_NPC::OnSetActorData() {
  if (!_navAgent) return;
  _navAgent->avoidancePriority =
      IsPinned() ? GameDefine::ACTOR_AGENT_PRIORITY_FIXED : GameDefine::ACTOR_AGENT_PRIORITY_NPC;
}
