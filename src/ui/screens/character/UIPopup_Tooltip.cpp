/*
 * Lays out the contents of a reward as a grid of slots, or shows a single named icon. OnOpen
 * counts the entries first, sizes the grid and the slot pool by that count, and then hands out the
 * slots one after another. The count and the filling are separate passes over the same data, so
 * each condition in EntryCount must match the one in OnOpen. A reward with nothing to show closes
 * the tooltip at once.
 */
#include "ui/screens/character/UIPopup_Tooltip.h"

#include <algorithm>

#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/EventRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UIPopup_Tooltip)

namespace {

/// The money of a reward in the order that the tooltip shows it.
std::vector<std::pair<eMoneyType::e, int64_t>> Money(const ServerData_Money& money) {
  return {{eMoneyType::DEFAULT, money.moneyDefault},
          {eMoneyType::SPECIAL, money.moneySpecial},
          {eMoneyType::RUNEDUST, money.runeDust},
          {eMoneyType::GOLDDUST, money.goldDust},
          {eMoneyType::RAIDPOINT, money.raidPoint}};
}

// A missing cash state or a list too short for the type counts as 0.
int64_t Cash(const ServerData_Money& money, int type) {
  const auto& amounts = money.cashState ? money.cashState->data : NullableList<int64_t>();
  return type < std::ssize(amounts) ? amounts[type] : 0;
}

}  // namespace

void UIPopup_Tooltip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _gridRoot, _contentRoot, _contentInstance);
}

void UIPopup_Tooltip::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

// Amounts of 0 or less take no slot, and each comparison adds 0 or 1. Two items, 500 default money
// and no other money give 2 + 1 = 3.
int UIPopup_Tooltip::EntryCount(const ServerData_CoreData& pCore) {
  int count = static_cast<int>(pCore.charData.size() + pCore.itemData.size() + pCore.itemDataEquip.size() +
                               pCore.itemDataRune.size());
  if (pCore.moneyData) {
    for (int type = 0; type < eCashType::Max; ++type) count += Cash(*pCore.moneyData, type) > 0;
    for (const auto& [type, amount] : Money(*pCore.moneyData)) count += amount > 0;
  }
  if (pCore.foodData && pCore.foodData->stack > 0) ++count;
  // Event goods are counted without looking at their amount, just as OnOpen gives each a slot.
  if (pCore.eventGoods) count += static_cast<int>(pCore.eventGoods->goods.size());
  return count;
}

// Needs at least one entry. The row value counts rows beyond the first: if LINEMAXCOUNT were 5, 7
// entries would give 5 columns and 6 / 5 = 1 extra row, so 4 steps in width and 1 in height on top
// of BASESIZE.
Vector2 UIPopup_Tooltip::GridSize(int nEntries) {
  const int columns = std::min(nEntries, LINEMAXCOUNT);
  const int rows = (nEntries - 1) / LINEMAXCOUNT;
  return {BASESIZE + SLOTSIZE_X * float(columns - 1), BASESIZE + SLOTSIZE_Y * float(rows)};
}

// Hands out the pool's next slot and advances the caller's index.
Ref<UIList_EntitySlot> UIPopup_Tooltip::NextSlot(int& nIndex) { return _objectPool.Item(nIndex++); }

void UIPopup_Tooltip::OnOpen(Ptr<ServerData_CoreData> pCore, Ref<RectTransform> tParent,
                             const std::string& szIconName) {
  // An icon name takes precedence over the reward: it goes into the template slot itself, and
  // neither the grid nor the pool is touched.
  if (!szIconName.empty()) {
    _contentInstance->SetData(szIconName, 0);
    return;
  }
  const int entries = pCore ? EntryCount(*pCore) : 0;
  if (entries < 1) return DoCloseInstant();

  if (tParent) Object()->SetParent(tParent->Object());
  _gridRoot->SetSize(GridSize(entries));
  _gridRoot->Object()->SetLocalPosition({});
  _gridRoot->Object()->SetLocalScale(Vector3::One());

  // The pool must have its full count before NextSlot draws from it. The order of the blocks below
  // is the order on screen.
  _objectPool.ChangeObjectCount(entries);
  int index = 0;
  // A reply that carries only things may leave its money out.
  if (pCore->moneyData) {
    const ServerData_Money& money = *pCore->moneyData;
    for (int type = 0; type < eCashType::Max; ++type) {
      if (Cash(money, type) > 0) NextSlot(index)->SetData(static_cast<eCashType::e>(type), Cash(money, type));
    }
    for (const auto& [type, amount] : Money(money)) {
      if (amount > 0) NextSlot(index)->SetData(type, amount);
    }
  }
  if (pCore->foodData && pCore->foodData->stack > 0) NextSlot(index)->SetDataFood(pCore->foodData->stack);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // A character is first turned into client data built with the player's own data.
  for (const auto& character : pCore->charData) NextSlot(index)->SetData(character->CreateClientData(me.Get()));
  for (const auto& item : pCore->itemData) NextSlot(index)->SetData(item);
  for (const auto& piece : pCore->itemDataEquip) NextSlot(index)->SetData(piece);
  for (const auto& rune : pCore->itemDataRune) NextSlot(index)->SetData(rune);
  if (pCore->eventGoods) {
    for (const auto& goods : pCore->eventGoods->goods) NextSlot(index)->SetData(goods);
  }
}
