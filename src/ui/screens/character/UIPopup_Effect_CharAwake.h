#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

class UIPopup_Effect_CharAwake : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharAwake, Qv::UIPopup)

  using Actor = Ptr<ServerData_Actor_Client>;
  /// Without `bAwake` it shows a transcendence.
  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bAwake) { NOT_YET_BUILT(); }
};
