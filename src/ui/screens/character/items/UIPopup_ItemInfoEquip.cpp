#include "ui/screens/character/items/UIPopup_ItemInfoEquip.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_ItemInfoEquip)

void UIPopup_ItemInfoEquip::Set(Ptr<ServerData_Item_Equip> pEquip, Callback<> pOnRefresh, bool bShowOnly,
                                bool bLimitShow) {
  NOT_YET_BUILT();
}
