/*
 * Fills an item slot from a stack, a definition or a currency. All ways in meet in Show, which
 * stores the data, clears the slot and draws what the definition offers. Each Init then adds its
 * count, if it has one, and raises onChanged last, so listeners see the finished slot.
 */
#include "ui/widgets/slots/UIList_Slot_Item.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/PieceLook.h"

using namespace Drawing;

namespace {

// The record is searched by id alone, so each stackable kind is tried in this order and the first
// match wins. Equipment is not among them.
Ptr<GameItemData> FindStackable(const std::string& tid) {
  using enum eItemType::e;
  for (const auto kind : {MATERIAL, COUPON, BUFFITEM, TICKET, CHARACTERPIECE, EQUIPMENTREFINING, SELECTBOX}) {
    if (auto item = GameTable_Item::Instance()->FindItemData(kind, tid)) return item;
  }
  return nullptr;
}

}  // namespace

DEFINE_COMPONENT(UIList_Slot_Item)

void UIList_Slot_Item::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _baseIcon, _maskImg, _mask);
}

void UIList_Slot_Item::Init(Ptr<ServerData_Item> pItem, ClickCallback pOnClick) {
  Show(pItem, pItem ? FindStackable(pItem->itemTid) : nullptr, std::move(pOnClick));
  // Has to follow Show, whose Release clears the number.
  if (pItem) SetReinforce(pItem->stackCount);
  onChanged();
}

void UIList_Slot_Item::Init(Ptr<GameItemData> pItem, ClickCallback pOnClick) {
  Show(nullptr, std::move(pItem), std::move(pOnClick));
  onChanged();
}

void UIList_Slot_Item::Init(eMoneyType::e eType, int64_t nCount, ClickCallback pOnClick) {
  Init(eCostType::ToCostType(eType), nCount, std::move(pOnClick));
}

void UIList_Slot_Item::Init(eCostType::e eType, int64_t nCount, ClickCallback pOnClick) {
  // No record and no definition, so Show only clears the slot; icon and name come from the
  // currency type.
  Show(nullptr, nullptr, std::move(pOnClick));
  SetIcon(GameDefine::GetMoneyIcon(eType), true);
  SetName(eCostType::GetLocalName(eType));
  SetReinforce(nCount);
  onChanged();
}

void UIList_Slot_Item::Show(Ptr<ServerData_Item> stack, Ptr<GameItemData> definition, ClickCallback onClick) {
  _curItem = std::move(stack);
  _tableData = std::move(definition);
  _onClick = std::move(onClick);
  Release();
  SetBackgroundColor(Color::White());
  // Runs before the null check, so that a slot that showed a piece loses the cut-out look when it
  // becomes empty.
  ShowPieceLook(_tableData, _baseIcon, _maskImg, _mask);
  if (!_tableData) return;
  SetIcon(_tableData->iconData);
  SetName(_tableData->nameLocale);
  SetDesc(_tableData->descLocale, true);
}
