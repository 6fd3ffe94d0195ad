/*
 * Lets the player choose owned things of one kind and confirm their sale or decomposition. The
 * base class holds the mode, the buttons and the count text; each kind adds its list, its total
 * and its confirm step. Init fixes the mode and empties the selection, then Refresh calls the
 * kind's OnRefresh, which redraws the list from the selection and adds up the money. Selling opens
 * the confirmation popup with the selected records, and OnResponseRecieved, passed along as its
 * callback, clears the selection.
 */
#include "ui/screens/character/UIPopup_Sell.h"

#include "framework/core/util/SafeInvoke.h"
#include "game/Shortcuts.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionState.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/SaleAmounts.h"
#include "ui/screens/character/UIPopup_AutoSelect.h"
#include "ui/screens/character/UIPopup_SellDecomp.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_Sell_Base)
DEFINE_COMPONENT(UIPopup_Sell_CharacterPiece)
DEFINE_COMPONENT(UIPopup_Sell_ItemEquip)
DEFINE_COMPONENT(UIPopup_Sell_ItemRune)

using namespace Drawing;
using Qv::Utils::OpenScreen;
using Work = UIPopup_SellDecomp::eWorkType;

namespace {

/// The list's scroll bar goes to the top first, so that the rows taken are those the player sees.
constexpr float kSelectAllDelay = 0.1f;

// Each kind fills just the one list that holds its records and leaves the others empty. If the
// screen cannot be opened, nothing happens and the selection stays.
void ConfirmSale(Work eWork, UIPopup_SellDecomp::Actors vActors, UIPopup_SellDecomp::Items vItems,
                 UIPopup_SellDecomp::Equips vEquips, UIPopup_SellDecomp::Runes vRunes, Callback<> pOnAccept,
                 bool isShowWarning = false) {
  if (const auto confirmation = OpenScreen<UIPopup_SellDecomp>()) {
    confirmation->Init(eWork, std::move(vActors), std::move(vItems), std::move(vEquips), std::move(vRunes),
                       std::move(pOnAccept), isShowWarning);
  }
}

}  // namespace

// What every kind shares

void UIPopup_Sell_Base::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Sell, _btn_Decomp);
  OPTIONAL_FIELDS(f, _selectItemDesc, _subject, _subectLocale_Sell, _subectLocale_Decomp, _sellMoney,
                  _sellSelectCountDest, _decompMoney, _decompGold, _decompSelectCountDest, _btn_AutoSelect);
  METHODS(f, ClearSelectedList);
}

void UIPopup_Sell_Base::OnAwake() {
  _btn_Sell->onClick.Add(this, &UIPopup_Sell_Base::OnClickSell);
  _btn_Decomp->onClick.Add(this, &UIPopup_Sell_Base::OnClickDecomp);
  if (_btn_AutoSelect) _btn_AutoSelect->onClick.Add(this, &UIPopup_Sell_Base::OnClickAutoSelect);
}

int UIPopup_Sell_Base::SelectMaxCount() {
  return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_ITEM_SELECT_MAX_COUNT);
}

// The mode comes first because OnInit, OnRefresh and the count text read it, and the selection is
// emptied before they run, so nothing from an earlier use is counted.
void UIPopup_Sell_Base::Init(bool bIsSellMode) {
  _isSellMode = bIsSellMode;
  SafeActive(_btn_Sell, bIsSellMode);
  SafeActive(_btn_Decomp, !bIsSellMode);
  EmptySelection();
  const std::string& subject = bIsSellMode ? _subectLocale_Sell : _subectLocale_Decomp;
  SafeSetText(_subject, subject.empty() ? std::string() : Localised(subject));
  OnInit();
  Refresh();
}

void UIPopup_Sell_Base::Refresh() {
  RefreshInteractable();
  OnRefresh();
  // Only the current mode's count text is written: three selected with a maximum of 50 give "3 /
  // 50".
  const Ref<Text> count = _isSellMode ? _sellSelectCountDest : _decompSelectCountDest;
  SafeSetText(count, Format("{0} / {1}", SelectedCount(), SelectMaxCount()));
}

void UIPopup_Sell_Base::RefreshInteractable() {
  const bool any = SelectedCount() > 0;
  _btn_Sell->SetInteractable(any);
  _btn_Decomp->SetInteractable(any);
}

