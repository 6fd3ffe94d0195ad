/*
 * Decides whether the condition of a limit ability is met. The trigger type picks one of eight
 * checks, and the condition type then picks the test within it; a pair that has no test there
 * fails. Debuffs and elements are found through the name of the condition, and many tests end with
 * a roll of the chance in floatValue. Nothing is kept between calls, but a roll can make two equal
 * calls differ.
 */
#include "battle/actors/limit/GameUtils.h"

#include <algorithm>

#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/world/ObjectManager.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

/// The first member of the enumeration whose name is part of the condition's, such as Bleed for BleedAttack.
template <class Kind>
Kind::e NamedIn(eConditionType::e condition) {
  // Names alone link the enumerations, so renaming or reordering members can change what a
  // condition tests. WaterTeam contains Water and StunENPCKill contains Stun; where no name fits,
  // the answer is Kind::Max.
  const std::string_view name = Enums::Name(condition);
  for (const EnumInfo::Member& member : Enums::Info<typename Kind::e>().Members()) {
    if (name.find(member.name) != std::string_view::npos) return static_cast<Kind::e>(member.value);
  }
  return Kind::Max;
}

bool HasNamedDebuff(Ref<GameActor> actor, eConditionType::e condition) {
  return actor && actor->ActorDatas()->CheckHasBuffType(NamedIn<eBuffType>(condition));
}

/// Death clears an actor's abilities, so this asks what it carried at the killing blow.
bool DiedWithNamedDebuff(const GameActor& actor, eConditionType::e condition) {
  const eBuffType::e type = NamedIn<eBuffType>(condition);
  return std::ranges::any_of(actor.AbilitiesAtDeath(), [&](const auto& applied) { return applied->buffType == type; });
}

bool HasShield(Ref<GameActor> actor) { return actor && actor->ShieldValue() > 0; }

bool HasFear(Ref<GameActor> actor) { return actor && actor->ActorDatas()->GetOriginalStat(eActorStatParam::FEAR) > 0; }

bool IsOfType(const Ptr<SkillTableData>& skill, eSkillType::e type) { return skill && skill->skillType == type; }

/// Whether the skill is an active one, and the one in that slot.
bool IsActiveSkillAt(const Ptr<SkillTableData>& skill, GameUtils::SkillList skills, int slot) {
  // A slot outside the list, an empty slot and a skill that is not ACTIVE all count as no match.
  // Slots count from 0, and the skill is compared by its id, not by its pointer.
  if (slot < 0 || slot >= std::ssize(skills) || !IsOfType(skill, eSkillType::ACTIVE)) return false;
  return skills[slot] && skills[slot]->tableData && skills[slot]->tableData->TId() == skill->TId();
}

bool IsTeamOfNamedElement(const LimitCondition& condition) {
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (!world) return false;
  const eActorElementType::e element = NamedIn<eActorElementType>(condition.conditionType);
  const auto& squad = world->CreatedActor_PC();
  const auto count =
      std::ranges::count_if(squad, [&](Ref<GameActor_PC> pc) { return pc && pc->ActorElementType() == element; });
  // Water alone asks for an exact number.
  if (element == eActorElementType::Water) return count == condition.IntValue;
  // With an IntValue of 2, three Light characters pass, while three of Water have failed above. An
  // empty squad is turned away because its count of 0 would meet an IntValue of 0.
  return !squad.empty() && count >= condition.IntValue;
}

}  // namespace

bool GameUtils::CheckLimitConditionValid(const Ptr<LimitCondition>& pCondition, eTriggerType eConditionTiggerType,
                                         const Ptr<GameActorSkillCastInfo>& pCastSkillInfo, SkillList pActorSkillList,
                                         Ref<GameActor> pTargetActor, const Ptr<SkillTableData>& pSkillTableData) {
  if (!pCondition) return false;
  const LimitCondition& condition = *pCondition;
  switch (eConditionTiggerType) {
    case eTriggerType::Continue: return CheckConditon_Continue(condition, pTargetActor);
    case eTriggerType::Activated:
      return CheckConditon_Activated(condition, pCastSkillInfo, pActorSkillList, pSkillTableData);
    case eTriggerType::OnStart: return CheckConditon_OnStart(condition);
    case eTriggerType::OnStriking:
      return CheckConditon_OnStriking(condition, pCastSkillInfo, pActorSkillList, pTargetActor);
    case eTriggerType::WhenStruck: return CheckConditon_WhenStruck(condition);
    case eTriggerType::Counter: return CheckConditon_Counter(condition);
    case eTriggerType::OnKill: return CheckConditon_OnKill(condition, pTargetActor);
    case eTriggerType::OnTag: return CheckConditon_OnTag(condition, pTargetActor);
    default: return false;
  }
}

bool GameUtils::ApplyPercentage(float passPercentage) {
  // Without the nudge, a share such as 0.57 could be cut to 56.
  return Math::ToInt(passPercentage * 100 + 0.0001f) >= Random::Range(1, 101);
}

