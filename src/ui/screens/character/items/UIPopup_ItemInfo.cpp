/*
 * Shows an owned item, an item's definition or an amount of currency in one slot, with the places
 * where an item drops below it. Each Set fills its own source and clears the others, and Refresh
 * takes whichever is there, with currency as the last choice. While the popup is open, a change of
 * the inventory runs Refresh again.
 */
#include "ui/screens/character/items/UIPopup_ItemInfo.h"

#include "engine/ui/UI.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_ItemDrop.h"
#include "player/FullUserData.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/rows/UIList_ItemDropShortcut.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"

DEFINE_COMPONENT(UIPopup_ItemInfo)

void UIPopup_ItemInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemSlot);
  OPTIONAL_FIELDS(f, _itemDropRoot, _itemDropInstance);
}

void UIPopup_ItemInfo::OnAwake() {
  // Without both parts in the template the pool is never made, and Refresh stops after the slot.
  if (!_itemDropRoot || !_itemDropInstance) return;
  _dropObjectPool.emplace();
  _dropObjectPool->Init(_itemDropInstance, _itemDropRoot);
}

void UIPopup_ItemInfo::OnOpen() { FullUserData::onInvenStateUpdated.Add(this, &UIPopup_ItemInfo::RefreshByInventory); }

void UIPopup_ItemInfo::OnClose() {
  // Undoes the subscription from OnOpen; left in place, inventory updates would go on redrawing a
  // closed popup.
  FullUserData::onInvenStateUpdated.Remove(this, &UIPopup_ItemInfo::RefreshByInventory);
}

void UIPopup_ItemInfo::Set(Ptr<GameItemData> pItem) {
  _curItemData = std::move(pItem);
  _curItem = nullptr;
  _moneyType = eMoneyType::Max;
  Refresh();
}

void UIPopup_ItemInfo::Set(Ptr<ServerData_Item> pItem) {
  _curItem = std::move(pItem);
  _curItemData = nullptr;
  _moneyType = eMoneyType::Max;
  Refresh();
}

void UIPopup_ItemInfo::Set(eMoneyType::e eType, int64_t nAmount) {
  _curItem = nullptr;
  _curItemData = nullptr;
  _moneyType = eType;
  _moneyValue = nAmount;
  Refresh();
}

std::string UIPopup_ItemInfo::ShownTid() const {
  if (_curItem) return _curItem->itemTid;
  if (_curItemData) return _curItemData->TId();
  return {};
}

void UIPopup_ItemInfo::Refresh() {
  if (_curItem) {
    _itemSlot->Init(_curItem);
  } else if (_curItemData) {
    _itemSlot->Init(_curItemData);
  } else {
    _itemSlot->Init(_moneyType, _moneyValue);
  }
  if (!_dropObjectPool) return;
  const std::string tid = ShownTid();
  // A currency has no tid and so gets an empty list, which sets the pool to 0 and clears the rows
  // of an item shown before.
  const auto drops = tid.empty() ? std::span<const ItemDropData>() : GameTable_ItemDrop::Instance()->GetDropList(tid);
  _dropObjectPool->ChangeObjectCount(static_cast<int>(drops.size()));
  for (int i = 0; i < std::ssize(drops); ++i) _dropObjectPool->Item(i)->Init(drops[i]);
}
