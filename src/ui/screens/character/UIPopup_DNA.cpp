/*
 * Shows a character's gene slots, describes the chosen one now and one level up, and sends the
 * request to raise it. Init picks the starting slot and draws the picture; slot clicks, data
 * events and replies then come back to Refresh, which works everything out again from _actorState
 * and _slotIndex. Other popups opened from here get the same pair, so _slotIndex must be set
 * before they open. m_isRequestProc keeps the upgrade button off between a request and its reply.
 */
#include "ui/screens/character/UIPopup_DNA.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/BackgroundRarity.h"
#include "ui/screens/character/MaterialSlots.h"
#include "ui/screens/character/UIPopup_DNAInvestExtra.h"
#include "ui/screens/character/UIPopup_DNAList.h"
#include "ui/screens/character/UIPopup_DNATransition.h"
#include "ui/screens/character/UIPopup_LevelupEffect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/status/Genes.h"

using namespace Drawing;
using Qv::QvUIManager;

DEFINE_COMPONENT(UIPopup_DNA)

namespace {

/// The entry of the definition's offset arrays that this screen uses.
constexpr int kIllustrationEntry = 3;
constexpr float kFrontShade = 0.33f;
constexpr float kBackdropAlpha = 0.35f;

}  // namespace

void DNAPopupElement::Describe(Fields& f) {
  FIELDS(f, button);
  OPTIONAL_FIELDS(f, images, levelDesc, checkMark);
}

void UIPopup_DNA::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _actorInfo, _dnaToggles, _btn_dnaList, _btn_Transition, _btn_Accept, m_descPanel, m_matPanel,
         m_uielementNone, _curr_LevelDesc, _curr_DNADesc, _next_LevelDesc, _next_DNADesc, _matRoot, _matInstance,
         _moneyViewer);
  OPTIONAL_FIELDS(f, m_backgroundRarity, m_panel_Illust, m_characterFront);
  METHODS(f, OnClickDNAList, OnClickTransition, OnClickInvestExtra, OnClickDNASlot, OnClickAccept);
}

void UIPopup_DNA::OnAwake() {
  _btn_dnaList->onClick.Add(this, &UIPopup_DNA::OnClickDNAList);
  _btn_Transition->onClick.Add(this, &UIPopup_DNA::OnClickTransition);
  for (int j = 0; j < std::ssize(_dnaToggles); ++j) {
    // The index is captured by value, so each button keeps its own slot after the loop has moved
    // on.
    _dnaToggles[j].button->onClick.Add(this, [this, j] { OnClickDNASlot(j); });
  }
  _btn_Accept->onClick.Add(this, &UIPopup_DNA::OnClickAccept);
  // The pool needs its template and root before Refresh or ShowNoUpgrade changes its count.
  _matObjectPool.Init(_matInstance, _matRoot);
}

void UIPopup_DNA::OnOpen() {
  // Slot 0 is the fallback; Init moves on to the first slot that holds a gene.
  _slotIndex = 0;
  m_isRequestProc = false;
  FullUserData::onInvenStateUpdated.Add(this, &UIPopup_DNA::Refresh);
  // The inventory's event comes while a reply is still being merged, before the snapshot that the upgrade's check
  // reads has been rebuilt: a gene just injected would find its slot still empty there, and leave Upgrade grey.
  if (const auto me = UserDataManager::MyUserData()) me->onUserDataRefreshed.Add(this, &UIPopup_DNA::Refresh);
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST);
}

// Undoes OnOpen in full. The pushed money viewer has to be popped once for each push, or the
// headline would keep it after this screen has gone.
void UIPopup_DNA::OnClose() {
  FullUserData::onInvenStateUpdated.Remove(this, &UIPopup_DNA::Refresh);
  if (const auto me = UserDataManager::MyUserData()) me->onUserDataRefreshed.Remove(this, &UIPopup_DNA::Refresh);
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
}

