/*
 * Ties a rune socket to one piece of equipment. A tap opens the equipment's rune screen at this
 * slot, and a change made there comes back through OnSocketChanged. Without an owner, taps do
 * nothing.
 */
#include "ui/widgets/character/UIElement_RuneSlotEquip.h"

#include "game/Shortcuts.h"
#include "player/records/ItemRecords.h"
#include "ui/screens/character/UIPopup_EquipRuneSet.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

DEFINE_COMPONENT(UIElement_RuneSlotEquip)

void UIElement_RuneSlotEquip::Set(Ptr<ServerData_Item_Equip> pOwner, Ptr<ServerData_Item_Rune> pRune, int nSlot,
                                  Callback<> pOnRefresh, bool bIgnoreClick) {
  _curOwner = std::move(pOwner);
  _onRefresh = std::move(pOnRefresh);
  UIElement_RuneSlot::Set(std::move(pRune), nSlot, bIgnoreClick);
}

void UIElement_RuneSlotEquip::OnClickSet() {
  if (!_curOwner) return;
  OnClickChange();
}

void UIElement_RuneSlotEquip::OnClickChange() {
  if (!_curOwner) return;
  if (const auto sockets = Qv::Utils::OpenScreen<UIPopup_EquipRuneSet>()) {
    sockets->Set(_curOwner, _slotIndex, {this, &UIElement_RuneSlotEquip::OnSocketChanged});
  }
}

void UIElement_RuneSlotEquip::OnSocketChanged() {
  // The callback runs first, so a Set made from inside it is already in place when the socket
  // redraws.
  _onRefresh();
  Refresh();
}

bool UIElement_RuneSlotEquip::Request_UnEquip(Callback<eServerResult::e> pOnResult) {
  return RequestRelease(_curOwner, std::move(pOnResult));
}
