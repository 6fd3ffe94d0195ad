/*
 * Runs the three tabs of the inventory: equipment, stacks and runes. Each tab connects its list
 * and buttons once in OnWake, and its Refresh redraws the list. The stack and rune tabs redraw
 * when enabled and follow inventory updates until they are disabled; the equipment tab has no such
 * hooks and relies on its Refresh being called. Sale and decomposition share one way of opening a
 * screen, told apart by a flag, and the rune tab serves symbols and glyphs through _isSymbol.
 */
#include "ui/widgets/character/UIFeature_ItemList.h"

#include "framework/presentation/popup/QvUIManager.h"

#include "battle/world/GameManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "startup/OptionState.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_RuneCombine.h"
#include "ui/screens/character/UIPopup_RuneCreate.h"
#include "ui/screens/character/UIPopup_Sell.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/ItemLists.h"

DEFINE_COMPONENT(UIFeature_ItemList_Equip)
DEFINE_COMPONENT(UIFeature_ItemList_Material)
DEFINE_COMPONENT(UIFeature_ItemList_Rune)

using namespace Drawing;
using Qv::Utils::OpenScreen;

namespace {

// The type picks the popup's class and the name its template, so one class can serve several
// layouts. True opens it for selling, false for decomposition. If the popup does not open, nothing
// happens.
template <class Popup>
void OpenInMode(std::string_view szTemplate, bool bSell) {
  if (const Ref<Popup> popup = OpenScreen<Popup>(szTemplate)) popup->Init(bSell);
}

void TellLocked() {
  if (const auto notice = OpenScreen<UIPopup_Notice>()) notice->Set("UI_Text_Unlock_Contents");
}

}  // namespace

// Equipment

void UIFeature_ItemList_Equip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _equipList, _btn_Sell);
}

void UIFeature_ItemList_Equip::OnWake() {
  _btn_Sell->onClick.Add(this, &UIFeature_ItemList_Equip::OnClickSell);
  _equipList->Init(Callback<Ptr<ServerData_Item_Equip>>(
      [](Ptr<ServerData_Item_Equip> equip) { GameManager::OnShowCommonInfo(equip); }));
}

void UIFeature_ItemList_Equip::OnStart() {
  // Worn pieces are framed once, as the tab opens; the list's own focus takes over at its next redraw.
  for (const Ref<UIList_Slot_ItemEquip>& slot : _equipList->ActivatedSlotList()) {
    const auto piece = UIElement_EquipList::GetSlotData(slot);
    // A slot without a piece, or with one that nobody wears, loses its frame here.
    slot->SetFocus(piece && piece->ownerUniqueID != kNoID, false);
  }
}

void UIFeature_ItemList_Equip::Refresh() { _equipList->Refresh(); }

void UIFeature_ItemList_Equip::OnClickSell() { OpenInMode<UIPopup_Sell_ItemEquip>("UIPopup_Sell_ItemEquip", true); }

// Stacks

void UIFeature_ItemList_Material::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemList, _btn_Sell);
}

void UIFeature_ItemList_Material::OnWake() {
  _btn_Sell->onClick.Add(this, &UIFeature_ItemList_Material::OnClickSell);
  _itemList->Init(
      Callback<Ptr<ServerData_Item>>([](Ptr<ServerData_Item> item) { GameManager::OnShowCommonInfoSelectUse(item); }));
}

void UIFeature_ItemList_Material::OnEnable() {
  // Changes made while the tab was disabled went unheard, so it redraws before it starts to
  // listen.
  Refresh();
  FullUserData::onInvenStateUpdated.Add(this, &UIFeature_ItemList_Material::Refresh);
}

void UIFeature_ItemList_Material::OnDisable() {
  FullUserData::onInvenStateUpdated.Remove(this, &UIFeature_ItemList_Material::Refresh);
}

void UIFeature_ItemList_Material::Refresh() { _itemList->Refresh(); }

void UIFeature_ItemList_Material::OnClickSell() {
  OpenInMode<UIPopup_Sell_CharacterPiece>("UIPopup_Sell_CharacterPiece", true);
}

// Runes

void UIFeature_ItemList_Rune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeList, _btn_Sell);
  OPTIONAL_FIELDS(f, _isSymbol, _btn_Create, _btn_CreateLocked, _btn_Composite, _btn_Decompose, _btn_DecomposeLocked);
}

