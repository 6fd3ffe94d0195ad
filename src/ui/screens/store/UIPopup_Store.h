#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

/// What the store and the summoning screen share.
class UIPopup_Store : public Qv::UIPopup {
  COMPONENT(UIPopup_Store, Qv::UIPopup)

  void OnOpen(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
  void RefreshByTab(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
  using Qv::UIPopup::OnOpen;
};
