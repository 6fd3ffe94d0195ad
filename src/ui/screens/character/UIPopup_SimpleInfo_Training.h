#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class IUserDataConstruct;
struct ServerData_Actor_Client;

/// Another player's training.
class UIPopup_SimpleInfo_Training : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Training, Qv::UIPopup)
  void Init(Ref<IUserDataConstruct> pOwner, Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};