void UIFeature_ItemList_Rune::OnWake() {
  using Me = UIFeature_ItemList_Rune;
  // Buttons declared optional may be absent from a layout and are checked first; _btn_Sell is a
  // required field and is used directly.
  if (_btn_Create) _btn_Create->onClick.Add(this, &Me::OnClickCreate);
  if (_btn_CreateLocked) _btn_CreateLocked->onClick.Add(this, &Me::OnClickCreateLocked);
  if (_btn_Decompose) _btn_Decompose->onClick.Add(this, &Me::OnClickDecomp);
  if (_btn_DecomposeLocked) _btn_DecomposeLocked->onClick.Add(this, &Me::OnClickDecompLocked);
  _btn_Sell->onClick.Add(this, &Me::OnClickSell);
  if (_btn_Composite) _btn_Composite->onClick.Add(this, &Me::OnClickComp);
  _runeList->Init(
      Callback<Ptr<ServerData_Item_Rune>>([](Ptr<ServerData_Item_Rune> rune) { GameManager::OnShowCommonInfo(rune); }));
}

void UIFeature_ItemList_Rune::OnEnable() {
  Refresh();
  OptionState::onEquipSortChanged.Add(this, &UIFeature_ItemList_Rune::Refresh);
  FullUserData::onInvenStateUpdated.Add(this, &UIFeature_ItemList_Rune::Refresh);
}

void UIFeature_ItemList_Rune::OnDisable() {
  // Both subscriptions from OnEnable have to be undone here. One left behind would keep redrawing
  // a disabled tab, and would be added a second time at the next enable.
  OptionState::onEquipSortChanged.Remove(this, &UIFeature_ItemList_Rune::Refresh);
  FullUserData::onInvenStateUpdated.Remove(this, &UIFeature_ItemList_Rune::Refresh);
}

void UIFeature_ItemList_Rune::Refresh() {
  // Taken by reference, because the flags must land in the list's own state before its Refresh
  // reads them.
  auto& shows = _runeList->ShowState();
  // The symbol tab lists character runes and leaves out armour and weapon runes; the glyph tab
  // does the opposite.
  shows.showActorRune = _isSymbol ? eListShow::Show : eListShow::Ignore;
  shows.showArmorRune = shows.showWeaponRune = _isSymbol ? eListShow::Ignore : eListShow::Show;
  _runeList->Refresh();
  const bool craftOpen = GameTable_EnvVars::GetVarBool(eGameEnvVar::GAME_SYMBOL_CRAFT_UNLOCK);
  const bool decompOpen = GameTable_EnvVars::GetVarBool(eGameEnvVar::GAME_SYMBOL_DECOM_UNLOCK);
  SafeActive(_btn_CreateLocked, !craftOpen);
  SafeActive(_btn_DecomposeLocked, !craftOpen && !decompOpen);
}

void UIFeature_ItemList_Rune::OnClickCreate() {
  if (const auto popup = OpenScreen<UIPopup_RuneCreate>()) {
    // The popup gets this tab's Refresh, so the list can be redrawn once something has been made.
    popup->Init(_isSymbol, {this, &UIFeature_ItemList_Rune::Refresh});
  }
}

void UIFeature_ItemList_Rune::OnClickComp() {
  // This opens the symbol screen whatever _isSymbol says, whereas creation and sale follow it.
  if (const auto popup = OpenScreen<UIPopup_RuneCombine_Symbol>()) {
    popup->Init(nullptr, {this, &UIFeature_ItemList_Rune::Refresh});
  }
}

void UIFeature_ItemList_Rune::OpenSale(bool bSell) {
  // The kind of rune picks the template and bSell picks the mode, so the two buttons reach four
  // combinations through this one call.
  OpenInMode<UIPopup_Sell_ItemRune>(_isSymbol ? "UIPopup_Sell_ItemRune_Symbol" : "UIPopup_Sell_ItemRune_Emblem", bSell);
}

void UIFeature_ItemList_Rune::OnClickDecomp() { OpenSale(false); }

void UIFeature_ItemList_Rune::OnClickSell() { OpenSale(true); }

// The locked covers are buttons of their own: a tap on one explains the lock in a notice and does
// not open the screen.
void UIFeature_ItemList_Rune::OnClickCreateLocked() { TellLocked(); }

void UIFeature_ItemList_Rune::OnClickDecompLocked() { TellLocked(); }
