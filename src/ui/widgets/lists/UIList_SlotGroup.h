/*
 * Defines the rows that the scroll view recycles and, for each kind of record, the row type that a
 * list template takes as its `Group`. The list calls `RecordOf` statically through that parameter,
 * so a new kind of row must supply one for its own slot type; nothing here is virtual about it.
 */
#pragma once

#include <vector>

#include "engine/ui/controls/RecyclingScrollView.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

class UIElement_ListBase;

/// One row of a `UIElement_List`. Each kind of row tells the list which record one of its slots shows.
class UIList_SlotGroup : public Component, public RecycledRow {
  COMPONENT(UIList_SlotGroup, Component)

  const std::vector<Ref<UIList_Slot>>& Slot() const { return _slot; }
  // `nIndex` counts rows, not records.
  void onUpdateItem(int nIndex) override;

  void Describe(Fields& f) override;

 private:
  /// The nearest list above, unless the template names one.
  Ref<UIElement_ListBase> _parent;
  // Their number sets how many records a row holds, and their order decides which slot gets which
  // position.
  std::vector<Ref<UIList_Slot>> _slot;
};

// The slot's actor is converted to the client record type, which is the one the character list
// stores.
class UIList_SlotGroup_Actor : public UIList_SlotGroup {
  COMPONENT(UIList_SlotGroup_Actor, UIList_SlotGroup)
  static auto RecordOf(const UIList_Slot_Actor& slot) { return slot.CurActor().As<ServerData_Actor_Client>(); }
};

class UIList_SlotGroup_Item : public UIList_SlotGroup {
  COMPONENT(UIList_SlotGroup_Item, UIList_SlotGroup)
  static auto RecordOf(const UIList_Slot_Item& slot) { return slot.CurItem(); }
};

class UIList_SlotGroup_ItemEquip : public UIList_SlotGroup {
  COMPONENT(UIList_SlotGroup_ItemEquip, UIList_SlotGroup)
  static auto RecordOf(const UIList_Slot_ItemEquip& slot) { return slot.CurItem(); }
};

class UIList_SlotGroup_ItemRune : public UIList_SlotGroup {
  COMPONENT(UIList_SlotGroup_ItemRune, UIList_SlotGroup)
  static auto RecordOf(const UIList_Slot_ItemRune& slot) { return slot.CurItem(); }
};
