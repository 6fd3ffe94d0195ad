/*
 * Shows a reward that is no item in the popup's own slot, either from a random box's definition or
 * by reading the type and values of the slot that was tapped and passing them to the matching
 * setter.
 */
#include "ui/screens/character/items/UIPopup_ItemInfoEntitySlot.h"

#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UIPopup_ItemInfoEntitySlot)

using eSlotType = UIList_EntitySlot::eSlotType;

void UIPopup_ItemInfoEntitySlot::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _entitySlot);
}

void UIPopup_ItemInfoEntitySlot::Set(Ptr<RandomBoxTableData> pBox) {
  _entitySlot->SetData(std::move(pBox), true, 0, 0, eSlotDetailType::NONE);
}

void UIPopup_ItemInfoEntitySlot::Set(Ref<UIList_EntitySlot> pSlot) {
  if (!pSlot) return;
  const UIList_EntitySlot& source = *pSlot;
  switch (source.SlotType()) {
    // Money, cash, food and sweep all keep their amount in MoneyValue; the type decides which
    // setter gives it its meaning.
    case eSlotType::MoneyState: return _entitySlot->SetData(source.MoneyType(), source.MoneyValue());
    case eSlotType::CashState: return _entitySlot->SetData(source.CashType(), source.MoneyValue());
    case eSlotType::FoodState: return _entitySlot->SetDataFood(source.MoneyValue());
    case eSlotType::RandomBox:
      return _entitySlot->SetData(source.RandomBoxTableData(), true, 0, 0, eSlotDetailType::NONE);
    case eSlotType::Ticket: return _entitySlot->SetData(source.EventGoodsData());
    case eSlotType::EventTicket: return _entitySlot->SetData(source.EventListData(), 0);
    case eSlotType::Sweep: return _entitySlot->SetDataSweep(source.MoneyValue());
    // Other slot types have no form here and leave the popup's slot as it was.
    default: return;
  }
}