void UIPopup_DNA::Init(Ptr<ServerData_Actor_Client> pActorState) {
  _actorState = std::move(pActorState);
  if (!_actorState) return;
  // The first filled slot wins: with slot 0 empty and 1 and 2 filled, the screen starts on 1. With
  // none filled, _slotIndex keeps its value.
  for (int slot = 0; slot < ServerData_Actor::kDnaSlots; ++slot) {
    if (!Genes::Holds(*_actorState, slot)) continue;
    _slotIndex = slot;
    break;
  }
  if (const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_actorState->charTid)) {
    SetActorTableData(definition);
  }
  Refresh();
  // The rarity's backdrop is drawn on the picture's own panel, faint.
  const int rarity = _actorState->GetCharacterRarity();
  if (m_backgroundRarity) {
    if (m_panel_Illust) {
      m_panel_Illust->SetSprite(m_backgroundRarity->GetBG(rarity));
      Color tint = GameDefine::GetGradeColor(rarity);
      // Only alpha is replaced, so the backdrop keeps the grade's hue at 35 percent opacity.
      tint.a = kBackdropAlpha;
      m_panel_Illust->SetColor(tint);
    }
    m_backgroundRarity->BackgroundOFF();
  }
  TutorialManager::AddCondition(eTutorialCondition::Enter_DNA_Done, TutorialManager::eTutorialConditionCategory::Lobby);
}

// Also needs _actorState, so a call before Init has stored the actor does nothing.
void UIPopup_DNA::SetActorTableData(const Ptr<ActorTableData_PC>& pTableData) {
  if (!pTableData || !_actorState) return;
  _actorInfo->Set(_actorState, {}, pTableData->lobbySoloSpineAniOffset.at(kIllustrationEntry),
                  pTableData->lobbySoloSpineAniOffsetScale.at(kIllustrationEntry));
}

// Multiplies the colour channels by 0.33 and sets alpha to 1, giving a dark but opaque version of
// the grade colour.
void UIPopup_DNA::SetCharacterFront() {
  if (!m_characterFront || !_actorState) return;
  Color shade = GameDefine::GetGradeColor(_actorState->GetCharacterRarity());
  shade.r *= kFrontShade;
  shade.g *= kFrontShade;
  shade.b *= kFrontShade;
  shade.a = 1;
  m_characterFront->SetColor(shade);
}

// Serves two cases in Refresh: an empty slot, and a gene whose level has no cost row. It clears
// what an earlier slot may have left in the next-level texts, materials and price, and disables
// the button.
void UIPopup_DNA::ShowNoUpgrade() {
  SafeSetText(_next_LevelDesc, "");
  SafeSetText(_next_DNADesc, "");
  _matObjectPool.ChangeObjectCount(0);
  _moneyViewer->SetMoney(eMoneyType::DEFAULT, 0, true);
  _btn_Accept->SetInteractable(false);
}

