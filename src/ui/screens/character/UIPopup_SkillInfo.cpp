/*
 * Fills a character panel from the actor's record and its design data, then opens a small card for
 * the slot that is pressed. Init looks up the definition by charTid, writes the texts, gives each
 * slot its record and binds the click handlers. A handler reads back from the slot which kind of
 * record it holds and passes that, with the remembered actor, to the matching Init of the card. So
 * the slots are the only place where the panel keeps what it shows.
 */
#include "ui/screens/character/UIPopup_SkillInfo.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/skills/ChainSkillTableData.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;
using Qv::QvUIManager;
using SlotType = UIList_EntitySlot::eSlotType;

DEFINE_COMPONENT(UIPopup_SkillInfo)

namespace {

constexpr const char* kChainSkillName = "UI_Chain_Skill";

}  // namespace

void UIPopup_SkillInfo::Describe(Fields& f) {
  FIELDS(f, _char_NameDesc, _char_Desc, _char_TypeDesc, _char_TypeIcon, _skill_Chain, _skill_Trans, _affiliation,
         _skill_Normal);
  OPTIONAL_FIELDS(f, _skill_Leader);
  METHODS(f, OnOffInfoPanel, OnClickInfoTouchScreen);
}

// The actor is stored before any return, because ShowChainSkill and the click handlers read it
// later. With no actor or no definition the texts and slots are left as they were.
void UIPopup_SkillInfo::Init(Ptr<ServerData_Actor_Client> pActorData) {
  _actor = pActorData;
  if (!_actor) return;
  const Ptr<ActorTableData> definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, _actor->charTid);
  if (!definition) return;
  _char_NameDesc->SetText(Localised(definition->nameLocale));
  const auto pc = definition.As<ActorTableData_PC>();
  _char_Desc->SetText(pc ? Localised(pc->characterInfoTid) : std::string());

  const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid(_actor->charTid);
  // Without a design row the element is Max, which fails the IsValid test below and leaves the
  // type text empty.
  const eActorElementType::e element = row ? row->GetElementType(_actor->uniqueID) : eActorElementType::Max;
  ShowSprite(_char_TypeIcon, GameDefine::GetActorElementIcon(element));
  _char_TypeDesc->SetText(eActorElementType::IsValid(element) ? Localised(eActorElementType::GetLocalstring(element))
                                                              : "");

  SafeActive(_skill_Leader, false);
  ShowChainSkill(definition->chainSkill);
  if (row && row->transSkill) {
    _skill_Trans->SetData(row->transSkill);
    const TranscedenceSkillData& trans = *row->transSkill;
    // Transcendence 0 already counts as one step. With a skillValue of 10 and 2 per step,
    // transcendence 0 gives 10 + 2 * 1 = 12 and transcendence 3 gives 10 + 2 * 4 = 18. The text
    // below gets the magnitude, so -12 is written as 12.
    const float value = trans.skillValue + trans.skillValuePerAwake * std::max(_actor->trans + 1, 1);
    _skill_Trans->SetDesc(
        Localised(trans.descLocale, eActorStatParam::GetDescstring(trans.skillType, std::abs(value), false, false)),
        false);
  } else {
    _skill_Trans->SetData();
  }
  if (row && row->affiliation) {
    _affiliation->SetData(row->affiliation, row->defualtAffiliationType);
  } else {
    _affiliation->SetData();
  }

  // Counts the active skills placed so far, not the position in skillList. For a list of passive,
  // active, null, active, the two active skills take slots 0 and 1 and get those numbers as slot
  // index.
  int shown = 0;
  for (const Ptr<SkillTableData>& skill : definition->skillList) {
    if (!skill || skill->skillType != eSkillType::ACTIVE) continue;
    if (shown >= std::ssize(_skill_Normal)) break;
    const Ref<UIList_EntitySlot> slot = _skill_Normal[shown];
    slot->SetData(_actor, skill);
    slot->SetSlotIndex(shown++);
  }

  // Assigning replaces the previous handler, so a second Init does not make one press open two
  // cards.
  for (const Ref<UIList_EntitySlot>& slot : _skill_Normal)
    slot->onClicked = {this, &UIPopup_SkillInfo::OnClickSkillSlot};
  // The leader slot is an optional field, hence the null test.
  for (const Ref<UIList_EntitySlot>& slot : {_skill_Leader, _skill_Chain, _skill_Trans}) {
    if (slot) slot->onClicked = {this, &UIPopup_SkillInfo::OnClickSkillSlot};
  }
  _affiliation->onClicked = {this, &UIPopup_SkillInfo::OnClickAffiliationSlot};
}

// Reads _actor, so it may only run once Init has stored a non-null one.
void UIPopup_SkillInfo::ShowChainSkill(const Ptr<ChainSkillTableData>& pChain) {
  _skill_Chain->SetData(pChain);
  // The slot keeps the chain for the card; its look is the skill that the chain casts.
  const Ptr<SkillTableData> skill = pChain ? pChain->GetSkillData(_actor->pcActorData) : nullptr;
  if (!skill) return;
  _skill_Chain->SetIcon(SpriteOf(skill->iconData));
  // The built skill is a copy of the one that the chain replaces, with that one's name and words; the chain's own are
  // those of what it changes, which its card shows as well.
  const Ptr<SkillTableData>& own = pChain->OverrideSkillData();
  // The chain's own skill supplies name and words only when it has a name; otherwise both come
  // from the built skill, so they stay a matching pair.
  const Ptr<SkillTableData>& named = own && !own->nameTid.empty() ? own : skill;
  _skill_Chain->SetName(named->nameTid.empty() ? std::string(kChainSkillName) : named->nameTid);
  _skill_Chain->SetDesc(named->ParseDescriptionLocalstring(1, true), false);
}

// The card is opened first and filled by the overload that fits the slot's type. Each filled case
// returns at once; whatever reaches the end of the switch, such as a chain slot without a chain,
// closes the empty card again.
void UIPopup_SkillInfo::OnClickSkillSlot(Ref<UIList_EntitySlot> pSlot) {
  if (!pSlot) return;
  const auto card = QvUIManager::OpenPopup<UIPopup_SimpleInfo_Skill>();
  if (!card) return;
  switch (pSlot->SlotType()) {
    case SlotType::Skill: return card->Init(_actor, pSlot->CurSkill(), false);
    case SlotType::SkillLeader: return card->Init(_actor, pSlot->LeaderSkill());
    case SlotType::SkillChain:
      if (pSlot->ChainSkill()) return card->Init(_actor, pSlot->ChainSkill()->OverrideSkillData(), true);
      break;
    case SlotType::SkillTrans: return card->Init(_actor, pSlot->TransSkill());
    default: break;
  }
  card->DoCloseInstant();
}

void UIPopup_SkillInfo::OnClickAffiliationSlot(Ref<UIList_EntitySlot> pSlot) {
  // The same card class as for skills, opened under a name of its own.
  const auto card = QvUIManager::OpenPopup<UIPopup_SimpleInfo_Skill>("UIPopup_SimpleInfo_Affiliation");
  if (!card) return;
  if (pSlot && pSlot->SlotType() == SlotType::Affiliation) return card->Init(_actor, pSlot->Affiliation());
  card->DoCloseInstant();
}
