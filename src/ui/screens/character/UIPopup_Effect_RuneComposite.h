#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

class UIPopup_Effect_RuneComposite : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_RuneComposite, Qv::UIPopup)

  void Set(std::vector<Ptr<ServerData_Item_Rune>> vShown, Ptr<ServerData_Item_Rune> pCombined) { NOT_YET_BUILT(); }
};
