/*
 * Fills one slot per running subscription with its name, the days left and the daily amounts of
 * cash, money and food, looked up through the store table and then the random box table.
 */
#include "ui/screens/store/UIPopup_Subscribe.h"

#include "base/Format.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/store/GameTable_Store.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/store/UIList_SubscribeSlot.h"

DEFINE_COMPONENT(UIPopup_Subscribe)

using namespace Drawing;

void UIPopup_Subscribe::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
}

void UIPopup_Subscribe::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_Subscribe::OnOpen(std::vector<std::string> vShopTID, std::vector<int> vDays) {
  // The lists are paired by position and cut to the shorter: 3 products with 2 day counts give 2
  // slots.
  const int count = static_cast<int>(std::min(vShopTID.size(), vDays.size()));
  _objectPool.ChangeObjectCount(count);
  const auto store = GameTable_Store::Instance();
  const auto boxes = GameTable_RandomBox::Instance();
  for (int i = 0; i < count; ++i) {
    const auto product = store->FindProduct(vShopTID[i]);
    // What a day of the subscription gives is the first reward of its first day.
    const auto days = product ? store->FindMonthlyData(product->itemValue) : nullptr;
    // Stays empty when the product, its monthly data or the reward of day 1 is missing; the slot
    // is still filled.
    std::string box;
    if (days) {
      const auto first = days->find(1);
      if (first != days->end() && !first->second.empty() && first->second.front())
        box = first->second.front()->randomBoxID;
    }
    // An unknown product shows its raw id in place of a name.
    _objectPool.Item(i)->SetData(product ? Localised(product->localName) : vShopTID[i], Format("D-{0}", vDays[i]),
                                 boxes->RandomBoxDataCash(box), boxes->RandomBoxDataMoney(box),
                                 boxes->RandomBoxDataFood(box));
  }
}
