#include "ui/screens/character/items/UIPopup_ItemInfoRune.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_ItemInfoRune)

void UIPopup_ItemInfoRune::Set(Ptr<ServerData_Item_Rune> pRune, bool bShowOnly) { NOT_YET_BUILT(); }