// Rolls no chance: a passive is tested again on each tick, and one failed roll would switch it
// off.
bool GameUtils::CheckConditon_Continue(const LimitCondition& condition, Ref<GameActor> actor) {
  using enum eConditionType::e;
  switch (condition.conditionType) {
    case None: return static_cast<bool>(actor);
    case Bleed:
    case Bind:
    case Silent:
    case Slow:
    case Stun: return HasNamedDebuff(actor, condition.conditionType);
    case Shield: return HasShield(actor);
    case Fear: return HasFear(actor);
    // Both bounds include the limit: with 2000 at most and a floatValue of 0.25, HpUnder holds up
    // to 500 and HpUpper from 500, so both hold at 500.
    case HpUnder: return actor && actor->GetStat_CurHP() <= actor->GetStat_MaxHP() * condition.floatValue;
    case HpUpper: return actor && actor->GetStat_CurHP() >= actor->GetStat_MaxHP() * condition.floatValue;
    case FireTeam:
    case WaterTeam:
    case WoodTeam:
    case LightTeam:
    case DarkTeam: return IsTeamOfNamedElement(condition);
    default: return false;
  }
}

bool GameUtils::CheckConditon_Activated(const LimitCondition& condition, const Ptr<GameActorSkillCastInfo>& cast,
                                        SkillList skills, const Ptr<SkillTableData>& skill) {
  if (condition.conditionType != eConditionType::SkillTrigger) return false;
  // The dash has no slot, so any number past the last one stands for it.
  const bool isDash = skill && skill->TId().find("Dash") != std::string::npos;
  // With three skills in the list, an IntValue of 3 or more means the dash, whereas 1 asks for the
  // second slot. The dash is recognised by the skill passed in, the others by the cast.
  if (isDash && condition.IntValue >= std::ssize(skills)) return true;
  return cast && IsActiveSkillAt(cast->skillEventData, skills, condition.IntValue);
}

bool GameUtils::CheckConditon_OnStart(const LimitCondition& condition) {
  // floatValue plays no part here, so this condition holds without a roll.
  return condition.conditionType == eConditionType::GameStart;
}

bool GameUtils::CheckConditon_OnStriking(const LimitCondition& condition, const Ptr<GameActorSkillCastInfo>& cast,
                                         SkillList skills, Ref<GameActor> target) {
  // Two separate sources: the blow comes from the cast's hit data, lastActive from the last active
  // skill, which may be set without a blow. Without a cast both are null and the tests on them
  // fail.
  const Ptr<SkillTableData> blow = cast ? cast->hitEventData : nullptr;
  const Ptr<SkillTableData> lastActive =
      cast && cast->LastUsedActiveSkill() ? cast->LastUsedActiveSkill()->tableData : nullptr;
  // Stands last in each test, so that a number is drawn only once the rest holds.
  const auto roll = [&] { return ApplyPercentage(condition.floatValue); };

  using enum eConditionType::e;
  switch (condition.conditionType) {
    case Attack: return (blow || lastActive) && roll();
    case BaseAttack: return IsOfType(blow, eSkillType::ATTACK) && roll();
    case SkillAttack: return IsOfType(lastActive, eSkillType::ACTIVE) && roll();
    // The slot decides here, without a roll, though a target has to be there.
    case SkillAttackTrigger: return target && IsActiveSkillAt(lastActive, skills, condition.IntValue);
    case BleedAttack:
    case BindAttack:
    case SilentAttack:
    case SlowAttack:
    case StunAttack: return HasNamedDebuff(target, condition.conditionType) && roll();
    case ShieldAttack: return HasShield(target) && roll();
    case FearAttack: return HasFear(target) && roll();
    case FireENPCAttack:
    case WaterENPCAttack:
    case WoodENPCAttack:
    case LightENPCAttack:
    case DarkENPCAttack:
      return target && target->ActorElementType() == NamedIn<eActorElementType>(condition.conditionType) && roll();
    default: return false;
  }
}

bool GameUtils::CheckConditon_WhenStruck(const LimitCondition& condition) {
  return condition.conditionType == eConditionType::Hit && ApplyPercentage(condition.floatValue);
}

bool GameUtils::CheckConditon_Counter(const LimitCondition& condition) {
  return condition.conditionType == eConditionType::CounterSuccess && ApplyPercentage(condition.floatValue);
}

bool GameUtils::CheckConditon_OnKill(const LimitCondition& condition, Ref<GameActor> target) {
  // The death has to be recorded before this is asked, since a target that still lives never
  // counts as a kill.
  if (!target || !target->IsDead()) return false;
  using enum eConditionType::e;
  switch (condition.conditionType) {
    case ENPCKill: return ApplyPercentage(condition.floatValue);
    case BleedENPCKill:
    case BindENPCKill:
    case SilentENPCKill:
    case SlowENPCKill:
    case StunENPCKill:
      return DiedWithNamedDebuff(*target, condition.conditionType) && ApplyPercentage(condition.floatValue);
    default: return false;
  }
}

bool GameUtils::CheckConditon_OnTag(const LimitCondition& condition, Ref<GameActor> target) {
  // The character who leaves is told who replaces it; the one who comes in is told nothing.
  const eConditionType::e expected = target ? eConditionType::TagOutCharacter : eConditionType::TagInCharacter;
  return condition.conditionType == expected && ApplyPercentage(condition.floatValue);
}
