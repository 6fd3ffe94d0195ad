#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Actor_Client;

/// Everything about one character.
class UIPopup_CharacterInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterInfo, Qv::UIPopup)

  virtual void Init(Ptr<ServerData_Actor_Client> pActor, bool bOtherOpen);
};
