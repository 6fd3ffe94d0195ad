#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;
struct ServerData_PvPSquad;

/// Another player's character.
class UIPopup_FriendActorInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendActorInfo, Qv::UIPopup)
  void Init(Ptr<ServerData_PvPSquad> pSquad, Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};
