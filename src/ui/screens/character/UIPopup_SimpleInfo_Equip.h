#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class IUserDataConstruct;
struct ServerData_Item_Equip;

/// Another player's piece of equipment.
class UIPopup_SimpleInfo_Equip : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Equip, Qv::UIPopup)
  void Init(Ref<IUserDataConstruct> pOwner, Ptr<ServerData_Item_Equip> pEquip) { NOT_YET_BUILT(); }
};