void UIPopup_Sell_Base::ClearSelectedList() {
  EmptySelection();
  Refresh();
}

// The selection goes first, because its records may no longer be the player's; only then do the
// listeners hear of the change.
void UIPopup_Sell_Base::OnResponseRecieved() {
  ClearSelectedList();
  FullUserData::onActorListUpdated();
}

void UIPopup_Sell_Base::SetSelectItemDesc(const std::string& szKey) {
  // An empty key clears the text instead of being looked up.
  SafeSetText(_selectItemDesc, szKey.empty() ? std::string() : Localised(szKey));
}

void UIPopup_Sell_Base::SetCostViewer(eCostType::e eType, int64_t nAmount) {
  // What a sale pays is not taken from the player; what a decomposition costs is.
  if (_isSellMode) {
    if (_sellMoney) _sellMoney->SetMoney(eType, nAmount, true);
  } else if (_decompMoney) {
    _decompMoney->SetMoney(eType, nAmount, false);
  }
}

// Character pieces

void UIPopup_Sell_CharacterPiece::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemList, _select_btn);
  OPTIONAL_FIELDS(f, m_scrollBar);
  METHODS(f, OnClickSelect);
}

void UIPopup_Sell_CharacterPiece::OnAwake() {
  // The base call hooks up the sell, decompose and auto-select buttons; without it they would get
  // no handler.
  Base::OnAwake();
  _itemList->Init({this, &UIPopup_Sell_CharacterPiece::OnClickCharacterPiece});
  _select_btn->onClick.Add(this, &UIPopup_Sell_CharacterPiece::OnClickSelect);
}

void UIPopup_Sell_CharacterPiece::OnInit() { SetSelectItemDesc(_isSellMode ? "GameText_Sell_Characters_Select" : ""); }

void UIPopup_Sell_CharacterPiece::OnClickCharacterPiece(Ptr<ServerData_Item> pItem) {
  // Passes on whether the piece is focused now, which OnRefresh keeps equal to being selected.
  OnClickElement(pItem, _itemList->IsFocused(pItem));
}

// Focus follows the selection on each pass, in both modes; money is added only when selling.
void UIPopup_Sell_CharacterPiece::OnRefresh() {
  _itemList->Refresh();
  int64_t total = 0;
  for (const auto& piece : _itemList->SortedList()) {
    const bool selected = IsSelected(piece);
    _itemList->SetFocus(piece, selected, false);
    if (!selected || !_isSellMode) continue;
    const auto row = GameTable_Item::Instance()->FindItemData(piece->itemTid, false);
    // The price is widened to 64 bits before the product, so a large stack does not overflow an
    // int: a price of 50 and a stack of 30 add 1500. Pieces priced in anything but GOLDDUST can be
    // selected but add nothing to the total.
    if (row && row->sellPriceType == eCostType::GOLDDUST) total += int64_t{row->sellPrice} * piece->stackCount;
  }
  SetCostViewer(eCostType::GOLDDUST, total);
  _select_btn->SetInteractable(!_itemList->SortedList().empty());
}

void UIPopup_Sell_CharacterPiece::OnClickSelect() {
  // 1 is the top of the bar.
  if (m_scrollBar) m_scrollBar->SetValue(1);
  Qv::Utils::SafeInvokeDelay(kSelectAllDelay, {this, &UIPopup_Sell_CharacterPiece::SelectAll});
}

void UIPopup_Sell_CharacterPiece::SelectAll() {
  // With nothing selected, a press always asks for the whole list, and the next press clears it.
  // If the player has picked rows by hand while the flag is false, a press asks for the whole
  // list; if it is true, a press clears even a partly undone selection.
  _isSelect = _selectedList.empty() || !_isSelect;
  SelectShown(_isSelect ? _itemList->SortedList() : Records{}, _itemList->SortedList());
}

void UIPopup_Sell_CharacterPiece::OnClickSell() {
  ConfirmSale(Work::Sell, {}, _selectedList, {}, {}, {this, &UIPopup_Sell_CharacterPiece::OnResponseRecieved});
}

// Equipment

void UIPopup_Sell_ItemEquip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _equipList, _select_btn);
  OPTIONAL_FIELDS(f, m_scrollBar);
  METHODS(f, OnClickSelect);
}

