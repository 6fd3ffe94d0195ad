/*
 * Loads the limit steps of characters and equipment with their conditions and abilities, and
 * computes how equipment values grow with level. Loading goes from the parts to the whole: steps
 * resolve their condition and abilities by id, so those lists must be filled first. Group sheets
 * create the steps, and list sheets then fill them in. The growth methods are static and change
 * nothing, so the loaded base values stay the same for all levels.
 */
#include "game/definitions/growth/GameTable_Limit.h"

#include <algorithm>
#include <cmath>

#include "game/definitions/GameConstants.h"
#include "game/definitions/loading/TableLookup.h"
#include "game/definitions/presentation/GameTable_Particle.h"

namespace {

// These checks are handed to row.Id, which uses them to test the id in a column. They search the
// lists being loaded, so they only know rows that have been read already.
bool IsCondition(const std::string& id) { return GameTable_Limit::Instance()->FindLimitConditionData(id) != nullptr; }
bool IsAbility(const std::string& id) { return GameTable_Limit::Instance()->FindLimitAbilityData(id) != nullptr; }
bool IsEffect(const std::string& id) { return GameTable_Particle::Instance()->FindParticleData(id) != nullptr; }

/// Makes the groups and their steps, and answers the steps by id: several groups may name the same one.
template <class Group, class Step>
std::multimap<std::string, Ptr<Step>> LoadGroups(std::string_view sheet, GameTable_Limit::Groups<Group>& groups,
                                                 OrderedMap<int, Ptr<Step>> Group::*steps) {
  std::multimap<std::string, Ptr<Step>> stepsById;
  for (const SheetRow& row : Sheet::AllRows(sheet)) {
    Ptr<Group>& group = groups[row.Tid()];
    // The index operator has just made a null entry if the id is new, so a group spread over
    // several rows is created once.
    if (!group) group = New<Group>(row.Tid());
    const auto step = New<Step>(row.Text("LimitTid"));
    ((*group).*steps)[row.Int("Step")] = step;
    stepsById.emplace(step->TId(), step);
  }
  return stepsById;
}

// Level 1 is the base and adds nothing. An increment of 2.5 gives 5 at level 3.
float Growth(float increment, int level) { return increment * static_cast<float>(level - 1); }

}  // namespace

void GameTable_Limit::Initialize() {
  // Conditions and abilities come first, since both step loaders look them up by id.
  LoadConditions();
  LoadAbilities();
  LoadCharacterSteps();
  LoadEquipmentSteps();

  for (const SheetRow& row : Sheet::AllRows("charlimitBreak")) {
    const auto price = New<LimitBreakData>(row.Tid());
    price->characterLimit = row.Int("CharacterLimit");
    price->requirePieceCount = row.Int("ReqPieceCount");
    m_limitBreakTableData.push_back(price);
  }
}

void GameTable_Limit::LoadConditions() {
  for (const SheetRow& row : Sheet::AllRows("limitCondition")) {
    const auto condition = New<LimitCondition>(row.Tid());
    condition->conditionType = row.Enum("ConditionType", eConditionType::None);
    condition->triggerType = row.Enum("TriggerType", eTriggerType::Continue);
    const eVarType valueType = row.Enum("ValueType", eVarType::INT);
    // Only the field that matches the type is read from the column; the other keeps its initial
    // value.
    if (valueType == eVarType::INT) condition->IntValue = row.Int("Value");
    if (valueType == eVarType::FLOAT) condition->floatValue = row.Float("Value");
    condition->cooltime = row.Float("CoolTime");
    condition->showIcon = row.Bool("Show_Icon");
    m_conditionDataList.push_back(condition);
  }
}

void GameTable_Limit::LoadAbilities() {
  for (const SheetRow& row : Sheet::AllRows("limitAbility")) {
    const auto ability = New<LimitAbility>(row.Tid());
    ability->abilityParam = row.Enum("AbilParameter", eAbilParameter::HP_FIX_MODIFY);
    ability->applyType = row.Enum("ApplyType", ApplyType::BUFF);
    ability->targetType = row.Enum("Target", eSkillTargetType::SELF);
    ability->iconData = row.Icon("Icon");
    ability->value = row.Float("Value");
    ability->buffTime = row.Float("BuffTime");
    ability->particleName = row.Id("FX", IsEffect);
    ability->particleDummy = row.Text("Pivot");
    m_abilityDataList.push_back(ability);
  }
}

