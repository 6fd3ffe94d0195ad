#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Item_Equip;

/// A piece of equipment.
class UIPopup_ItemInfoEquip : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoEquip, Qv::UIPopup)

  void Set(Ptr<ServerData_Item_Equip> pEquip, Callback<> pOnRefresh, bool bShowOnly, bool bLimitShow);
};
