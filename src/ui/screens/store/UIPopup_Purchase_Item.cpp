/*
 * Lets the player pick how many of one thing to buy, or take it for an advert, and answers through
 * onClicked. Both OnOpen methods start with Begin, then set the unit price and work out maxCnt
 * from the money owned and the purchase limit. Changes of cnt, by the max and min buttons or by
 * holding plus or minus, go through CheckCount, which forces it into range and redraws the count,
 * the buttons and the total. Begin clears onClicked, so the opener must set it after OnOpen.
 */
#include "ui/screens/store/UIPopup_Purchase_Item.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/events/EventTableData.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/EventRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UIPopup_Purchase_Item)

using namespace Drawing;

void UIPopup_Purchase_Item::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, icon, productName, localDesc, object_nonAd, object_ad, rubyDiaPanel, nonRubyDiaPanel, plusClickHandler,
         minusClickHandler, plusButton, minusButton, maxButton, minButton, countText, moneyViewer_OnePrice,
         moneyViewer_OnePrice_ruby, moneyViewer_Price, moneyViewer_Price_ruby, moneyViewer_Price_rubyDia, okButton,
         adButton);
  OPTIONAL_FIELDS(f, getCount, adText, cancelButton, adCancelButton);
  METHODS(f, OnClickOk, OnClickMax, OnClickMin);
}

void UIPopup_Purchase_Item::OnAwake() {
  okButton->onClick.Add(this, &UIPopup_Purchase_Item::OnClickOk);
  adButton->onClick.Add(this, &UIPopup_Purchase_Item::OnClickOk);
  if (cancelButton) cancelButton->onClick.Add(this, &UIPopup_Purchase_Item::ClosePopup);
  if (adCancelButton) adCancelButton->onClick.Add(this, &UIPopup_Purchase_Item::ClosePopup);
  maxButton->onClick.Add(this, &UIPopup_Purchase_Item::OnClickMax);
  minButton->onClick.Add(this, &UIPopup_Purchase_Item::OnClickMin);
  plusClickHandler->Init({this, &UIPopup_Purchase_Item::OnPressPlus}, {this, &UIPopup_Purchase_Item::OnRelease},
                         {this, &UIPopup_Purchase_Item::OnHold});
  minusClickHandler->Init({this, &UIPopup_Purchase_Item::OnPressMinus}, {this, &UIPopup_Purchase_Item::OnRelease},
                          {this, &UIPopup_Purchase_Item::OnHold});
}

// Both OnOpen methods call this first, to clear what the last product left. The two panels stay
// hidden until one is chosen, and a maxCnt of 0 means that nothing can be bought.
void UIPopup_Purchase_Item::Begin() {
  onClicked = nullptr;
  calculationType = CalculationType::NONE;
  interval = 0;
  SafeActive(object_nonAd, false);
  SafeActive(object_ad, false);
  cnt = 1;
  maxCnt = 0;
  _product = nullptr;
  _slotProduct = nullptr;
}

void UIPopup_Purchase_Item::ShowUnitPrice(eCostType::e eType, int64_t nUnit) {
  _unitType = eType;
  _unitPrice = nUnit;
  const bool special = eType == eCostType::SPECIAL;
  SafeActive(rubyDiaPanel, special);
  SafeActive(nonRubyDiaPanel, !special);
  moneyViewer_OnePrice->SetMoney(eType, nUnit, true);
  moneyViewer_OnePrice_ruby->SetMoney(eType, nUnit, true);
}