// Fills the part that both kinds of step share and returns the column numbers of the abilities it
// found. The equipment loader needs them to read the matching increment columns.
std::vector<int> GameTable_Limit::ReadStep(const SheetRow& row, LimitListData& step) const {
  step.localName = row.TextKey("LocalName");
  step.localDesc = row.TextKey("LocalDesc");
  step.condition = FindLimitConditionData(row.Id("ConditionTid", IsCondition));
  // A step can be filled more than once if its id occurs in several rows. Without clearing, the
  // abilities would pile up.
  step.abilityList.clear();

  std::vector<int> numbers;
  for (int n = 1; n <= GameConstants::ACTOR_LIMITABILITY_MAX; ++n) {
    const Ptr<LimitAbility> ability = FindLimitAbilityData(row.Id(Numbered("Ability{0}_Tid", n), IsAbility));
    // Gaps close up in the list: with Ability1 and Ability3 set and Ability2 empty, the list has
    // two entries and the numbers are 1 and 3.
    if (!ability) continue;
    step.abilityList.push_back(ability);
    numbers.push_back(n);
  }
  return numbers;
}

void GameTable_Limit::LoadCharacterSteps() {
  const auto steps = LoadGroups("limitGroup", m_limitTableData, &LimitGroupData::limitList);
  for (const SheetRow& row : Sheet::AllRows("limitList")) {
    // Visits all the steps with this id, one for each mention in the groups. An id that no group
    // names gives an empty range, and its row is ignored.
    for (auto [named, end] = steps.equal_range(row.Tid()); named != end; ++named) ReadStep(row, *named->second);
  }
}

void GameTable_Limit::LoadEquipmentSteps() {
  const auto steps = LoadGroups("equipGroup", m_equipLimitTableData, &EquipLimitGroupData::equiplimitList);
  for (const SheetRow& row : Sheet::AllRows("equipLimitList")) {
    for (auto [named, end] = steps.equal_range(row.Tid()); named != end; ++named) {
      EquipLimitListData& step = *named->second;
      step.conditionValueIncrement = row.Float("Condition_ValueIncrement");
      step.conditionCoolTimeIncrement = row.Float("Condition_CoolTimeIncrement");
      step.equipAbilityIncrementList.clear();
      // Keeps the increments parallel to abilityList. With the numbers 1 and 3, entry 1 of both
      // lists belongs to Ability3. Reading by a plain count would pair it with the columns of
      // Ability2.
      for (const int n : ReadStep(row, step)) {
        step.equipAbilityIncrementList.push_back({row.Float(Numbered("Ability{0}_ValueIncrement", n)),
                                                  row.Float(Numbered("Ability{0}_BuffTimeIncrement", n))});
      }
    }
  }
}

Ptr<LimitGroupData> GameTable_Limit::FindLimitGroupData(std::string_view szGroupTid) const {
  return TableLookup::In(m_limitTableData, szGroupTid);
}

Ptr<EquipLimitGroupData> GameTable_Limit::FindEquipLimitGroupData(std::string_view szGroupTid) const {
  return TableLookup::In(m_equipLimitTableData, szGroupTid);
}

std::vector<Ptr<LimitListData>> GameTable_Limit::GetLimitListData(std::string_view szGroupTid) const {
  std::vector<Ptr<LimitListData>> steps;
  // An unknown group gives an empty list, not an error.
  if (const Ptr<LimitGroupData> group = FindLimitGroupData(szGroupTid)) {
    for (const auto& [number, step] : group->limitList) steps.push_back(step);
  }
  return steps;
}

Ptr<LimitListData> GameTable_Limit::GetStepLimitListData(std::string_view szGroupTid, int nStep) const {
  const Ptr<LimitGroupData> group = FindLimitGroupData(szGroupTid);
  return group ? TableLookup::In(group->limitList, nStep) : nullptr;
}

Ptr<EquipLimitListData> GameTable_Limit::GetEquipStepLimitListData(std::string_view szGroupTid, int nStep) const {
  const Ptr<EquipLimitGroupData> group = FindEquipLimitGroupData(szGroupTid);
  return group ? TableLookup::In(group->equiplimitList, nStep) : nullptr;
}

