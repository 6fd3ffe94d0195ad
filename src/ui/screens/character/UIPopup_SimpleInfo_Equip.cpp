/*
 * Shows a piece of equipment and fills its sockets with runes looked up in the owner's data.
 */
#include "ui/screens/character/UIPopup_SimpleInfo_Equip.h"

#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/character/UIElement_RuneSlotEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Equip)

void UIPopup_SimpleInfo_Equip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemSlot, _runeSlot);
}

void UIPopup_SimpleInfo_Equip::Init(Ref<IUserDataConstruct> pUserData, Ptr<ServerData_Item_Equip> pItem) {
  _itemSlot->Init(pItem);
  _itemSlot->SetExclusiveGlow(pUserData);
  // A null item has no sockets, so every view is locked and `pItem` is not read further down.
  const int sockets = pItem ? pItem->GetRuneSlotCount() : 0;
  for (int s = 0; s < std::ssize(_runeSlot); ++s) {
    if (s >= sockets) {
      _runeSlot[s]->SetLocked();
      continue;
    }
    // The rune list may be shorter than the socket count: with three sockets and one entry, the
    // second and third show empty.
    const int64_t id = s < std::ssize(pItem->rune) ? pItem->rune[s] : kNoID;
    const Ptr<ServerData_Item_Rune> rune = pUserData && id != kNoID ? pUserData->FindRuneItemState(id) : nullptr;
    _runeSlot[s]->Set(pItem, rune, s, {}, true);
  }
}
