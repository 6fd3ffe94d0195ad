/*
 * Mounts, replaces or takes off the rune in one socket of a piece. Two fields steer it: _slotIndex
 * says which socket is worked on and _selectedRune which rune is picked, and without a pick the
 * same accept handler offers removal. Choosing a socket or a rune changes these fields and calls
 * Refresh, which redraws sockets, list and buttons from them. Set has to be called first; while
 * the popup is open, inventory updates also run Refresh.
 */
#include "ui/screens/character/UIPopup_EquipRuneSet.h"

#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_RuneSlotEquip.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

void ShowBarNotice(const std::string& text) {
  if (const auto toast = QvUIManager::OpenPopup<UIPopup_BarNotice>()) toast->AutoCloseSet(text);
}

}  // namespace

DEFINE_COMPONENT(UIPopup_EquipRuneSet)

void UIPopup_EquipRuneSet::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeSlot, _selectedRuneInfo, _runeList, _btn_Change, _btn_Unequip);
  OPTIONAL_FIELDS(f, _itemSlot, _panel_NotSelectedRune, _btn_Change_Desc);
}

void UIPopup_EquipRuneSet::OnAwake() {
  _runeList->Init({this, &UIPopup_EquipRuneSet::OnClickRune});
  SafeAddClickEvent(_btn_Change, {this, &UIPopup_EquipRuneSet::OnClickAccept});
  SafeAddClickEvent(_btn_Unequip, {this, &UIPopup_EquipRuneSet::OnClickAccept});
}

void UIPopup_EquipRuneSet::OnOpen() { FullUserData::onInvenStateUpdated.Add(this, &UIPopup_EquipRuneSet::Refresh); }

void UIPopup_EquipRuneSet::OnClose() { FullUserData::onInvenStateUpdated.RemoveAll(this); }

// Needs a piece and a socket index that its rune list holds, as both are used at once. An earlier
// pick is dropped so that it cannot be applied to the new piece.
void UIPopup_EquipRuneSet::Set(Ptr<ServerData_Item_Equip> pEquip, int nSlot, Callback<> pOnRefresh) {
  _curItem = std::move(pEquip);
  _slotIndex = nSlot;
  _onRefresh = std::move(pOnRefresh);
  _selectedRune = nullptr;
  SafeSetInteractable(_btn_Unequip, _curItem->rune.at(_slotIndex) != kNoID);
  Refresh();
}

int UIPopup_EquipRuneSet::SocketCount() const { return _curItem ? _curItem->GetRuneSlotCount() : 0; }

void UIPopup_EquipRuneSet::Refresh() {
  if (!_curItem) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The picked emblem's own information can sell it or break it up while the picker stays open; the server would
  // refuse to mount an emblem that has gone from the bag, so the pick goes with it.
  if (_selectedRune) {
    const Ptr<ServerData_Item_Rune> held = me->FindRuneItemState(_selectedRune->uniqueID);
    // A rune that has meanwhile been mounted on a piece has an owner and is dropped as well;
    // otherwise the pick is replaced by the record just looked up.
    _selectedRune = held && held->ownerUniqueID == kNoID ? held : nullptr;
  }
  if (_itemSlot) {
    _itemSlot->Init(_curItem);
    _itemSlot->SetEquipGrade(_curItem);
    _itemSlot->SetExclusiveGlow(false);
  }
  for (int i = 0; i < std::ssize(_runeSlot); ++i) {
    if (i < SocketCount()) {
      _runeSlot[i]->Set(_curItem, me->FindRuneItemState(_curItem->rune.at(i)), i,
                        {this, &UIPopup_EquipRuneSet::Refresh}, false);
    } else {
      _runeSlot[i]->SetLocked();
    }
    // Sockets from SocketCount onwards are locked but get the same handler, which turns them away
    // by their index.
    _runeSlot[i]->OverrideClickEvent({this, &UIPopup_EquipRuneSet::OnClickRuneSlot});
    _runeSlot[i]->SetFocused(i == _slotIndex);
  }

  const auto row =
      GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, _curItem->tId, false).As<GameItemData_Equipment>();
  // Without a table row the piece is treated as armour, so exactly one of the two rune kinds is
  // shown.
  const bool isWeapon = row && row->equipSlot == eActorEquipSlot::WEAPON;
  auto& filter = _runeList->ShowState();
  filter.showActorRune = eListShow::Ignore;
  filter.inEquiped = eListShow::Ignore;
  filter.showWeaponRune = isWeapon ? eListShow::Show : eListShow::Ignore;
  filter.showArmorRune = isWeapon ? eListShow::Ignore : eListShow::Show;
  filter.exclusiveTid.clear();
  filter.ResetAndShowGrade(true, -1, true);
  filter.ResetAndShowExclusiveSlot(true, -1, true);
  filter.ResetAndShowSet(true, -1, true);
  filter.ResetAndAddIgnoreData(nullptr);
  _runeList->Refresh();
  _runeList->SetFocus(_selectedRune, _selectedRune != nullptr, true);

  _selectedRuneInfo->Set(nullptr, _selectedRune, -1, {this, &UIPopup_EquipRuneSet::Refresh}, false);
  SafeActive(_panel_NotSelectedRune, _selectedRune == nullptr);
  SafeActive(_btn_Change, _selectedRune != nullptr);
  if (_selectedRune) {
    // Remembered for OnClickAccept, which reads it only while a rune is picked: an empty socket is
    // filled directly, an occupied one asks first.
    m_isMount = _curItem->rune.at(_slotIndex) == kNoID;
    SafeSetText(_btn_Change_Desc, Localised(m_isMount ? "UI_Mount" : "UI_Change"));
    SafeActive(_btn_Unequip, false);
  } else {
    SafeActive(_btn_Unequip, true);
  }
}

