#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// A character's runes.
class UIPopup_CharacterRune : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterRune, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};
