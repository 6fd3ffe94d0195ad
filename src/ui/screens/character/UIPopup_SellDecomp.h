#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor;

/// Confirms a sale or a decomposition.
class UIPopup_SellDecomp : public Qv::UIPopup {
  COMPONENT(UIPopup_SellDecomp, Qv::UIPopup)
  ENUM(eWork, Sell, Decomp);
  void Init(eWork work, std::vector<Ptr<ServerData_Actor>> vActors, Callback<> pOnDone) { NOT_YET_BUILT(); }
};