void UIPopup_Sell_ItemEquip::OnAwake() {
  Base::OnAwake();
  _equipList->Init({this, &UIPopup_Sell_ItemEquip::OnClickEquip});
  _select_btn->onClick.Add(this, &UIPopup_Sell_ItemEquip::OnClickSelect);
}

void UIPopup_Sell_ItemEquip::OnOpen() {
  _isSelect = false;
  // Added while open and removed in OnClose, so a closed popup does not answer a change of
  // sorting.
  OptionState::onEquipSortChanged.Add(this, &UIPopup_Sell_ItemEquip::RefreshBySort);
}

void UIPopup_Sell_ItemEquip::OnClose() {
  OptionState::onEquipSortChanged.Remove(this, &UIPopup_Sell_ItemEquip::RefreshBySort);
}

void UIPopup_Sell_ItemEquip::OnInit() { SetSelectItemDesc(_isSellMode ? "Item_Equipment_Text_Sell_Select" : ""); }

void UIPopup_Sell_ItemEquip::OnClickEquip(Ptr<ServerData_Item_Equip> pEquip) {
  OnClickElement(pEquip, _equipList->IsFocused(pEquip));
}

void UIPopup_Sell_ItemEquip::OnRefresh() {
  // The filters have to be set before the list is refreshed, since the loop below goes over the
  // list it builds.
  auto& shows = _equipList->ShowState();
  shows.inEquiped = eListShow::Ignore;
  shows.ResetShowCategory(true);
  shows.ResetShowElement(true);
  _equipList->Refresh();
  _equipList->SetFocusAll(false);
  int64_t total = 0;
  for (const auto& piece : _equipList->SortedList()) {
    const bool selected = IsSelected(piece);
    _equipList->SetFocus(piece, selected, false);
    if (!selected || !_isSellMode) continue;
    const auto row = SaleAmounts::EquipRow(*piece);
    if (row && row->sellPriceType == eCostType::DEFAULT) total += SaleAmounts::EquipSellPrice(*row, *piece);
  }
  SetCostViewer(eCostType::DEFAULT, total);
  _select_btn->SetInteractable(!_equipList->SortedList().empty());
}

void UIPopup_Sell_ItemEquip::OnClickSelect() {
  if (m_scrollBar) m_scrollBar->SetValue(1);
  Qv::Utils::SafeInvokeDelay(kSelectAllDelay, {this, &UIPopup_Sell_ItemEquip::SelectAll});
}

void UIPopup_Sell_ItemEquip::SelectAll() {
  _isSelect = _selectedList.empty() || !_isSelect;
  SelectShown(_isSelect ? _equipList->SortedList() : Records{}, _equipList->SortedList());
}

bool UIPopup_Sell_ItemEquip::CheckRareEquip() const {
  // One piece above grade 2 or with a limit above 1 is enough for the warning: grade 2 with limit
  // 1 does not cause it, grade 2 with limit 2 does. Pieces marked exclusiveOnlyExpProvide never
  // cause it.
  return std::ranges::any_of(_selectedList, [](const Ptr<ServerData_Item_Equip>& piece) {
    const auto row = SaleAmounts::EquipRow(*piece);
    return row && !row->exclusiveOnlyExpProvide && (row->grade > 2 || piece->limit > 1);
  });
}

void UIPopup_Sell_ItemEquip::OnClickSell() {
  ConfirmSale(Work::Sell, {}, {}, _selectedList, {}, {this, &UIPopup_Sell_ItemEquip::OnResponseRecieved},
              CheckRareEquip());
}

void UIPopup_Sell_ItemEquip::OnClickAutoSelect() {
  if (const auto dialog = OpenScreen<UIPopup_AutoSelect_Equip>()) {
    dialog->Init({this, &UIPopup_Sell_ItemEquip::OnAutoSelected});
  }
}

void UIPopup_Sell_ItemEquip::OnAutoSelected(std::vector<int64_t> vIds) {
  // The dialog answers with ids, which are turned back into the player's current records; an id
  // that is no longer found is dropped.
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  Records proposed;
  for (const int64_t id : vIds) {
    if (const auto piece = me->FindEquipmentItemState(id)) proposed.push_back(piece);
  }
  SelectShown(proposed, _equipList->SortedList());
}

