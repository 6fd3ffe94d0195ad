/*
 * Fills a slot with a character's skill or with a bonus that has a name, icon and description. The
 * skill overload works out the level from the character's state and shows level, description and
 * cooldown for it. The bonus overloads first run the raw overload for the common parts, then
 * replace the description or the icon with their own. Each one returns early on null data, after
 * the slot has been released.
 */
#include "ui/widgets/slots/UIList_Slot_Skill.h"

#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/records/ActorRecords.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

/// The description says whether it rises or falls, so the number goes without a sign.
std::string SizeOfBonus(eActorStatParam::e stat, float value) {
  // A value of -5 is passed on as 5.
  return eActorStatParam::GetDescstring(stat, std::abs(value), false, false);
}

}  // namespace

DEFINE_COMPONENT(UIList_Slot_Skill)

void UIList_Slot_Skill::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _coolTimeDesc);
}

void UIList_Slot_Skill::Init(Ptr<ServerData_Actor> pActorState, Ptr<SkillTableData> pSkillData, ClickCallback pOnClick,
                             int nShowLevelOffset) {
  _curActor = std::move(pActorState);
  _curSkill = std::move(pSkillData);
  _onClick = std::move(pOnClick);
  Release();
  // Cleared before the early return, so that a slot without a skill does not keep the previous
  // cooldown.
  SafeSetText(_coolTimeDesc, {});
  if (!_curSkill) return;

  // Grade 3 with offset 1 shows level 4. Level 1 with offset -1 gives 0, which is why the
  // description is parsed for level 1 at least.
  const int level = SkillLevel() + nShowLevelOffset;
  SetIcon(_curSkill->iconData);
  SetName(_curSkill->nameTid);
  SetReinforce(level, "Cmn_Char_Stat_Lv");
  SetDesc(_curSkill->ParseDescriptionLocalstring(std::max(level, 1), true), false);
  if (!_coolTimeDesc) return;
  _coolTimeDesc->SetText(Localised("UI_Second", Math::ToInt(_curSkill->GetSkillValue(level)->coolTime)));
}

// Falls back to 1 without an actor, for a skill that is not among the character's own, and for one
// that has no state yet.
int UIList_Slot_Skill::SkillLevel() const {
  if (!_curActor) return 1;
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, _curActor->charTid);
  const eSkillIndexType::e index = eSkillIndexType::GetSkillIndexType(definition, _curSkill);
  if (!eSkillIndexType::IsValid(index)) return 1;
  const Ptr<ServerData_ActorSkill>& state = _curActor->skillState.at(index);
  return state ? state->grade : 1;
}

// The only overload that can be called with two arguments, so the bonus overloads reach it without
// calling themselves.
void UIList_Slot_Skill::Init(Ptr<SkillRawData> pRawSkillData, ClickCallback pOnClick) {
  _rawSkill = std::move(pRawSkillData);
  _onClick = std::move(pOnClick);
  Release();
  SafeSetText(_coolTimeDesc, {});
  if (!_rawSkill) return;
  SetIcon(_rawSkill->iconData);
  SetName(_rawSkill->nameLocale);
  SetDesc(_rawSkill->descLocale, true);
}

void UIList_Slot_Skill::Init(const Ptr<LeaderSkillData>& pLeaderSkill, int, ClickCallback pOnClick) {
  Init(pLeaderSkill, std::move(pOnClick));
  if (!pLeaderSkill) return;
  // Each buff becomes one argument of the localised text, in the order of the skills: two buffs
  // fill two placeholders.
  const auto describe = [&](const auto&... buff) {
    return Localised(pLeaderSkill->descLocale, SizeOfBonus(eActorStatParam::Parse(buff.skillType), buff.skillValue)...);
  };
  SetDesc(std::apply(describe, pLeaderSkill->skills), false);
}

void UIList_Slot_Skill::Init(const Ptr<TranscedenceSkillData>& pTransSkillData, int nTrans, ClickCallback pOnClick) {
  Init(pTransSkillData, std::move(pOnClick));
  if (!pTransSkillData) return;
  // The per-awake part counts at least once. With a base of 10 and 2 per awake, nTrans 0 gives 12,
  // nTrans 3 gives 10 + 2 * 4 = 18, and anything below 0 also gives 12.
  const float value = pTransSkillData->skillValue + pTransSkillData->skillValuePerAwake * std::max(nTrans + 1, 1);
  SetDesc(Localised(pTransSkillData->descLocale, SizeOfBonus(pTransSkillData->skillType, value)), false);
}

// Keeps the description from the raw overload and swaps only the icon, asking for the default one
// when there is no sprite.
void UIList_Slot_Skill::Init(const Ptr<AffiliationData>& pAffiliationData, int, ClickCallback pOnClick) {
  Init(pAffiliationData, std::move(pOnClick));
  if (pAffiliationData) SetIcon(pAffiliationData->iconSprite, true);
}
