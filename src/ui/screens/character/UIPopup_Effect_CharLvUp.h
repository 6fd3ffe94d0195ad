#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

class UIPopup_Effect_CharLvUp : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharLvUp, Qv::UIPopup)

  using Actor = Ptr<ServerData_Actor_Client>;
  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsLevelUp) { NOT_YET_BUILT(); }
  void SetSkipMaterialEffect(Actor pCurrent, Actor pPrevious, bool bIsLevelUp) { NOT_YET_BUILT(); }
};
