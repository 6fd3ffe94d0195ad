#pragma once

#include "ui/screens/character/items/UIPopup_ItemInfo.h"

/// An item, without where to get it: its template has no room for that.
class UIPopup_ItemInfo_NoDropInfo : public UIPopup_ItemInfo {
  COMPONENT(UIPopup_ItemInfo_NoDropInfo, UIPopup_ItemInfo)
};
