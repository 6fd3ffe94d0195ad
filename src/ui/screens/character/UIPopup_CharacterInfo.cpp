/*
 * Runs the detail screen of one owned character and opens the screens for its skills, stats, genes
 * and limit break. Init is the single entry for showing a character: the arrows find a neighbour
 * with StepTarget and pass it through Init again. While the screen is open, the card follows the
 * player's character and inventory events, subscribed in OnOpen and removed in OnClose. Returning
 * to the screen re-enables it, which reports tutorial progress and sets the rarity effect again.
 */
#include "ui/screens/character/UIPopup_CharacterInfo.h"

#include "battle/actors/ActorData.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/BackgroundRarity.h"
#include "ui/screens/character/UIPopup_CharacterLevelupRenewal.h"
#include "ui/screens/character/UIPopup_CharacterStatus.h"
#include "ui/screens/character/UIPopup_DNA.h"
#include "ui/screens/character/UIPopup_Limit.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/status/GradeLooks.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

DEFINE_COMPONENT(UIPopup_CharacterInfo)

namespace {

// Index into the table's offset and scale lists for this screen's placement of the illustration;
// both lists must reach this far.
constexpr int kIllustrationEntry = 7;

// Decides whether the arrows may stop at a character: one without a row in the list, or one that
// exists only to provide experience, is skipped.
bool Steppable(const Ptr<ServerData_Actor_Client>& actor) {
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(actor->charTid);
  return row && !row->exclusiveOnlyExpProvide;
}

}  // namespace

void UIPopup_CharacterInfo::Describe(Fields& f) {
  Base::Describe(f);
  // The book's page builds on this screen without a card or an illustration of its own.
  OPTIONAL_FIELDS(f, _actorInfo, _actorCard, _btn_DNA, _btn_DNA_Disable, _btn_ShowStatus, _btn_Left, _btn_Right,
                  _btn_Limit, _btn_Limit_Disable, m_rarityImgRoot, m_backgroundRarity, m_characterFront);
  METHODS(f, OnClickShowStatus, OnClickLimit);
}

void UIPopup_CharacterInfo::OnAwake() {
  SafeAddClickEvent(_btn_ShowStatus, {this, &UIPopup_CharacterInfo::OnClickShowStatus});
  // Both arrows share one handler; the sign gives the direction.
  SafeAddClickEvent(_btn_Left, {this, [this] { OnClickStep(-1); }});
  SafeAddClickEvent(_btn_Right, {this, [this] { OnClickStep(1); }});
  SafeAddClickEvent(_btn_DNA, {this, &UIPopup_CharacterInfo::OnClickDNA});
  SafeAddClickEvent(_btn_DNA_Disable, {this, &UIPopup_CharacterInfo::OnClickDNADisabled});
  SafeAddClickEvent(_btn_Limit, {this, &UIPopup_CharacterInfo::OnClickLimit});
  // Locked until the account has grown; the button itself says nothing.
  SafeAddClickEvent(_btn_Limit_Disable, {this, [] {}});
}

void UIPopup_CharacterInfo::OnOpen() {
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST);
  // Reinforcing, training and breaking limits call nobody back, so the card follows the state itself.
  FullUserData::onActorListUpdated.Add(this, &UIPopup_CharacterInfo::RefreshCard);
  // Both subscriptions are matched by the removals in OnClose. Without those, a closed screen
  // would go on redrawing its card.
  FullUserData::onInvenStateUpdated.Add(this, &UIPopup_CharacterInfo::RefreshCard);
  // Reported only while both lessons are still pending; once either is finished, opening the
  // screen says nothing.
  if (IsTutorialPending(eTutorialSequence::Character_LevelUp) &&
      IsTutorialPending(eTutorialSequence::Character_Equipment)) {
    ReportToTutorial({eTutorialCondition::Enter_Character_Detail_Done});
  }
}

void UIPopup_CharacterInfo::OnClose() {
  FullUserData::onActorListUpdated.Remove(this, &UIPopup_CharacterInfo::RefreshCard);
  FullUserData::onInvenStateUpdated.Remove(this, &UIPopup_CharacterInfo::RefreshCard);
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
}

void UIPopup_CharacterInfo::RefreshCard() {
  // The events may fire before Init has supplied a character, hence the second test.
  if (_actorCard && _actorData) _actorCard->Refresh();
}

