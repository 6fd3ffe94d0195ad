/*
 * Spreads consecutive list positions over the slots of a recycled row, asking the parent list to
 * bind each one.
 */
#include "ui/widgets/lists/UIList_SlotGroup.h"

#include "ui/widgets/lists/UIElement_ListBase.h"

DEFINE_COMPONENT(UIList_SlotGroup)
DEFINE_COMPONENT(UIList_SlotGroup_Actor)
DEFINE_COMPONENT(UIList_SlotGroup_Item)
DEFINE_COMPONENT(UIList_SlotGroup_ItemEquip)
DEFINE_COMPONENT(UIList_SlotGroup_ItemRune)

void UIList_SlotGroup::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _parent);
  FIELDS(f, _slot);
}

void UIList_SlotGroup::onUpdateItem(int nIndex) {
  if (!_parent) _parent = GetComponentInParent<UIElement_ListBase>();
  const int positions = std::max(_parent->GetItemSlotCount(), _parent->GetMaxSlotCount());
  // Row 2 of a four-slot row starts at position 8.
  int index = nIndex * static_cast<int>(_slot.size());
  for (const Ref<UIList_Slot> slot : _slot) {
    // Slots past the last position are hidden but still bound, which replaces the record they held
    // before recycling.
    slot->Object()->SetActive(index < positions);
    _parent->BindSlot(slot, index++);
  }
}
