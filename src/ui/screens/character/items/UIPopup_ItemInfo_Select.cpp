#include "ui/screens/character/items/UIPopup_ItemInfo_Select.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_ItemInfo_Select)

void UIPopup_ItemInfo_Select::Set(Ptr<GameItemData> pBox, bool bUse) { NOT_YET_BUILT(); }
