/*
 * Offers one slot for three sources that differ in what they leave behind: a stack keeps record
 * and definition, a definition only itself, and a currency neither.
 */
#pragma once

#include "game/definitions/enums/EconomyEnums.h"
#include "ui/widgets/slots/UIList_Slot.h"

class GameItemData;
class Mask;
struct ServerData_Item;

/// A stack of items, an item's definition or an amount of a currency.
class UIList_Slot_Item : public UIList_Slot {
  COMPONENT(UIList_Slot_Item, UIList_Slot)

  using ClickCallback = Callback<Ref<UIList_Slot_Item>>;

  void Init(Ptr<ServerData_Item> pItem, ClickCallback pOnClick = {});
  void Init(Ptr<GameItemData> pItem, ClickCallback pOnClick = {});
  // Converts the money type and goes on to the overload for costs.
  void Init(eMoneyType::e eType, int64_t nCount, ClickCallback pOnClick = {});
  void Init(eCostType::e eType, int64_t nCount, ClickCallback pOnClick = {});
  // Runs the click callback directly, without the focus check of ClickButton.
  void SelectSlot() { OnClickButton(); }

  /// Null for a definition or a currency.
  const Ptr<ServerData_Item>& CurItem() const { return _curItem; }
  // Null for a currency, and for a stack whose id was not found among the stackable kinds.
  const Ptr<GameItemData>& TableData() const { return _tableData; }

  void Describe(Fields& f) override;

 protected:
  void OnClickButton() override { _onClick(this); }

 private:
  void Show(Ptr<ServerData_Item> stack, Ptr<GameItemData> definition, ClickCallback onClick);

  Ref<Image> _baseIcon, _maskImg;
  Ref<Mask> _mask;
  Ptr<ServerData_Item> _curItem;
  Ptr<GameItemData> _tableData;
  ClickCallback _onClick;
};
