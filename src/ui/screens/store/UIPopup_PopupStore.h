#pragma once

#include "framework/presentation/popup/UIPopup.h"

class StoreTableData_Product;

/// The offer of a pop-up package.
class UIPopup_PopupStore : public Qv::UIPopup {
  COMPONENT(UIPopup_PopupStore, Qv::UIPopup)

  void OnOpen(Ptr<StoreTableData_Product> pProduct);
  using Qv::UIPopup::OnOpen;
};
