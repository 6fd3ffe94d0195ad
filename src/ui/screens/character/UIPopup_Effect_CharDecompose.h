#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

class UIPopup_Effect_CharDecompose : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharDecompose, Qv::UIPopup)

  void Set(std::vector<Ptr<ServerData_Actor_Client>> vActors, Callback<> onResult) {
    NOT_YET_BUILT();
    onResult();
  }
};