void UIPopup_DNA::Refresh() {
  if (!_actorState) return;
  for (int j = 0; j < std::ssize(_dnaToggles); ++j) {
    const DNAPopupElement& toggle = _dnaToggles[j];
    SafeActive(toggle.checkMark, j == _slotIndex);
    const Ptr<ServerData_DNA> slot = Genes::SlotOf(*_actorState, j);
    const bool holds = Genes::Holds(slot);
    // The gene can be null even for a filled slot, if the table doesn't know its id; the images
    // are then shown with the sprite they already had.
    const Ptr<DNATableData> gene = holds ? GameTable_DNA::Instance()->GetDNA(slot->tId) : nullptr;
    for (const Ref<Image>& image : toggle.images) {
      SafeActive(image, holds);
      if (holds && gene) SafeSetImage(image, SpriteOf(gene->icon));
    }
    // The level is read only when the slot is filled, because slot itself may be null otherwise.
    SafeSetText(toggle.levelDesc, holds ? Localised("Cmn_Char_Equip_Lv", slot->level) : std::string());
  }

  const Ptr<ServerData_DNA> chosen = Genes::SlotOf(*_actorState, _slotIndex);
  const bool holds = Genes::Holds(chosen);
  SafeActive(m_descPanel, holds);
  SafeActive(m_matPanel, holds);
  SafeActive(m_uielementNone, !holds);
  // Enabled before the early return, as an empty slot can also be the target of a transition.
  _btn_Transition->SetInteractable(true);
  if (!holds) return ShowNoUpgrade();

  // The slot number doubles as the gene category, so the order of slots and the enum's values must
  // stay in step.
  const auto category = static_cast<eDNACategory::e>(_slotIndex);
  const Ptr<DNATableData> gene = GameTable_DNA::Instance()->GetDNA(chosen->tId);
  const uint8_t level = chosen->level;
  _curr_LevelDesc->SetText(Localised("Cmn_Char_Equip_Lv", level));
  _curr_DNADesc->SetText(gene ? gene->GetDescLocalstring(level, category) : std::string());

  // Cost rows are keyed by the present level: at level 3, row 3 holds the price of reaching 4. No
  // row means there is no further level to offer, though the current description stays.
  const Ptr<DNAUpgradeCostData> cost = GameTable_DNA::Instance()->GetDNACostData(level);
  if (!cost) return ShowNoUpgrade();
  // Adding 1 promotes the uint8_t to int, so the sum can't wrap round to 0.
  _next_LevelDesc->SetText(Localised("Cmn_Char_Equip_Lv", level + 1));
  _next_DNADesc->SetText(gene ? gene->GetDescLocalstring(level + 1, category) : std::string());
  MaterialSlots::Show(_matObjectPool, cost->reqMaterials, _actorState->charTid);
  _moneyViewer->SetMoney(cost->costType, cost->costValue, true);

  // This request is built only to ask whether the upgrade would be allowed, against the last user
  // data; the real one goes out through RequestCharDNAUpgrade.
  const auto request = New<ServerRequest_DNAUpgrade>(UserDataManager::MyUserData()->LastUserData());
  request->actorUniqueID = _actorState->uniqueID;
  request->slotIndex = _slotIndex;
  // The flag is tested here too, because a data event can call Refresh while a reply is pending
  // and would otherwise enable the button again.
  _btn_Accept->SetInteractable(!m_isRequestProc && request->CheckAvailability() == eServerResult::OK_Success);
}

void UIPopup_DNA::OnClickDNASlot(int nSlot) {
  // A slot without a record can't be chosen at all, whereas one with a record but no gene can.
  if (!_actorState || !Genes::SlotOf(*_actorState, nSlot)) return;
  _slotIndex = nSlot;
  Refresh();
  // An empty slot leads straight to the transition popup. This comes after _slotIndex is set,
  // since OnClickTransition passes that on.
  if (!Genes::Holds(*_actorState, nSlot)) OnClickTransition();
}

void UIPopup_DNA::OnClickAccept() {
  if (m_isRequestProc || !_actorState) return;
  m_isRequestProc = true;
  _btn_Accept->SetInteractable(false);
  UserDataManager::MyUserData()->RequestCharDNAUpgrade(_actorState, _slotIndex, {this, &UIPopup_DNA::OnUpgraded});
}

void UIPopup_DNA::OnUpgraded(eServerResult::e eResult) {
  // Must be cleared before the Refresh below, or the button would stay disabled. That Refresh runs
  // after a failure too, so the player can try again.
  m_isRequestProc = false;
  if (eResult == eServerResult::OK_Success) {
    // The level is read again after the reply, for the banner to show the new one; a missing slot
    // gives 0.
    const Ptr<ServerData_DNA> slot = Genes::SlotOf(*_actorState, _slotIndex);
    if (const auto banner = QvUIManager::OpenPopup<UIPopup_LevelupEffect>()) banner->Init(slot ? slot->level : 0);
  }
  Refresh();
}

void UIPopup_DNA::OnClickDNAList() {
  if (const auto list = QvUIManager::OpenPopup<UIPopup_DNAList>()) list->Init(_actorState, _slotIndex);
}

void UIPopup_DNA::OnClickTransition() {
  if (const auto transition = QvUIManager::OpenPopup<UIPopup_DNATransition>()) {
    // Hands over Refresh, so a finished transition redraws this screen.
    transition->Init(_actorState, _slotIndex, {this, &UIPopup_DNA::Refresh});
  }
  TutorialManager::AddCondition(eTutorialCondition::Enter_DNA_Transition,
                                TutorialManager::eTutorialConditionCategory::Lobby);
}

// Passes no callback; this screen learns of the change through the events joined in OnOpen.
void UIPopup_DNA::OnClickInvestExtra() {
  if (const auto invest = QvUIManager::OpenPopup<UIPopup_DNAInvestExtra>()) invest->Init(_actorState, _slotIndex);
}