Ptr<LimitCondition> GameTable_Limit::FindLimitConditionData(std::string_view szTid) const {
  // An empty id means that no condition is set, so it gives null without the warning below.
  if (szTid.empty()) return nullptr;
  // The first of several rows with the same id wins. The ability search below works the other way
  // round.
  for (const Ptr<LimitCondition>& condition : m_conditionDataList) {
    if (condition->CheckEqual(szTid)) return condition;
  }
  TableLog::Warning(Format("#로그 [GameTable_Limit] {0} is not found!", szTid));
  return nullptr;
}

Ptr<LimitAbility> GameTable_Limit::FindLimitAbilityData(std::string_view szTid) const {
  // Searches from the back, so the last row with an id overrides earlier ones. A miss is silent
  // here.
  const auto last = std::find_if(m_abilityDataList.rbegin(), m_abilityDataList.rend(),
                                 [szTid](const auto& ability) { return ability->CheckEqual(szTid); });
  return szTid.empty() || last == m_abilityDataList.rend() ? nullptr : *last;
}

int GameTable_Limit::GetLimitBreakReqPieceCount(int nNextStep) const {
  int pieces = 0;
  for (const Ptr<LimitBreakData>& price : m_limitBreakTableData) {
    // The loop does not stop at a match, so the last row for a step counts. A step without a row
    // costs 0 pieces, which looks the same as a price of 0.
    if (price->characterLimit == nNextStep) pieces = price->requirePieceCount;
  }
  return pieces;
}

int GameTable_Limit::GetEquipLimitCondition_IntValue(const Ptr<EquipLimitListData>& pStep,
                                                     const Ptr<LimitCondition>& pCondition, int nLevel) {
  // Null or a level below 1 gives 0, not the base value. The four methods after this one do the
  // same.
  if (!pStep || !pCondition || nLevel < 1) return 0;
  // The growth is made whole after the multiplication, so fractions add up first: an increment of
  // 0.5 adds 1 at level 3, not 0.
  return pCondition->IntValue + Math::ToInt(Growth(pStep->conditionValueIncrement, nLevel));
}

float GameTable_Limit::GetEquipLimitCondition_FloatValue(const Ptr<EquipLimitListData>& pStep,
                                                         const Ptr<LimitCondition>& pCondition, int nLevel) {
  if (!pStep || !pCondition || nLevel < 1) return 0;
  // Here the fraction stays: a base of 1.5 with an increment of 0.25 gives 2 at level 3.
  return pCondition->floatValue + Growth(pStep->conditionValueIncrement, nLevel);
}

float GameTable_Limit::GetEquipLimitCondtion_CoolTime(const Ptr<EquipLimitListData>& pStep,
                                                      const Ptr<LimitCondition>& pCondition, int nLevel) {
  if (!pStep || !pCondition || nLevel < 1) return 0;
  // Only the growth is cut, towards zero, and the base keeps its fraction. With a base of 10.5 and
  // an increment of -0.4, level 4 gives -1.2, cut to -1, and so 9.5.
  return pCondition->cooltime + std::trunc(Growth(pStep->conditionCoolTimeIncrement, nLevel));
}

float GameTable_Limit::GetEquipLimitAbility_Value(const Ptr<EquipLimitListData>& pStep,
                                                  const Ptr<LimitAbility>& pAbility, int nLevel, int nIndex) {
  if (!pStep || !pAbility || nLevel < 1) return 0;
  // nIndex is the position in the step's abilityList, not the number in the column name, and
  // pAbility has to be the ability at that position. An index outside the list makes at() throw.
  return pAbility->value + Growth(pStep->equipAbilityIncrementList.at(nIndex).ValueIncrement, nLevel);
}

float GameTable_Limit::GetEquipLimitAbility_BuffTime(const Ptr<EquipLimitListData>& pStep,
                                                     const Ptr<LimitAbility>& pAbility, int nLevel, int nIndex) {
  if (!pStep || !pAbility || nLevel < 1) return 0;
  // Unlike the cooldown, the buff time grows in fractions. The same index rule holds as for the
  // value.
  return pAbility->buffTime + Growth(pStep->equipAbilityIncrementList.at(nIndex).BuffTimeIncrement, nLevel);
}
