#pragma once

#include <optional>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class GameItemData;
class UIList_ItemDropShortcut;
class UIList_Slot_Item;
struct ServerData_Item;

/// An item, an item's definition or an amount of a currency, with the places where the item is found. The same class
/// serves a template without those places.
class UIPopup_ItemInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfo, Qv::UIPopup)

  void Set(Ptr<GameItemData> pItem);
  void Set(Ptr<ServerData_Item> pItem);
  void Set(eMoneyType::e eType, int64_t nAmount);
  virtual void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

  /// The table id of what is shown, or empty for a currency.
  std::string ShownTid() const;

  Ref<UIList_Slot_Item> _itemSlot;
  Ptr<ServerData_Item> _curItem;
  Ptr<GameItemData> _curItemData;
  eMoneyType::e _moneyType = eMoneyType::Max;
  int64_t _moneyValue = 0;

 private:
  void RefreshByInventory() { Refresh(); }

  Ref<RectTransform> _itemDropRoot;
  Ref<UIList_ItemDropShortcut> _itemDropInstance;
  std::optional<Qv::LocalObjectPool<UIList_ItemDropShortcut>> _dropObjectPool;
};
