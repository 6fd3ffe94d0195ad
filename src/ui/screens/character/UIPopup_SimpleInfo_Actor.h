#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Actor_Client;

/// A character at a glance.
class UIPopup_SimpleInfo_Actor : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Actor, Qv::UIPopup)

  void Set(Ptr<ServerData_Actor_Client> pActor);
};
