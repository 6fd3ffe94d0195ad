#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The running subscriptions and the days that each has left.
class UIPopup_Subscribe : public Qv::UIPopup {
  COMPONENT(UIPopup_Subscribe, Qv::UIPopup)

  void OnOpen(std::vector<std::string> vShopTID, std::vector<int> vDays) { NOT_YET_BUILT(); }
  using Qv::UIPopup::OnOpen;
};
