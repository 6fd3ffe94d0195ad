#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Item;

/// An item, without where to get it.
class UIPopup_ItemInfo_NoDropInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfo_NoDropInfo, Qv::UIPopup)

  void Set(Ptr<ServerData_Item> pItem);
};
