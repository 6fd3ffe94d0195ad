/*
 * Builds the skill that a chain puts in place of another. ParseJSON reads the link and the
 * changes, then resolves the two skill ids against the actor. RefreshSkillData copies the replaced
 * skill, lays the changed looks over it, picks the values of a level and strengthens its abilities
 * one by one. The result is kept in the row and handed out by GetSkillData until the next refresh.
 */
#include "game/definitions/skills/ChainSkillTableData.h"

#include <algorithm>

#include "battle/actors/ActorData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_Icon.h"

namespace {

template <class T>
void TakeIfSet(Ptr<T>& field, const Ptr<T>& change) {
  if (change) field = change;
}

// A field that the change leaves null keeps what the replaced skill had.
void TakeLooks(SkillTableData& skill, const SkillTableData& change) {
  // A record without an icon holds the empty row, which would blank the skill's button.
  if (change.iconData != GameTable_Icon::Instance()->EmptyTable()) TakeIfSet(skill.iconData, change.iconData);
  TakeIfSet(skill.skillEffectData1, change.skillEffectData1);
  TakeIfSet(skill.skillEffectData2, change.skillEffectData2);
  TakeIfSet(skill.skillEffectData3, change.skillEffectData3);
  TakeIfSet(skill.skillEffectData4, change.skillEffectData4);
  TakeIfSet(skill.sfxReady, change.sfxReady);
  TakeIfSet(skill.sfxCast, change.sfxCast);
  TakeIfSet(skill.directInfo, change.directInfo);
}

/// The change's reach and looks, with the original's parameters raised by the change's of the same kind.
Ptr<AbilTableData> Strengthen(const AbilTableData& original, const AbilTableData& change) {
  const Ptr<AbilTableData> ability = change.Copy();
  // The copy brings the change's own parameters along, which would otherwise stand beside the
  // sums.
  ability->abilParam.clear();
  for (const Ptr<AbilParamData>& own : original.abilParam) {
    const auto sum = New<AbilParamData>(ability);
    sum->abilParam = own->abilParam;
    // A new parameter starts with all four values at zero, so this first addition copies the
    // original's.
    sum->AddValues(*own);
    for (const Ptr<AbilParamData>& bonus : change.abilParam) {
      if (bonus->abilParam == own->abilParam) sum->AddValues(*bonus);
    }
    ability->abilParam.push_back(sum);
  }
  return ability;
}

}  // namespace

void ChainSkillTableData::TransferLink(RecordIO& io) {
  io.Value("CCS", chainCondition);
  io.Value("CTS", chainTarget);
  io.Value("CTM", chainTime);
  io.Child("OVSD", _overrideSkillData, TId());
}

bool ChainSkillTableData::ParseJSON(const ActorTableData& pActor, const Json& node) {
  // Older records hold the changes themselves, newer ones under a key of their own.
  if (!_overrideSkillData->ParseJSON(node)) return false;
  RecordIO io = RecordIO::Reading(node);
  TransferLink(io);
  // Looks the skills up by the ids that TransferLink has just read, so it must follow it. A
  // missing condition skill doesn't make the parse fail; a missing target does.
  FindSkillsOf(pActor);
  return _chainTargetSkill != nullptr;
}

Json ChainSkillTableData::ToJSON() {
  // TransferLink hands this row's id to the child record, so the id must match that of the changes
  // before it runs.
  SetTid(_overrideSkillData->TId());
  Json node = Json::Object();
  RecordIO io = RecordIO::Writing(node);
  TransferLink(io);
  return node;
}

void ChainSkillTableData::FindSkillsOf(const ActorTableData& actor) {
  _chainCondition = actor.FindSkillData(chainCondition);
  _chainTargetSkill = actor.FindSkillData(chainTarget);
}

// The actor matters just for the call that builds the skill. Later calls return the same one,
// whatever actor they pass, so another level needs RefreshSkillData.
Ptr<SkillTableData> ChainSkillTableData::GetSkillData(const Ptr<PCActorData>& pActorData) {
  if (!_createdSkillData) RefreshSkillData(pActorData ? pActorData->TableData() : nullptr, 1);
  return _createdSkillData;
}

void ChainSkillTableData::RefreshSkillData(const ActorTableData& pActor) {
  FindSkillsOf(pActor);
  // Leaves the skill built earlier in place when the actor lacks the target.
  if (!_chainTargetSkill) return;
  _createdSkillData = New<SkillTableData>(_overrideSkillData->TId());
  _createdSkillData->ParseJSON(_chainTargetSkill->ToJSON());
  _createdSkillData->skillType = eSkillType::CHAIN;
}

void ChainSkillTableData::RefreshSkillData(const Ptr<ActorTableData>& pActor, int nSkillLevel) {
  _createdSkillData = New<SkillTableData>(_overrideSkillData->TId());
  // The row is shared, so an actor without character data must not leave it with a skill that cannot be cast.
  if (pActor) {
    RefreshSkillData(*pActor);
  } else if (_chainTargetSkill) {
    _createdSkillData->ParseJSON(_chainTargetSkill->ToJSON());
  }

  // Taken only now because the call above may have put a new object in _createdSkillData; an
  // earlier reference would point to the old one.
  SkillTableData& skill = *_createdSkillData;
  TakeLooks(skill, *_overrideSkillData);
  skill.skillValue = skill.GetSkillValue(nSkillLevel);
  skill.overrideData.clear();
  skill.skillType = eSkillType::CHAIN;

  auto& abilities = skill.skillValue->abils;
  const auto& changes = _overrideSkillData->skillValue->abils;
  // Changes pair with abilities by position. With three abilities and one change, the first is
  // strengthened and the other two stay as they are.
  for (size_t i = 0; i < std::min(abilities.size(), changes.size()); ++i)
    abilities[i] = Strengthen(*abilities[i], *changes[i]);
}
