#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Actor_Client;

/// A character as it would enter a time attack.
class UIPopup_CharacterInfo_TimeAttack : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterInfo_TimeAttack, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor, const std::string& szTimeAttackTid);
};
