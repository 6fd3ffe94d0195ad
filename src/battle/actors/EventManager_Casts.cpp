/*
 * Starts a skill cast and leads it to the processors that carry out its abilities.
 * OnGame_CastSkill() plays the animation, halts the caster, tells the listeners of CombatTrigger
 * and, a tenth of a second later, enters OnGame_CastSkill_Trigger() for the WhenReady phase. A
 * skill from the counter slot is first judged by TryCounter(), whose verdict reaches the caller
 * through activeSkillType. Buffs go straight from OnBuffEffect() to a processor of their own.
 */
#include "base/Format.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/SkillEventProcessor.h"
#include "battle/modes/GameRuleSet.h"
#include "battle/modes/RuleManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

/// From the start of a cast to its first phase.
constexpr float kReadySeconds = 0.1f;

// Compares table pointers, not ids, so a separate copy of the same definition does not match. An
// empty slot answers false.
bool IsInSlot(const Ptr<SkillTableData>& skill, Ref<GameActor> caster, int place) {
  const Ptr<GameActorSkillInfo> slot = caster->GetSkillInfo(eSkillType::ACTIVE, place);
  return slot && slot->tableData == skill;
}

void AnnounceUltimate(const Ptr<SkillTableData>& skill, Ref<GameActor> caster) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (!rule || !rule->RuleSet()) return;
  // Where no cut-in holds the battle still, a buff protects the caster instead.
  if (!rule->RuleSet()->ShowSkillDirection())
    GameRule::ApplyBuffAround(caster, GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_SPECIAL_SKILL_BUFFNAME));
  EventManager::CombatTrigger.onActorUltimateCasted(caster, skill);
}

}  // namespace

bool EventManager::OnGame_CastSkill(const Ptr<SkillTableData>& pSkill, Ref<GameActor> pCaster, bool bIsActiveSkill,
                                    const Ptr<ENPCSkillCastRegistry>& castReg, ActiveSkillType& activeSkillType) {
  // Set before the first return, so that a refused cast does not leave the caller with the value
  // of an earlier one.
  activeSkillType = ActiveSkillType::NormalSkill;
  if (!pCaster || pCaster->IsDead()) return false;
  if (pSkill->aniParamName.empty()) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error,
                          Format("[TriggerMan] Skill [{0}] has invailed anim parameter in actor [{1}]", pSkill->TId(),
                                 pCaster->GetTableData()->TId()));
    return false;
  }
  // A failed counter is still a cast: it goes ahead and returns true. The judgement comes before
  // the animation, because success also turns the caster toward the enemy.
  if (const auto character = pCaster.As<GameActor_PC>();
      character && IsInSlot(pSkill, pCaster, GameActor::kCounterSlot))
    activeSkillType =
        Instance()->TryCounter(character) ? ActiveSkillType::CounterSkillSuccess : ActiveSkillType::CounterSkillFailed;

  // One name is drawn for this cast. If the drawn name is itself empty, the cast goes on without
  // touching the animator, whereas an empty list was refused above.
  const std::string parameter = Qv::RandomUtils::Array(pSkill->aniParamName);
  if (!parameter.empty() && bIsActiveSkill) pCaster->SetAnimState(parameter, 1, true);
  if (!parameter.empty() && !bIsActiveSkill) pCaster->SetAnimTrigger(parameter, true);
  pSkill->ActivateSkillDirect(pCaster, true, 0);
  pCaster->SetMoveDirection({});
  pCaster->SetNavAgentIsStop(true);

  CombatTrigger.onActorSkillCasted(pCaster, pSkill, castReg);
  if (IsInSlot(pSkill, pCaster, GameActor::kUltimateSlot)) AnnounceUltimate(pSkill, pCaster);
  // The lambda holds its own copies, since it runs after this call has returned. The trigger
  // checks the caster again, so one who dies within that tenth of a second strikes nothing.
  Qv::Utils::SafeInvokeDelay(kReadySeconds, [pSkill, pCaster, castReg] {
    OnGame_CastSkill_Trigger(pSkill, pCaster, 0, castReg, eSkillAbilEnableType::WhenReady);
  });
  return true;
}

/// It works in the last moments of an enemy's cast whose marker covers the character.
bool EventManager::TryCounter(Ref<GameActor_PC> caster) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  Ref<GameActor> enemy;
  const float timeLeft = rule ? rule->GetSkillCastShortestTimeLeft(caster, enemy) : 0;
  const float window = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_COUNTER_L1_LIMITTIMESEC);
  // With a window of 0.5 seconds, for example, 0.5 or 0.2 left succeeds, 0.6 is too early and 0
  // too late. Without a rule, enemy stays null and the attempt fails, which is why rule needs no
  // check below.
  m_isSuccessCounter = enemy && timeLeft > 0 && timeLeft <= window;
  if (!m_isSuccessCounter) return false;

  rule->CancelAndReleaseEnemySkillRanges();
  caster->RemovwSkillRange_ForNetworkPlayer();
  caster->SetLastFocusTarget(enemy);
  caster->Object()->SetForward(caster->DirectionTo(enemy));
  caster->AddStamina(GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_COUNTER_L1_ADD));
  CombatTrigger.onCounterLv1Event();
  caster->CheckLimitConditionToRegist(caster->SkillCastInfo(), enemy, eTriggerType::Counter, 0,
                                      caster->GetCounterSkill()->tableData);
  caster->PlayDistortion_Counter();
  return true;
}

void EventManager::OnGame_CastSkill_Trigger(const Ptr<SkillTableData>& pSkill, Ref<GameActor> pCaster,
                                            int nChanneingIndex, const Ptr<ENPCSkillCastRegistry>& castReg,
                                            eSkillAbilEnableType::e eCalledType) {
  if (!pCaster || pCaster->IsDead()) return;
  CombatTrigger.onActorSkillAnimEventCalled(pCaster, pSkill, nChanneingIndex);
  New<SkillEventProcessor_Skill>(pSkill, pCaster, eCalledType, nChanneingIndex)->SkillProcess(castReg);
}

void EventManager::OnBuffEffect(const Ptr<BuffTableData>& pEffect, int nMaxHitCount, Ref<GameActor> pCaster,
                                Ref<SceneObject> pPivot, eSkillAbilEnableType::e eCalledType) {
  if (!pEffect || !pCaster) return;
  AbilityEventProcessor_Buff(pEffect, pCaster, eCalledType)
      .OnAbilityListTrigger(pEffect->abils, {}, nMaxHitCount, pPivot);
}