void UIPopup_CharacterInfo::OnEnable() {
  Base::OnEnable();
  ReportTutorialOnReturn();
  // The rarity is zero until Init has run, so the first enabling leaves the effect alone.
  if (m_rarity > 0 && m_backgroundRarity) m_backgroundRarity->SetBG_Effect(m_rarity);
}

void UIPopup_CharacterInfo::OnDestroy() {
  m_characterFront = nullptr;
  Base::OnDestroy();
}

// Most tests pair a finished lesson with a later one still pending, and so find out where the
// player stands. All four states are read before the first report, so a report that moves a lesson
// on does not change the tests that follow in the same call. With equipment done and reinforcing
// pending, for example, only the first report that tests for it can go out, provided the level-up
// lesson is pending too.
void UIPopup_CharacterInfo::ReportTutorialOnReturn() {
  using Sequence = eTutorialSequence;
  const bool equipmentDone = !IsTutorialPending(Sequence::Character_Equipment);
  const bool reinforceDone = !IsTutorialPending(Sequence::Character_EquipmentReinforce);
  const bool levelUpDone = !IsTutorialPending(Sequence::Character_LevelUp);
  const bool tutorialEnded = !IsTutorialPending(Sequence::Basic_Tutorial_End);
  if (equipmentDone && !reinforceDone) ReportToTutorial({eTutorialCondition::Exit_Character_Equipment_Done});
  if (reinforceDone && !levelUpDone) ReportToTutorial({eTutorialCondition::Exit_Character_EquipReinForce_Done});
  if (levelUpDone && !tutorialEnded) {
    // The level-up screen may still be open from the lesson just finished; it is closed before the
    // report goes out.
    if (const auto levelUp = QvUIManager::GetUIPopup<UIPopup_CharacterLevelupRenewal>()) levelUp->ClosePopup();
    ReportToTutorial({eTutorialCondition::Select_Character_LevelUp_Button_Done});
  }
  // The same stage as the second report, but this one waits until the equipment popup is gone.
  if (reinforceDone && !levelUpDone && !QvUIManager::IsOpened("UIPopup_ItemInfoEquip")) {
    ReportToTutorial({eTutorialCondition::Close_Equip_Popup_Done});
  }
}

// Also serves to switch to another character while the screen is open. The card is handed its
// skill callbacks before its own Init, and the character before the pointer is moved into the
// field below. A null character still reaches the card and is stored, but the rest of the screen
// is left as it was.
void UIPopup_CharacterInfo::Init(Ptr<ServerData_Actor_Client> pActor, bool bOtherOpen) {
  if (_actorCard) {
    _actorCard->onClickLeaderSkill = {this, &UIPopup_CharacterInfo::OnClickLeaderSkill};
    _actorCard->onClickTransSkill = {this, &UIPopup_CharacterInfo::OnClickTransSkill};
    _actorCard->onClickChainSkill = {this, &UIPopup_CharacterInfo::OnClickChainSkill};
    _actorCard->Init(pActor, {this, &UIPopup_CharacterInfo::ClosePopup}, bOtherOpen);
  }
  _actorData = std::move(pActor);
  if (!_actorData) return;
  // Brings the character's derived data up to date before the illustration and rarity are drawn
  // from it.
  _actorData->RefreshAllData();
  if (_actorInfo) _actorInfo->Set(_actorData, {}, {}, {1, 1});

  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_actorData->charTid);
  SetActorTableData(definition);

  // Kept in a field because OnEnable needs it to set the effect again.
  m_rarity = _actorData->GetCharacterRarity();
  const auto rarityLook = m_rarityImgRoot ? m_rarityImgRoot->GetComponent<UIElement_CharacterRarity>() : nullptr;
  // The background is coloured only when the rarity view is found, so a layout without that view
  // leaves both untouched.
  if (rarityLook) {
    rarityLook->SettingWithoutSlot(m_rarity);
    if (m_backgroundRarity) {
      m_backgroundRarity->SetBG(m_rarity);
      m_backgroundRarity->SetBG_Effect(m_rarity);
    }
  }
}

void UIPopup_CharacterInfo::SetActorTableData(const Ptr<ActorTableData_PC>& pTableData) {
  if (!pTableData || !_actorInfo) return;
  _actorInfo->Refresh_Illust(pTableData, {}, pTableData->lobbySoloSpineAniOffset.at(kIllustrationEntry),
                             pTableData->lobbySoloSpineAniOffsetScale.at(kIllustrationEntry));
}