void UIPopup_Purchase_Item::OnOpen(Ptr<StoreTableData_Product> pProduct) {
  Begin();
  _product = pProduct;
  if (!_product) return;
  const StoreTableData_Product& product = *_product;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();

  SafeSetImage(icon, SpriteOf(GameTable_Icon::Instance()->FindIconData(product.icon)));
  const std::string name = Localised(product.localName);
  SafeSetText(productName, name);
  SafeSetText(localDesc, product.localDesc.empty() ? name : name + "\n" + Localised(product.localDesc));
  SafeSetText(getCount, Format("{0}", product.getCount));

  if (std::ranges::count(GameTable_Store::ad_items, product.TId()) > 0) {
    const bool adFree = UserDataManager::Instance()->CheckAdsFreeTime_Done();
    SafeSetText(adText, Localised(adFree ? "UI_ClaimAdsReward" : "UI_Advertisement"));
    // An advert has no price or limit: cnt keeps the 1 from Begin. CheckCount is not called, as it
    // would turn cnt into 0 while maxCnt is 0.
    SafeActive(object_ad, true);
    return;
  }

  SafeActive(object_nonAd, true);
  const bool special = product.purchaseType == eCostType::SPECIAL;
  ShowUnitPrice(product.purchaseType, product.purchaseValue);

  // The wallet in full: a player may hold more than a 32-bit count of a currency.
  int64_t wallet = me ? me->GetMoney(product.purchaseType) : 0;
  if (special && me) wallet += me->GetMoney(eCostType::CASH);
  // A product for nothing, such as the daily gift, is taken one at a time rather than never.
  const int64_t most = product.purchaseValue > 0 ? wallet / product.purchaseValue : 1;
  // Capped before the cast, as the quotient may be too large for an int. With 1000 owned and a
  // price of 300 it is 3.
  maxCnt = static_cast<int>(std::min<int64_t>(most, std::numeric_limits<int>::max()));

  if (GameTable_Store::Instance()->FindDynamicProduct(product.TId()) && maxCnt >= 1) {
    maxCnt = 1;
  } else if (product.conditionValue > 0 && !eMissionType::CheckPopupPackage(product.condition) && me) {
    int used = 0;
    if (product.condition == eMissionType::TimedFree) {
      const auto& history = me->TodayFreeGachaHistory();
      if (history)
        used = static_cast<int>(std::ranges::count(history->list, product.TId(), &ServerData_PurchaseDataGacha::id));
    } else {
      used = me->GetLimitedStoreItemPurchasedCount(product);
    }
    // With a limit of 5, 3 used and money for 10, 2 remain. A use beyond the limit gives a
    // negative number, which CheckCount treats as none.
    maxCnt = std::min(product.conditionValue - used, maxCnt);
  }
  CheckCount();
}

void UIPopup_Purchase_Item::OnOpen(const std::string& szEventStoreTid, Ref<UIList_EntitySlot> pSlot) {
  Begin();
  _slotProduct = pSlot;
  SafeActive(object_nonAd, true);
  const Ptr<EventStoreListData> row = pSlot ? pSlot->EventStoreListData() : nullptr;
  const Ptr<RandomBoxTableData> box =
      row ? GameTable_RandomBox::Instance()->FindRandomBoxData(row->itemValue) : nullptr;
  // Without a row or a box maxCnt is still 0, so CheckCount shows 0 and switches the ok button
  // off.
  if (!row || !box) return CheckCount();

  SafeSetImage(icon, InnerIcon(*box));
  const std::string name = Localised(box->nameLocale);
  SafeSetText(productName, name);
  SafeSetText(localDesc, box->descLocale.empty() ? name : name + "\n" + Localised(box->descLocale));
  // The amount in a box is read from its first element alone; a row of 2 boxes with 10 in each
  // shows 20.
  const int perBox = box->elements.empty() || !box->elements.front() ? 0 : box->elements.front()->maxCount;
  SafeSetText(getCount, Format("{0}", row->getCount * perBox));
  ShowUnitPrice(row->purchaseType, row->purchaseValue);

  // Whatever the price type, an event's store is paid with the event's token.
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto goods = me ? me->GetEventGoods(row->eventTokenName) : nullptr;
  const int64_t wallet = goods ? goods->value : 0;
  maxCnt = row->purchaseValue > 0
               ? static_cast<int>(std::min<int64_t>(wallet / row->purchaseValue, std::numeric_limits<int>::max()))
               : 1;
  if (row->conditionValue > 0 && !eMissionType::CheckPopupPackage(row->condition)) {
    const auto record = me ? me->GetEventUseRecord(szEventStoreTid) : nullptr;
    int used = 0;
    if (record) {
      const auto entry = record->FindRecordData(row->itemValue);
      // The record keeps its number as text; strtol reads text that is no number as 0, so nothing
      // counts as used.
      used = entry ? static_cast<int>(std::strtol(entry->value.c_str(), nullptr, 10)) : 0;
    }
    maxCnt = std::min(row->conditionValue - used, maxCnt);
  }
  CheckCount();
}

Ptr<Sprite> UIPopup_Purchase_Item::InnerIcon(RandomBoxTableData& box) {
  Ptr<Sprite> sprite = SpriteOf(box.iconData);
  if (!box.showIconInnerBox) return sprite;
  // The box is rolled once, and shows the last of what that roll gives.
  RandomBoxProcessResult roll;
  GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(box, roll);
  ServerData_CoreData gains;
  roll.ToInsertData(gains);
  // Later groups win: items, then money, food and equipment. A roll with both money and a known
  // piece of equipment shows the equipment.
  for (const auto& item : gains.itemData) {
    const auto row = item ? GameTable_Item::Instance()->FindItemData(item->itemTid, false) : nullptr;
    if (row) sprite = SpriteOf(row->iconData);
  }
  for (const eMoneyType::e type : {eMoneyType::DEFAULT, eMoneyType::SPECIAL, eMoneyType::TOKEN_PVP,
                                   eMoneyType::RUNEDUST, eMoneyType::GOLDDUST, eMoneyType::RAIDPOINT}) {
    if (roll.money.at(type) > 0) sprite = GameDefine::GetMoneyIcon(type);
  }
  if (roll.food > 0) sprite = GameDefine::GetMoneyIcon(eCostType::FOOD);
  for (const auto& piece : gains.itemDataEquip) {
    const auto row = piece ? GameTable_Item::Instance()->FindItemData(piece->tId, false) : nullptr;
    if (!row) break;
    sprite = SpriteOf(row->iconData);
  }
  return sprite;
}

