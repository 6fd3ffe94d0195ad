#pragma once

#include <string>

#include "ui/screens/character/UIPopup_CharacterInfo.h"

/// A character's detail screen opened from a time attack, whose card marks the gear that another stage has used up.
class UIPopup_CharacterInfo_TimeAttack : public UIPopup_CharacterInfo {
  COMPONENT(UIPopup_CharacterInfo_TimeAttack, UIPopup_CharacterInfo)

  using UIPopup_CharacterInfo::Init;
  void Init(Ptr<ServerData_Actor_Client> pActor, const std::string& szTimeAttackTid);

 private:
  std::string m_timeAttackTid;
};
