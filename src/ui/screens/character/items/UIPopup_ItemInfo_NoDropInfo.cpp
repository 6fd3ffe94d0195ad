#include "ui/screens/character/items/UIPopup_ItemInfo_NoDropInfo.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_ItemInfo_NoDropInfo)

void UIPopup_ItemInfo_NoDropInfo::Set(Ptr<ServerData_Item> pItem) { NOT_YET_BUILT(); }