void UIPopup_Purchase_Item::CheckCount() {
  // After this cnt lies between 1 and maxCnt, or is 0 when nothing can be bought, which also
  // disables the ok button.
  if (maxCnt > 0) {
    cnt = std::clamp(cnt, 1, maxCnt);
  } else {
    cnt = 0;
  }
  SafeSetText(countText, Format("{0}", cnt));
  SafeSetInteractable(okButton, cnt > 0);
  SafeSetInteractable(plusButton, maxCnt > 0 && cnt < maxCnt);
  SafeSetInteractable(maxButton, maxCnt > 0 && cnt < maxCnt);
  SafeSetInteractable(minusButton, maxCnt > 0 && cnt > 1);
  SafeSetInteractable(minButton, maxCnt > 0 && cnt > 1);

  const int64_t total = _unitPrice * cnt;
  if (_unitType != eCostType::SPECIAL) {
    moneyViewer_Price->SetMoney(_unitType, total);
    return;
  }
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const int64_t owned = me ? me->GetMoney(eCostType::SPECIAL) : 0;
  // SPECIAL is used up first and CASH covers the rest: a total of 500 with 300 SPECIAL owned shows
  // 300 and 200.
  const int64_t fromSpecial = std::min(owned, total);
  moneyViewer_Price_ruby->SetMoney(eCostType::SPECIAL, fromSpecial);
  moneyViewer_Price_rubyDia->SetMoney(eCostType::CASH, total - fromSpecial);
}

void UIPopup_Purchase_Item::OnClickOk() {
  // Copied first, since the handler may set onClicked anew. The popup closes afterwards, so the
  // opener reads its choice while it is still open.
  const auto answer = onClicked;
  answer(Ref(this));
  ClosePopup();
}

void UIPopup_Purchase_Item::OnClickMax() {
  cnt = maxCnt;
  CheckCount();
}

void UIPopup_Purchase_Item::OnClickMin() {
  cnt = 1;
  CheckCount();
}

// Holding plus or minus: one step at once, more while it is held, and every frame once held long enough.

void UIPopup_Purchase_Item::OnPress(CalculationType type) {
  calculationType = type;
  // No tick equals -1, so the first OnHold of a press moves the count at once.
  prevTick = -1;
  interval = 0;
  _lastHold = 0;
}

void UIPopup_Purchase_Item::OnHold(float seconds) {
  const Ref<Button> held = calculationType == CalculationType::PLUS ? plusButton : minusButton;
  const float delta = std::max(0.0f, seconds - _lastHold);
  // Updated before the return below, so that time spent at a limit does not come back as one large
  // step.
  _lastHold = seconds;
  if (calculationType == CalculationType::NONE || !held->IsInteractable()) return;
  // The argument is the whole time held, so interval grows faster the longer the press lasts, and
  // step grows with it. At 0.02 seconds a frame, an interval of 50 gives a step of about 1 each
  // frame.
  interval += static_cast<int64_t>(seconds * 10);
  const float step = delta * static_cast<float>(interval);
  if (calculationType == CalculationType::PLUS) {
    // Partial steps are dropped, here by trunc and below by ceil: from 5, a step of 0.6 leaves 5
    // both ways. A count left unmoved then changes by one whenever interval / 5 reaches a new
    // value.
    const int n = static_cast<int>(std::trunc(static_cast<float>(cnt) + step));
    if (n != cnt) {
      cnt = n;
    } else if (interval / 5 != prevTick) {
      cnt = n + 1;
    }
  } else {
    const int n = static_cast<int>(std::ceil(static_cast<float>(cnt) - step));
    if (n != cnt) {
      cnt = n;
    } else if (interval / 5 != prevTick) {
      cnt = n - 1;
    }
  }
  prevTick = interval / 5;
  // A step may overshoot either end; this brings the count back into range.
  CheckCount();
}

void UIPopup_Purchase_Item::OnRelease(float) {
  interval = 0;
  // With NONE set, an OnHold that arrives late changes nothing.
  calculationType = CalculationType::NONE;
  CheckCount();
}
