#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// Feeds a character experience.
class UIPopup_CharacterLevelupRenewal : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterLevelupRenewal, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};
