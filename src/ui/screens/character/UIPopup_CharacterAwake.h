#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// Awakens a character, or transcends it.
class UIPopup_CharacterAwake : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterAwake, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, bool bAwake, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};
