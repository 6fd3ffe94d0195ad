#include "ui/screens/character/items/UIPopup_ItemInfoEntitySlot.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_ItemInfoEntitySlot)

void UIPopup_ItemInfoEntitySlot::Set(Ptr<RandomBoxTableData> pBox) { NOT_YET_BUILT(); }

void UIPopup_ItemInfoEntitySlot::Set(Ref<UIList_EntitySlot> pSlot) { NOT_YET_BUILT(); }