void UIPopup_EquipRuneSet::OnClickRuneSlot(Ref<UIElement_RuneSlot> pSocket) {
  SafeSetInteractable(_btn_Unequip, pSocket->CurItem() != nullptr);
  const auto found = std::ranges::find(_runeSlot, pSocket);
  const int index = static_cast<int>(found - _runeSlot.begin());
  if (found == _runeSlot.end() || index >= SocketCount()) return;
  _slotIndex = index;
  // The pick is dropped with the change of socket, so the popup goes back to the removal button
  // until another rune is picked.
  _selectedRune = nullptr;
  Refresh();
}

void UIPopup_EquipRuneSet::OnClickRune(Ptr<ServerData_Item_Rune> pRune) {
  _selectedRune = std::move(pRune);
  Refresh();
}

// A null rune asks for the socket to be emptied. The notice text is kept until the answer arrives,
// and an empty text shows no notice.
void UIPopup_EquipRuneSet::Send(const Ptr<ServerData_Item_Rune>& rune, std::string szDoneNotice) {
  if (_isWaitResponse) return;
  _isWaitResponse = true;
  _doneNotice = std::move(szDoneNotice);
  UserDataManager::MyUserData()->RequestRuneEquip(rune, _curItem, _slotIndex,
                                                  {this, &UIPopup_EquipRuneSet::OnServerResult});
}

void UIPopup_EquipRuneSet::OnClickAccept() {
  if (_isWaitResponse) return;
  const auto notice = [] { return QvUIManager::OpenPopup<UIPopup_Notice>(); };
  if (_selectedRune && m_isMount) {
    Send(_selectedRune, Format("{0} {1}", Localised("UI_Emblem"), Localised("UI_Mount")));
    SafeSetInteractable(_btn_Unequip, true);
  } else if (_selectedRune) {
    // The rune is captured by value, so confirming sends the one that was picked when the question
    // opened, even if Refresh has cleared _selectedRune by then.
    const auto replace = [this, rune = _selectedRune] { Send(rune, Localised("Item_Emblem_Change")); };
    if (const auto ask = notice()) {
      ask->Set("Item_Emblem_Text_Replace", "UI_Mount", "Cmn_Cancel_Btn", {this, replace}, nullptr);
    }
  } else if (_curItem->rune.at(_slotIndex) != kNoID) {
    const auto release = [this] {
      Send(nullptr, {});
      SafeSetInteractable(_btn_Unequip, false);
    };
    if (const auto ask = notice())
      ask->Set("Item_Emblem_Text_Lift", "Cmn_Yes_Btn", "Cmn_No_Btn", {this, release}, nullptr);
  }
}

void UIPopup_EquipRuneSet::OnServerResult(eServerResult::e eResult) {
  // Cleared on failure too, so the player can try again with the same pick.
  _isWaitResponse = false;
  if (eResult != eServerResult::OK_Success) return;
  if (!_doneNotice.empty()) ShowBarNotice(_doneNotice);
  _selectedRune = nullptr;
  _onRefresh();
  Refresh();
}
