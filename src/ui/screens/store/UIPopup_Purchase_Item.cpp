#include "ui/screens/store/UIPopup_Purchase_Item.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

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

void UIPopup_Purchase_Item::OnOpen(Ptr<StoreTableData_Product> pProduct) {
  _product = pProduct;
  onClicked = nullptr;
  calculationType = CalculationType::NONE;
  interval = 0;
  SafeActive(object_nonAd, false);
  SafeActive(object_ad, false);
  cnt = 1;
  maxCnt = 0;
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
    SafeActive(object_ad, true);
    return;
  }

  SafeActive(object_nonAd, true);
  const bool special = product.purchaseType == eCostType::SPECIAL;
  SafeActive(rubyDiaPanel, special);
  SafeActive(nonRubyDiaPanel, !special);
  moneyViewer_OnePrice->SetMoney(product.purchaseType, int64_t{product.purchaseValue}, true);
  moneyViewer_OnePrice_ruby->SetMoney(product.purchaseType, int64_t{product.purchaseValue}, true);

  // The wallet in full: a player may hold more than a 32-bit count of a currency.
  int64_t wallet = me ? me->GetMoney(product.purchaseType) : 0;
  if (special && me) wallet += me->GetMoney(eCostType::CASH);
  const int64_t most = product.purchaseValue > 0 ? wallet / product.purchaseValue : 0;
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
    maxCnt = std::min(product.conditionValue - used, maxCnt);
  }
  CheckCount();
}

void UIPopup_Purchase_Item::CheckCount() {
  if (!_product) return;
  const StoreTableData_Product& product = *_product;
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

  const int64_t total = int64_t{product.purchaseValue} * cnt;
  if (product.purchaseType != eCostType::SPECIAL) {
    moneyViewer_Price->SetMoney(product.purchaseType, total);
    return;
  }
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const int64_t owned = me ? me->GetMoney(eCostType::SPECIAL) : 0;
  const int64_t fromSpecial = std::min(owned, total);
  moneyViewer_Price_ruby->SetMoney(eCostType::SPECIAL, fromSpecial);
  moneyViewer_Price_rubyDia->SetMoney(eCostType::CASH, total - fromSpecial);
}

void UIPopup_Purchase_Item::OnClickOk() {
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
  prevTick = -1;
  interval = 0;
  _lastHold = 0;
}

void UIPopup_Purchase_Item::OnHold(float seconds) {
  const Ref<Button> held = calculationType == CalculationType::PLUS ? plusButton : minusButton;
  const float delta = std::max(0.0f, seconds - _lastHold);
  _lastHold = seconds;
  if (calculationType == CalculationType::NONE || !held->IsInteractable()) return;
  interval += static_cast<int64_t>(seconds * 10);
  const float step = delta * static_cast<float>(interval);
  if (calculationType == CalculationType::PLUS) {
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
  CheckCount();
}

void UIPopup_Purchase_Item::OnRelease(float) {
  interval = 0;
  calculationType = CalculationType::NONE;
  CheckCount();
}
