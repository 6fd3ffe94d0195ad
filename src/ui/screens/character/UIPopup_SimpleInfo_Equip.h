#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class IUserDataConstruct;
class UIElement_RuneSlotEquip;
class UIList_Slot_ItemEquip;
struct ServerData_Item_Equip;

/// Another player's piece of equipment and the runes in it. Without its owner's data the sockets show empty.
class UIPopup_SimpleInfo_Equip : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Equip, Qv::UIPopup)

  void Init(Ref<IUserDataConstruct> pUserData, Ptr<ServerData_Item_Equip> pItem);

  void Describe(Fields& f) override;

 private:
  Ref<UIList_Slot_ItemEquip> _itemSlot;
  std::vector<Ref<UIElement_RuneSlotEquip>> _runeSlot;
};
