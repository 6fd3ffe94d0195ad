/*
 * Fills one subscription row from ready-made texts and three daily amounts, hiding the viewer of
 * an amount that is zero or negative.
 */
#include "ui/widgets/store/UIList_SubscribeSlot.h"

#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIList_SubscribeSlot)

using namespace Drawing;

void UIList_SubscribeSlot::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _name, _remainDay, _cash, _default, _food);
}

void UIList_SubscribeSlot::SetData(const std::string& szName, const std::string& szRemainDay, int64_t lCash,
                                   int64_t lDefault, int64_t lFood) {
  SafeSetText(_name, szName);
  SafeSetText(_remainDay, szRemainDay);
  SafeActive(_cash, lCash > 0);
  SafeActive(_default, lDefault > 0);
  SafeActive(_food, lFood > 0);
  // Amounts are written to hidden viewers too, so all three must be bound even when a subscription
  // gives one currency.
  _cash->SetMoney(eCostType::CASH, lCash, true);
  _default->SetMoney(eMoneyType::DEFAULT, lDefault, true);
  _food->SetMoney(eCostType::FOOD, lFood, true);
}