// Skills

void UIPopup_CharacterInfo::OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (const auto info = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Skill>()) {
    // The slot holds its skill in a general form; the cast to the leader type, or to the
    // transcendence type in the next handler, matches the kind of slot that was tapped.
    info->Init(_actorData, pSlot->RawSkill().As<LeaderSkillData>());
  }
}

void UIPopup_CharacterInfo::OnClickTransSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (const auto info = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Skill>()) {
    info->Init(_actorData, pSlot->RawSkill().As<TranscedenceSkillData>());
  }
}

void UIPopup_CharacterInfo::OnClickChainSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (const auto info = Qv::Utils::OpenScreen<UIPopup_SimpleInfo_Skill>())
    info->Init(_actorData, pSlot->CurSkill(), true);
}

// Doors

void UIPopup_CharacterInfo::OnClickShowStatus() {
  if (!_actorData) return;
  if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_CharacterStatus>()) {
    sheet->Set(_actorData, UserDataManager::MyUserData().Get());
  }
}

// Walks from the shown character through the sorted collection, wrapping at both ends. With 5
// characters, one step back from index 0 gives -1, then 4; one step on from 4 gives 5, then 0. A
// character not found in the list counts as standing at index 0. The result is also null when
// nobody qualifies, and it is the shown character itself when only that one does.
Ptr<ServerData_Actor_Client> UIPopup_CharacterInfo::StepTarget(int nStep) const {
  std::vector<Ptr<ServerData_Actor_Client>> ordered = UserDataManager::MyUserData()->CharacterList();
  // Sorts a local copy, so the player's own list keeps its order.
  OptionManager::State()->SortItemByOption(ordered);
  const int count = static_cast<int>(ordered.size());
  if (count == 0) return nullptr;
  const auto shown = std::ranges::find_if(ordered, [&](const auto& actor) { return actor->Equals(_actorData); });
  int index = shown == ordered.end() ? 0 : static_cast<int>(shown - ordered.begin());
  // Every character is looked at once at most, so a collection of nothing but experience gives up.
  for (int tries = 0; tries < count; ++tries) {
    index += nStep;
    // Adding the count once is enough as long as a step back is no longer than the collection; the
    // arrows move by one.
    if (index < 0) index += count;
    index %= count;
    if (Steppable(ordered[index])) return ordered[index];
  }
  return nullptr;
}

void UIPopup_CharacterInfo::OnClickStep(int nStep) {
  // With no target the screen stays as it is. Init is virtual, so a derived screen's own version
  // runs here.
  if (const auto next = StepTarget(nStep)) Init(next, false);
}

void UIPopup_CharacterInfo::OnClickDNA() {
  if (!_actorData) return;
  if (const auto genes = Qv::Utils::OpenScreen<UIPopup_DNA>()) genes->Init(_actorData);
}

void UIPopup_CharacterInfo::OnClickDNADisabled() {
  ShowDisableContentMessage("GameErr_Unopened_DNA", GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA));
}

void UIPopup_CharacterInfo::ShowDisableContentMessage(const std::string& szMessage, int nReqLevel) {
  // A negative level means that the text is shown exactly as passed in; from zero up it is treated
  // as a key and the level is filled into the localised text.
  const std::string text = nReqLevel >= 0 ? Localised(szMessage, nReqLevel) : szMessage;
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(text);
}

void UIPopup_CharacterInfo::OnClickLimit() {
  if (!_actorData) return;
  // The lesson hears of the tap before the limit screen opens, and whether or not it does open.
  ReportToTutorial({eTutorialCondition::Enter_Character_Limit});
  if (const auto limit = Qv::Utils::OpenScreen<UIPopup_Limit>()) limit->Init(_actorData);
}

// Tints the front image with the grade's colour at about a third of its brightness, fully opaque:
// a channel of 0.9 becomes 0.297.
void UIPopup_CharacterInfo::SetCharFrontColor(int nRarity) {
  constexpr float kShade = 0.33f;
  const Color grade = GameDefine::GetGradeColor(nRarity);
  SafeSetColor(m_characterFront, Color(grade.r * kShade, grade.g * kShade, grade.b * kShade, 1));
}
