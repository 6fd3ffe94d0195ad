#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// A character's genes.
class UIPopup_DNA : public Qv::UIPopup {
  COMPONENT(UIPopup_DNA, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};
