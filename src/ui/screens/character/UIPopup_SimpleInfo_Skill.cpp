/*
 * Fills one skill slot on a small card from whichever kind of record the opener hands over. Each
 * Init overload first hides the optional unlock text, then passes the record to the slot, with the
 * character's grade or transcendence where that kind needs it. A missing character falls back to a
 * fixed value, so the card can show a skill that belongs to nobody.
 */
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"

#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/records/ActorRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_SimpleInfo_Skill)

namespace {

constexpr const char* kChainSkillName = "UI_Chain_Skill";

}  // namespace

void UIPopup_SimpleInfo_Skill::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _skillSlot);
  OPTIONAL_FIELDS(f, _text_unlockInfoForTransSkill);
}

void UIPopup_SimpleInfo_Skill::Init(Ptr<ServerData_Actor> pActor, Ptr<SkillTableData> pSkill, bool bisChainSkill) {
  SafeActive(_text_unlockInfoForTransSkill, false);
  // A chain skill passes -1 where an ordinary one passes 0; the level-up popup passes 1 in the
  // same place for its next-level slot.
  _skillSlot->Init(pActor, pSkill, {}, bisChainSkill ? -1 : 0);
  // The design row is shared by every screen, so the fallback name is only written on this card.
  if (bisChainSkill && pSkill && pSkill->nameTid.empty()) _skillSlot->SetName(kChainSkillName);
}

void UIPopup_SimpleInfo_Skill::Init(Ptr<ServerData_Actor> pActor, Ptr<LeaderSkillData> pLeaderSkill) {
  SafeActive(_text_unlockInfoForTransSkill, false);
  // Without a character the leader skill is shown at grade 1.
  _skillSlot->Init(pLeaderSkill, pActor ? pActor->grade : 1, {});
}

void UIPopup_SimpleInfo_Skill::Init(Ptr<ServerData_Actor> pActor, Ptr<TranscedenceSkillData> pTransSkill) {
  SafeActive(_text_unlockInfoForTransSkill, false);
  // Without a character the skill is shown at transcendence 0.
  _skillSlot->Init(pTransSkill, pActor ? pActor->trans : 0, {});
}

void UIPopup_SimpleInfo_Skill::Init(Ptr<ServerData_Actor> pActor, Ptr<AffiliationData> pAffiliation) {
  SafeActive(_text_unlockInfoForTransSkill, false);
  _skillSlot->Init(pAffiliation, pActor ? pActor->trans : 0, {});
}

void UIPopup_SimpleInfo_Skill::Init(Ptr<ServerData_Actor> pActor, Ptr<SkillRawData> pBonus) {
  SafeActive(_text_unlockInfoForTransSkill, false);
  _skillSlot->Init(pBonus, {});
}
