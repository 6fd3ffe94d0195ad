#include "ui/screens/character/items/UIPopup_ItemInfo.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_ItemInfo)

void UIPopup_ItemInfo::Set(Ptr<GameItemData> pItem) { NOT_YET_BUILT(); }

void UIPopup_ItemInfo::Set(Ptr<ServerData_Item> pItem) { NOT_YET_BUILT(); }

void UIPopup_ItemInfo::Set(eMoneyType::e eType, int64_t nAmount) { NOT_YET_BUILT(); }
