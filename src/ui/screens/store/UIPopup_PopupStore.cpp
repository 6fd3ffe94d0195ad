#include "ui/screens/store/UIPopup_PopupStore.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_PopupStore)

void UIPopup_PopupStore::OnOpen(Ptr<StoreTableData_Product> pProduct) { NOT_YET_BUILT(); }
