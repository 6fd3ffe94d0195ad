#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// Reinforces a character.
class UIPopup_CharacterReinforce : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterReinforce, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};
