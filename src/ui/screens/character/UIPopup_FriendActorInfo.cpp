/*
 * Shows one character of a PvP squad and opens the detail sheets for it. Init stores the squad and
 * the character, fills the figure and the card, hooks the card's three skill callbacks and then
 * sets the rarity with its background. The click handlers read the stored pair only when a button
 * or a skill slot is pressed, so Init has to come before them. Some sheets take the squad as well,
 * which they get through Owner.
 */
#include "ui/screens/character/UIPopup_FriendActorInfo.h"

#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/BackgroundRarity.h"
#include "ui/screens/character/UIPopup_CharacterStatus.h"
#include "ui/screens/character/UIPopup_SimpleInfo_DNA.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Rune.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Training.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/status/GradeLooks.h"

DEFINE_COMPONENT(UIPopup_FriendActorInfo)

namespace {

/// This screen's place in each character's per-screen offsets.
constexpr size_t kScreenEntry = 7;

}  // namespace

void UIPopup_FriendActorInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _actorInfo, _actorCard, _btn_DNA, _btn_Rune, _btn_ShowStatus, m_rarityImgRoot);
  OPTIONAL_FIELDS(f, _btn_Training, m_backgroundRarity);
}

void UIPopup_FriendActorInfo::OnAwake() {
  _btn_DNA->onClick.Add(this, &UIPopup_FriendActorInfo::OnClickDNA);
  // The training button is an optional field, so it is hooked through the helper; the other three
  // are required fields and are used directly.
  Qv::UIUtils::SafeAddClickEvent(_btn_Training, {this, &UIPopup_FriendActorInfo::OnClickTraining});
  _btn_Rune->onClick.Add(this, &UIPopup_FriendActorInfo::OnClickRune);
  _btn_ShowStatus->onClick.Add(this, &UIPopup_FriendActorInfo::OnClickDetailStatus);
}

void UIPopup_FriendActorInfo::OnEnable() {
  Base::OnEnable();
  // m_rarity is 0 until Init has run, so an enabling before that skips the effect, while a later
  // one sets it again for the rarity already shown.
  if (m_rarity > 0 && m_backgroundRarity) m_backgroundRarity->SetBG_Effect(m_rarity);
}

// Hands the squad on as the interface that the sheets take, or null while no squad is set.
Ref<IUserDataConstruct> UIPopup_FriendActorInfo::Owner() const { return _userData ? _userData.Get() : nullptr; }

void UIPopup_FriendActorInfo::Init(Ptr<ServerData_PvPSquad> pSquad, Ptr<ServerData_Actor_Client> pActor) {
  _userData = std::move(pSquad);
  _actorData = std::move(pActor);
  // Both pointers are already replaced here, so a null character leaves the widgets as they were.
  if (!_actorData) return;
  const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_actorData->charTid, false);
  // Index 7 is the eighth entry, so a character's row needs at least eight in both lists. Without
  // a row the figure gets no offset and a scale of one.
  _actorInfo->Set(_actorData, Vector2::Zero(), row ? row->lobbySoloSpineAniOffset.at(kScreenEntry) : Vector2::Zero(),
                  row ? row->lobbySoloSpineAniOffsetScale.at(kScreenEntry) : Vector2::One());
  _actorCard->onClickLeaderSkill = {this, &UIPopup_FriendActorInfo::OnClickLeaderSkill};
  _actorCard->onClickTransSkill = {this, &UIPopup_FriendActorInfo::OnClickTransSkill};
  _actorCard->onClickChainSkill = {this, &UIPopup_FriendActorInfo::OnClickChainSkill};
  _actorCard->Init(_actorData, nullptr, false);
  SetCharacterRarity();
}

void UIPopup_FriendActorInfo::SetCharacterRarity() {
  m_rarity = _actorData->GetCharacterRarity();
  // The background changes along with the badge, so it stays as it was if the component is not
  // found; m_rarity is stored either way, for OnEnable to read.
  if (const auto rarity = m_rarityImgRoot->GetComponent<UIElement_CharacterRarity>()) {
    rarity->SettingWithoutSlot(m_rarity);
    ChangeBG(m_rarity);
  }
}

void UIPopup_FriendActorInfo::ChangeBG(int nRarity) {
  if (!m_backgroundRarity) return;
  m_backgroundRarity->SetBG(nRarity);
  m_backgroundRarity->SetBG_Effect(nRarity);
}

void UIPopup_FriendActorInfo::OnClickDetailStatus() {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_CharacterStatus>()) sheet->Set(_actorData, Owner());
}

void UIPopup_FriendActorInfo::OnClickDNA() {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_DNA>()) sheet->Init(_actorData);
}

void UIPopup_FriendActorInfo::OnClickTraining() {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Training>()) sheet->Init(Owner(), _actorData);
}

void UIPopup_FriendActorInfo::OnClickRune() {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Rune>()) sheet->Init(Owner(), _actorData);
}

// The slot's raw skill is cast to the leader type before it goes to the sheet; the handler below
// does the same with its own type.
void UIPopup_FriendActorInfo::OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Skill>())
    sheet->Init(_actorData, pSlot->RawSkill().As<LeaderSkillData>());
}

void UIPopup_FriendActorInfo::OnClickTransSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Skill>())
    sheet->Init(_actorData, pSlot->RawSkill().As<TranscedenceSkillData>());
}

// Unlike the two handlers above, this one passes the slot's current skill, without a cast and with
// the extra flag set.
void UIPopup_FriendActorInfo::OnClickChainSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Skill>())
    sheet->Init(_actorData, pSlot->CurSkill(), true);
}
