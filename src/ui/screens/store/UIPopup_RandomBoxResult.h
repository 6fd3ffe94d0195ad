#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

struct ServerData_CoreData;

/// The grid of what the player has just received.
class UIPopup_RandomBoxResult : public Qv::UIPopup {
  COMPONENT(UIPopup_RandomBoxResult, Qv::UIPopup)

  void OnOpen(Ptr<ServerData_CoreData> pRewardData, const std::string& szTitle, bool showFireworkEffect) {
    NOT_YET_BUILT();
  }
};
