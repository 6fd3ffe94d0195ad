#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

class UIPopup_Effect_EquipLvUp : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_EquipLvUp, Qv::UIPopup)

  using Equipment = Ptr<ServerData_Item_Equip>;
  void Set(Equipment pCurrent, Equipment pPrevious, std::vector<Equipment> vMaterials, bool bIsLevelUp) {
    NOT_YET_BUILT();
  }
};
