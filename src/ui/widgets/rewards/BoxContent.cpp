/*
 * Picks one thing to stand for a box in a slot, trying each kind in a fixed order and stopping at
 * the first one found. The box must not be null, as its id is read first.
 */
#include "ui/widgets/rewards/BoxContent.h"

#include "game/content/boxes/GameTable_RandomBox.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

void ShowBoxContent(UIList_EntitySlot& slot, const Ptr<RandomBoxTableData>& box) {
  const auto boxes = GameTable_RandomBox::Instance();
  const std::string tid{box->TId()};
  if (const auto actors = boxes->RandomBoxDataActorList(tid); !actors.empty()) {
    return actors.front()->ShowToEntitySlot(slot, true);
  }
  if (const auto items = boxes->RandomBoxDataItemList(tid); !items.empty()) {
    return items.front()->ShowToEntitySlot(slot, true);
  }
  if (const int64_t cash = boxes->RandomBoxDataCash(tid); cash >= 1) return slot.SetData(eCashType::FREE, cash);
  if (const int64_t money = boxes->RandomBoxDataMoney(tid); money >= 1) {
    // The box's own currency: rune dust or raid points must not pass for gold.
    const eMoneyType::e type = boxes->GetMoneyTypeOnReward(tid);
    // Max means that no single currency was found for the box, so the amount is shown as the
    // default money.
    return slot.SetData(type == eMoneyType::Max ? eMoneyType::DEFAULT : type, money);
  }
  if (const int64_t food = boxes->RandomBoxDataFood(tid); food >= 1) return slot.SetDataFood(food);
  slot.SetData(box, 1);
}