// Runes

void UIPopup_Sell_ItemRune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeList);
  OPTIONAL_FIELDS(f, _isCharacterRune, _sellHelp, _decompHelp);
}

void UIPopup_Sell_ItemRune::OnAwake() {
  Base::OnAwake();
  _runeList->Init({this, &UIPopup_Sell_ItemRune::OnClickRune});
}

void UIPopup_Sell_ItemRune::OnOpen() {
  OptionState::onRuneSortChanged.Add(this, &UIPopup_Sell_ItemRune::RefreshBySort);
  // Balanced by the pop in OnClose.
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST);
}

void UIPopup_Sell_ItemRune::OnClose() {
  OptionState::onRuneSortChanged.Remove(this, &UIPopup_Sell_ItemRune::RefreshBySort);
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
}

void UIPopup_Sell_ItemRune::OnInit() {
  if (_isCharacterRune) {
    SetSelectItemDesc("Item_Symbol_Text_Sell_Select");
  } else {
    SetSelectItemDesc(_isSellMode ? "Item_Emblem_Text_Sell_Select" : "Item_Symbol_Text_Sell_Select");
  }
  SafeActive(_sellHelp, _isSellMode);
  SafeActive(_decompHelp, !_isSellMode);
}

void UIPopup_Sell_ItemRune::OnClickRune(Ptr<ServerData_Item_Rune> pRune) {
  OnClickElement(pRune, _runeList->IsFocused(pRune));
}

void UIPopup_Sell_ItemRune::OnRefresh() {
  auto& shows = _runeList->ShowState();
  shows.inEquiped = eListShow::Ignore;
  // Shows either character runes or armour and weapon runes, never a mix, as _isCharacterRune
  // decides.
  shows.showActorRune = _isCharacterRune ? eListShow::Show : eListShow::Ignore;
  shows.showArmorRune = shows.showWeaponRune = _isCharacterRune ? eListShow::Ignore : eListShow::Show;
  _runeList->Refresh();
  _runeList->SetFocusAll(false);
  int64_t total = 0;
  for (const auto& rune : _runeList->SortedList()) {
    const bool selected = IsSelected(rune);
    _runeList->SetFocus(rune, selected, false);
    // The row is looked up only for selected runes, so the null check below also skips the
    // unselected ones.
    const auto row = selected ? SaleAmounts::RuneRow(*rune) : nullptr;
    if (!row) continue;
    if (!_isSellMode) {
      // A decomposition adds up item counts and ignores the sale price: counts of 5 and 10 give
      // 15, whatever the price type.
      total += row->decompItemCount;
    } else if (row->sellPriceType == eCostType::DEFAULT) {
      total += SaleAmounts::RuneSellPrice(*row);
    }
  }
  // The total is in a different unit for each mode: DEFAULT money for a sale, and for a
  // decomposition the type that the variable table names, with Max passed as the fallback.
  SetCostViewer(_isSellMode ? eCostType::DEFAULT
                            : GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_SYMBOL_DECOM_COST, eCostType::Max),
                total);
}

// Both buttons pass through here and differ only in the work type; unlike equipment, runes never
// ask for the extra warning.
void UIPopup_Sell_ItemRune::Confirm(bool bSell) {
  ConfirmSale(bSell ? Work::Sell : Work::Decomp, {}, {}, {}, _selectedList,
              {this, &UIPopup_Sell_ItemRune::OnResponseRecieved});
}

void UIPopup_Sell_ItemRune::OnClickSell() { Confirm(true); }

void UIPopup_Sell_ItemRune::OnClickDecomp() { Confirm(false); }

void UIPopup_Sell_ItemRune::OnClickAutoSelect() {
  if (const auto dialog = OpenScreen<UIPopup_AutoSelect_Rune>()) {
    dialog->Init({this, &UIPopup_Sell_ItemRune::OnAutoSelected});
  }
}

// Works as for equipment: ids without a current record are left out before the selection is
// touched.
void UIPopup_Sell_ItemRune::OnAutoSelected(std::vector<int64_t> vIds) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  Records proposed;
  for (const int64_t id : vIds) {
    if (const auto rune = me->FindRuneItemState(id)) proposed.push_back(rune);
  }
  SelectShown(proposed, _runeList->SortedList());
}
