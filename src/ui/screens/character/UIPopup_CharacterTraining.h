#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// Spends a character's training points.
class UIPopup_CharacterTraining : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterTraining, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};
