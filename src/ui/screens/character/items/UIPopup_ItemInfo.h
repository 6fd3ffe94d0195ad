#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class GameItemData;
struct ServerData_Item;

/// An item or a currency, and where to get it.
class UIPopup_ItemInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfo, Qv::UIPopup)

  void Set(Ptr<GameItemData> pItem);
  void Set(Ptr<ServerData_Item> pItem);
  void Set(eMoneyType::e eType, int64_t nAmount);
};
