/*
 * Loads synergies from the deckBuff sheet, each with five buffs and up to three conditions, and
 * finds the one that a squad earns. The public checks bring their input into one form, a span of
 * squad slots, and hand it to FirstMet. That walks the loaded synergies in list order and asks
 * their conditions through CheckCondition, which lands in the override for the kind. All three
 * kinds build on FirstSlotThat. The lookups need Initialize to have run and change nothing
 * themselves.
 */
#include "game/definitions/actors/GameTable_DeckBuffList.h"

#include <algorithm>

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/loading/Sheet.h"
#include "player/records/ClientRecords.h"
#include "player/records/ServerData_Actor_Client.h"

namespace {

using Squad = LeaderSkillConditionData::Squad;
using SlotMask = LeaderSkillConditionData::SlotMask;

// Marks just the first slot whose member passes. Slots that are null or lack pcActorData are
// passed over before the test sees them, and slots beyond the third are not looked at. For {null,
// A, A} and a test for A the result is {false, true, false}.
template <class Test>
std::optional<SlotMask> FirstSlotThat(Squad squad, Test test) {
  SlotMask mask{};
  for (size_t slot = 0; slot < std::min(squad.size(), mask.size()); ++slot) {
    if (!squad[slot] || !squad[slot]->pcActorData || !test(*squad[slot]->pcActorData)) continue;
    mask[slot] = true;
    return mask;
  }
  return std::nullopt;
}

}  // namespace

// The number picks a pair of columns, so 2 reads ConditionType2 and ConditionValue2. The kind
// decides how the value is read: as a character id or as an element. A kind without a case here
// gives null, which FirstMet takes as met.
Ptr<LeaderSkillConditionData> LeaderSkillConditionData::ParseCondition(const SheetRow& row, int nIndex) {
  const SheetColumn value = Numbered("ConditionValue{0}", nIndex);
  switch (row.Enum(Numbered("ConditionType{0}", nIndex), Max)) {
    case Character: return New<LeaderSkillCondition_Actor>(row.Id(value, GameTable_Actor::IsCharacter));
    case Solo: return New<LeaderSkillCondition_Solo>(row.Id(value, GameTable_Actor::IsCharacter));
    case CharacterType: return New<LeaderSkillCondition_ProbType>(row.Enum(value, eActorElementType::Max));
    default: return nullptr;
  }
}

std::optional<SlotMask> LeaderSkillCondition_Actor::CheckCondition_Internal(Squad vSquad) const {
  return FirstSlotThat(vSquad, [this](const PCActorData& member) { return member.TableData()->CheckEqual(reqValue); });
}

std::optional<SlotMask> LeaderSkillCondition_ProbType::CheckCondition_Internal(Squad vSquad) const {
  return FirstSlotThat(vSquad, [this](const PCActorData& member) { return member.ElementType() == reqType; });
}

std::optional<SlotMask> LeaderSkillCondition_Solo::CheckCondition_Internal(Squad vSquad) const {
  const auto isTheOne = [this](const PCActorData& member) { return member.TableData()->CheckEqual(reqValue); };
  // The first search demands the character and the second rejects any other member. {A, null,
  // null} passes, while {A, B, null} fails because the second search finds B.
  if (!FirstSlotThat(vSquad, isTheOne) || FirstSlotThat(vSquad, std::not_fn(isTheOne))) return std::nullopt;
  // Here the whole mask is set, empty slots included, unlike the single slot that the other kinds
  // report.
  return SlotMask{true, true, true};
}

// Builds new objects on every call, so a caller can change them without touching the synergy.
std::vector<Ptr<AbilParamData>> LeaderSkillData::GetAbilParam() const {
  std::vector<Ptr<AbilParamData>> parameters;
  for (const LeaderSkillBuffData& skill : skills) {
    const auto parameter = New<AbilParamData>();
    parameter->abilParam = skill.skillType;
    parameter->abilValue = skill.skillValue;
    parameters.push_back(parameter);
  }
  return parameters;
}

void GameTable_DeckBuffList::Initialize() {
  for (const SheetRow& row : Sheet::Rows("deckBuff")) {
    const auto synergy = New<LeaderSkillData>();
    synergy->tid = row.Tid();
    synergy->nameLocale = row.TextKey("DeckBuffName");
    synergy->descLocale = row.TextKey("DeckBuffDesc");
    synergy->iconData = row.Icon("DeckBuffIcon");
    synergy->target = row.Enum("BuffTarget", eSkillTargetType::Max);
    // Columns count from 1 and the array from 0, so skills[0] comes from DectBuffType_01 and
    // BuffValue_01.
    for (int n = 1; LeaderSkillBuffData & skill : synergy->skills) {
      skill.skillType = row.Enum(Numbered("DectBuffType_0{0}", n), eAbilParameter::Max);
      skill.skillValue = row.Float(Numbered("BuffValue_0{0}", n));
      ++n;
    }
    synergy->conditionA = LeaderSkillConditionData::ParseCondition(row, 1);
    synergy->conditionB = LeaderSkillConditionData::ParseCondition(row, 2);
    synergy->conditionC = LeaderSkillConditionData::ParseCondition(row, 3);
    _tableDatas.Add(synergy->tid, synergy);
  }
}

// The order of the list decides between several matches, as the search stops at the first.
Ptr<LeaderSkillData> GameTable_DeckBuffList::FirstMet(std::optional<eGameRuleType::e> rule, Squad squad) const {
  if (squad.empty()) return nullptr;
  // A null condition counts as met. The mask is only tested for being there, so which slots
  // matched is not passed on.
  const auto isMet = [squad](const Ptr<LeaderSkillConditionData>& condition) {
    return !condition || condition->CheckCondition(squad);
  };
  for (const Ptr<LeaderSkillData>& synergy : GetAllList()) {
    const auto& rules = synergy->applyContent;
    // Without a rule the mode test is skipped, and an empty list of modes admits any rule.
    if (rule && !rules.empty() && std::ranges::find(rules, *rule) == rules.end()) continue;
    if (isMet(synergy->conditionA) && isMet(synergy->conditionB) && isMet(synergy->conditionC)) return synergy;
  }
  return nullptr;
}

Ptr<LeaderSkillData> GameTable_DeckBuffList::CheckCondition(eGameRuleType::e eRule,
                                                            const Ptr<UserSquadState>& pSquad) const {
  return pSquad ? FirstMet(eRule, pSquad->actors) : nullptr;
}

Ptr<LeaderSkillData> GameTable_DeckBuffList::CheckCondition(eGameRuleType::e eRule,
                                                            const std::vector<Ref<GameActor>>& vActors) const {
  std::vector<Ptr<ServerData_Actor_Client>> squad;
  // A missing actor or missing data goes in as null instead of being left out, so each member
  // keeps its index from vActors.
  for (const Ref<GameActor> actor : vActors) {
    const Ptr<PCActorData> data = actor ? actor->ActorDatas().As<PCActorData>() : nullptr;
    squad.push_back(data ? data->ServerData().As<ServerData_Actor_Client>() : nullptr);
  }
  // The span views this local vector, which lives until the call is over; the result points to a
  // synergy and not into the squad.
  return FirstMet(eRule, squad);
}

// Passing no rule lets a synergy match whatever modes it is limited to.
Ptr<LeaderSkillData> GameTable_DeckBuffList::CheckConditionOnlySquad(const Ptr<UserSquadState>& pSquad) const {
  return pSquad ? FirstMet(std::nullopt, pSquad->actors) : nullptr;
}
