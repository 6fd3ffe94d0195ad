#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// Fills one equipment slot.
class UIPopup_ChangeEquipment : public Qv::UIPopup {
  COMPONENT(UIPopup_ChangeEquipment, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, eActorEquipSlot::e eSlot, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};
