#include "ui/screens/store/UIPopup_Store.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_Store)

void UIPopup_Store::OnOpen(eStoreCategory::e eCategory, eStoreMenu::e eMenu) { NOT_YET_BUILT(); }

void UIPopup_Store::RefreshByTab(eStoreCategory::e eCategory, eStoreMenu::e eMenu) { NOT_YET_BUILT(); }
