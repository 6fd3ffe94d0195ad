/*
 * Keeps the fight's running score and rewards its feats: damage and stamina, combos, multi-kills
 * and dodged enemy skills. Damage events feed ExtendCombo, and RunOutCombo counts the chain down
 * between hits. Deaths feed CountMultiKill. An enemy's cast is recorded in _enpcSkillCastRegist
 * when it starts and taken out when the skill goes off, which is the moment a dodge is judged; the
 * time-left queries and the cancelling read the same list. Most rewards are buffs named by
 * environment variables and applied through ApplyBuffAround.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/DynEntity_SkillRange.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/GameRule.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "game/definitions/skills/SkillTableData.h"

using Vars = GameTable_EnvVars;

namespace {

Ref<GameActor_PC> Player() { return GameController::Sets().ControlTarget(); }

// Compares table ids, not pointers, so two data objects of the same skill match. An empty slot
// matches nothing.
bool Holds(const Ptr<GameActorSkillInfo>& slot, const SkillTableData& skill) {
  return slot && slot->tableData && slot->tableData->TId() == skill.TId();
}

/// The marker of a cast that is still being shown.
Ref<DynEntity_SkillRange> MarkerOf(const ENPCSkillCastRegistry& cast) {
  if (!cast.actor || !cast.skillData || !cast.actor->SkillCastInfo()) return nullptr;
  return cast.actor->SkillCastInfo()->skillRangeView;
}

// The time since the dash is the invincibility's total time less what is left of it. With 0.5 in
// total, 0.4 left and a limit of 0.2, 0.1 has passed and the dash still counts; a time equal to
// the limit counts too.
bool HasJustDashed(const GameActor& actor) {
  const Ptr<AppliedAbilParam> dash = actor.ActorDatas()->FindFirstAbilParam(eAbilParameter::INVINCIBLE);
  return dash && !(dash->totalTime - dash->lifeTime > Vars::GetVarFloat(eGameEnvVar::GAME_DASH_DODGE_SEC_VALUE));
}

}  // namespace

// An unknown buff or a missing caster makes this do nothing, so callers need not test for either.
void GameRule::ApplyBuffAround(Ref<GameActor> caster, std::string_view buffTid) {
  constexpr int kMostTargets = 99;
  const Ptr<BuffTableData> buff = GameTable_Buff::Instance()->FindTableData(buffTid);
  if (!buff || !caster) return;
  EventManager::OnBuffEffect(buff, kMostTargets, caster, caster->Object(), eSkillAbilEnableType::SkillEvent);
}

// Combos

void GameRule::OnActorDamagedInRule(Ref<GameActor> pTarget, Ref<GameActor> pAttacker, float fDamage, bool bIsCritical) {
  // Only hits on or by the controlled character count here; those of the other squad members
  // change nothing.
  const Ref<GameActor_PC> player = Player();
  if (!player) return;
  if (pTarget == player) {
    if (!(fDamage > 0)) return;
    statistics_RecvDamage += fDamage;
    // Damage without an attacker is still added to the total, but pays no stamina.
    if (pAttacker) player->AddStamina(Vars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_ENPCATK_RE_VALUE));
  } else if (pAttacker == player) {
    statistics_SendDamage += fDamage;
    // The two variables are named the other way round, and the sheet is tuned to that.
    player->AddStamina(bIsCritical ? Vars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_PCATK_RE_VALUE)
                                   : Vars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_PCCRI_RE_VALUE));
    ExtendCombo(player, fDamage);
  }
}

// Starts a new chain if the last one has run out, then adds this hit to it.
void GameRule::ExtendCombo(Ref<GameActor> attacker, float damage) {
  if (_comboChainTime <= 0) {
    // RunOutCombo clears the hit count but leaves the damage sum, so the finished chain's sum must
    // be compared here before it is reset.
    statistics_MaxComboDmg = std::max(statistics_MaxComboDmg, _comboDamageQueued);
    _currentComboCount = 0;
    _comboDamageQueued = 0;
  }
  ++_currentComboCount;
  _comboDamageQueued += damage;
  // The test is for equality, so a chain earns the buff once: with a required count of 10, the
  // tenth hit gives it and the eleventh does not.
  if (_currentComboCount == Vars::GetVarInt(eGameEnvVar::GAME_COMBO_BUFF_REQCOUNT)) {
    ApplyBuffAround(attacker, Vars::GetVarString(eGameEnvVar::GAME_COMBO_BUFFNAME));
  }
  // Each hit restarts the full time rather than adding to what is left.
  _comboChainTime = Vars::GetVarFloat(eGameEnvVar::GAME_COMBO_CHAINTIME);
  EventManager::CombatTrigger.onComboRefresh(_currentComboCount, damage);
}

void GameRule::RunOutCombo(float delta) {
  // A chain that has already ended stops here, so its figures are booked only once.
  if (_comboChainTime <= 0) return;
  _comboChainTime -= delta;
  if (_comboChainTime > 0) return;
  // The count must exceed the value: with 20, a chain of 21 hits is counted and one of 20 is not.
  if (_currentComboCount > Vars::GetVarInt(eGameEnvVar::GAME_COMBO_REWARD_VALUE)) ++statistics_ComboRewardReached;
  statistics_MaxCombo = std::max(statistics_MaxCombo, _currentComboCount);
  _currentComboCount = 0;
}

// Kills

void GameRule::OnActorDeath(Ref<GameActor> pKilledActor, Ref<GameActor> pAttacker) {
  if (!pAttacker) return;
  const bool byPlayer = pAttacker == Player();
  // Kills by any squad member raise the kill count, but only those of the controlled character
  // build a multi-kill.
  if (byPlayer || GameController::Sets().GetSquadState(pAttacker.As<GameActor_PC>())) ++statistics_KillCount;
  if (byPlayer) CountMultiKill(pAttacker);
}

// Each kill that waits for others is one entry holding its time limit. With a required count of 3,
// two waiting kills are stored and the third completes the multi-kill, after which the list starts
// empty again.
void GameRule::CountMultiKill(Ref<GameActor> attacker) {
  const int recentKills = static_cast<int>(_multiHit_Datas.size());
  if (recentKills + 1 < Vars::GetVarInt(eGameEnvVar::GAME_MULTIHIT_HITCOUNT)) {
    return _multiHit_Datas.push_back(Vars::GetVarFloat(eGameEnvVar::GAME_MULTIHIT_MAXTIME));
  }
  ++statistics_MultiCount;
  if (!IsTutorialStage()) EventManager::CombatTrigger.onMultiKillEvent();
  statistics_MaxMultiHit = std::max(statistics_MaxMultiHit, recentKills);
  _multiHit_Datas.clear();
  ApplyBuffAround(attacker, Vars::GetVarString(eGameEnvVar::GAME_MULTIHIT_BUFFNAME));
}

// True only for stage 0-0 of the scenario on normal difficulty. A parameter of another kind casts
// to null and gives false.
bool GameRule::IsTutorialStage() const {
  const auto stage = _ruleParam.As<GameRuleParameter_Stage>();
  return GetStageBuffType() == eStageBuffType::SCENARIO && stage && stage->mainStage == 0 && stage->subStage == 0 &&
         stage->difficulty == eDifficulty::Normal;
}

// Casts, dodges and counters

void GameRule::OnActorSkillCasted(Ref<GameActor> pActor, Ptr<SkillTableData> pSkill,
                                  Ptr<ENPCSkillCastRegistry> castReg) {
  const Ref<GameActor_PC> player = Player();
  if (!player || !pActor || !pSkill) return;

  if (pActor == player) {
    if (Holds(player->GetUltimateSkill(), *pSkill)) ++statistics_UseUltimate;
    if (Holds(player->GetChainSkillInfo(), *pSkill)) ++statistics_UseChainSkill;
    // The player's counter is written into the caller's record but not added to the list, which
    // takes only enemy casts here.
    if (castReg && Holds(player->GetCounterSkill(), *pSkill)) {
      castReg->skillData = pSkill;
      castReg->skillInfo = player->GetCounterSkill();
    }
    return;
  }

  const auto enemy = pActor.As<GameActor_ENPC>();
  // Only a hostile cast that shows its attack guide is recorded, and below only if the player
  // stands in its range at the start; without a record no dodge can be earned.
  if (!enemy || !castReg || !enemy->IsEnemyActor(player) || !pSkill->showAttackGuide) return;
  const GameActor::SkillSlots& slots = enemy->Skills_Active();
  if (slots.empty() || !CheckActorIsInSkillRange(enemy, pSkill, player)) return;
  const auto slot = std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->tableData == pSkill; });
  castReg->actor = enemy;
  castReg->skillData = pSkill;
  // The cast is recorded even when no active slot holds the skill; its skillInfo is then null.
  castReg->skillInfo = slot == slots.end() ? nullptr : *slot;
  _enpcSkillCastRegist.push_back(castReg);
}

// Settles a recorded cast. A dodge needs all three: the player was in range when the cast began,
// has just dashed, and is out of range now.
void GameRule::OnActorSkillActivated(Ref<GameActor> pCastActor, Ptr<SkillTableData> pSkill) {
  const auto cast = std::ranges::find_if(_enpcSkillCastRegist, [&](const auto& cast) {
    return cast->actor && cast->actor == pCastActor && cast->skillData == pSkill;
  });
  const Ref<GameActor_PC> player = Player();
  if (cast == _enpcSkillCastRegist.end() || !player || !pCastActor->IsEnemyActor(player)) return;
  // Removed before the dodge is judged, so that a cast which hits does not stay in the list
  // either.
  _enpcSkillCastRegist.erase(cast);
  if (!HasJustDashed(*player) || CheckActorIsInSkillRange(pCastActor, pSkill, player)) return;

  EventManager::CombatTrigger.onDodgeSuccessed();
  ObjectManager::CreateCombatText_Dodge(eActorType::PC, player->Position());
  ApplyBuffAround(player, Vars::GetVarString(eGameEnvVar::GAME_DASH_DODGE_BUFFNAME));
  player->AddStamina(Vars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_EVADE_RE_VALUE));
}

// One ability aimed at enemies that reaches the actor is enough. Abilities with other targets are
// passed over, and a skill without values reaches nobody.
bool GameRule::CheckActorIsInSkillRange(Ref<GameActor> pActor, const Ptr<SkillTableData>& pSkill,
                                        Ref<GameActor> pControlActor) {
  const Ptr<SkillValueData> values = pActor->GetSkillValue(pSkill);
  return values && std::ranges::any_of(values->abils, [&](const Ptr<AbilTableData>& ability) {
           return ability->targetType == eSkillTargetType::ENEMY &&
                  ObjectManager::CheckIsInRange(pActor->Object(), *ability, pControlActor);
         });
}

float GameRule::GetSkillCastShortestTimeLeft(Ref<GameActor> actor, Ref<GameActor>& targetActor) const {
  return ShortestTimeLeft(actor, true, targetActor);
}

// Makes no range test at all, so casts that do reach the actor are counted as well.
float GameRule::GetSkillCastShortestTimeLeft_OutRange(Ref<GameActor> actor, Ref<GameActor>& targetActor) const {
  return ShortestTimeLeft(actor, false, targetActor);
}

// Returns -1 and a null caster when no marker is shown. The null caster also lets the first marker
// in without a comparison with -1. Markers of 1.5, 0.8 and 0.8 give 0.8 and the caster of the
// earlier 0.8.
float GameRule::ShortestTimeLeft(Ref<GameActor> actor, bool inRangeOnly, Ref<GameActor>& caster) const {
  caster = nullptr;
  float shortest = -1;
  for (const Ptr<ENPCSkillCastRegistry>& cast : _enpcSkillCastRegist) {
    const Ref<DynEntity_SkillRange> marker = MarkerOf(*cast);
    if (!marker || (caster && !(marker->LifeTime() < shortest))) continue;
    if (inRangeOnly && !CheckActorIsInSkillRange(cast->actor, cast->skillData, actor)) continue;
    shortest = marker->LifeTime();
    caster = cast->actor;
  }
  return shortest;
}

void GameRule::CancelAndReleaseEnemySkillRanges() {
  // A cancelled cast may leave the registry, so walk a copy.
  for (const Ptr<ENPCSkillCastRegistry>& cast : std::vector(_enpcSkillCastRegist)) {
    if (MarkerOf(*cast)) cast->actor->CancelAndReleaseSkillRangeWait();
  }
}

// Null is kept out because the loops over the list dereference every entry.
void GameRule::AddSkillCastRegistry_forNetwork(Ptr<ENPCSkillCastRegistry> skillReg) {
  if (skillReg) _enpcSkillCastRegist.push_back(std::move(skillReg));
}

// Drops all of this enemy's casts, not just the first.
void GameRule::RemoveSkillCastRegistry_forNetwork(Ref<GameActor_ENPC> enpc) {
  std::erase_if(_enpcSkillCastRegist, [&](const auto& cast) { return cast->actor == enpc; });
}
