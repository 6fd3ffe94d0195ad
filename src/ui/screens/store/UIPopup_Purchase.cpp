/*
 * Draws a purchase to confirm and hands the answer back through callbacks. OnOpen takes the
 * product, the coupons and the advert, sets the buttons and calls Refresh, which redraws what
 * depends on the product and the chosen coupon. Price is worked out from these two on each call,
 * so the figure drawn and the one the opener reads agree. OnOpen clears onClicked, so the opener
 * must set it after that call.
 */
#include "ui/screens/store/UIPopup_Purchase.h"

#include <algorithm>

#include "base/Format.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rows/ItemRows.h"

DEFINE_COMPONENT(UIPopup_Purchase)

using namespace Drawing;

namespace {

std::string Wallet(int64_t value) {
  // The pattern demands no digit, so zero can come out as empty text; 1234567 gives 1,234,567.
  const std::string text = Format("{0:#,###}", value);
  return text.empty() ? "0" : text;
}

}  // namespace

void UIPopup_Purchase::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, purchaseMessage, item_Icon, item_Name, moneyViewer_Owned, moneyViewer_Price, button_Buy, button_Buy_OK,
         button_Ad, rubyDiaPanel, nonRubyDiaPanel, rubydia_rubyVal, rubydia_diaVal, rubydoa_price, content_CouponRoot,
         contentRoot_CouponList, contentInstance_CouponList);
  OPTIONAL_FIELDS(f, packageName, panelInfo, item_Desc, item_Count, item_Root_Bonus, item_Bonus, adText);
}

void UIPopup_Purchase::OnAwake() {
  button_Buy->onClick.Add(this, &UIPopup_Purchase::OnClickBuy);
  button_Buy_OK->onClick.Add(this, &UIPopup_Purchase::OnClickBuy);
  _couponPool.Init(contentInstance_CouponList, contentRoot_CouponList);
}

void UIPopup_Purchase::OnOpen(Ptr<StoreTableData_Product> pProduct, std::vector<Ptr<GameItemData_Coupon>> vCoupons,
                              Callback<Ptr<StoreTableData_Product>> pAdAction, Ptr<StoreTableData_Product> pAdProduct) {
  _product = std::move(pProduct);
  couponList = std::move(vCoupons);
  adAction = std::move(pAdAction);
  adProduct = std::move(pAdProduct);
  onClicked = nullptr;
  SetButtons();
  // The first coupon is chosen in advance, so a popup with coupons opens at the discounted price.
  _coupon = couponList.empty() ? nullptr : couponList.front();
  Refresh();
}

int64_t UIPopup_Purchase::Price() const {
  if (!_product) return 0;
  const int64_t price = _product->purchaseValue;
  // The discount is a fraction of the price, cut to a whole number before it is taken off: 150 at
  // 0.25 loses 37, not 37.5, and costs 113.
  return _coupon ? price - static_cast<int64_t>(_coupon->discount * static_cast<float>(price)) : price;
}

void UIPopup_Purchase::SetButtons() {
  // An advert action swaps button_Buy for button_Buy_OK and button_Ad; both buy buttons run
  // OnClickBuy.
  const bool advert = static_cast<bool>(adAction);
  SafeActive(button_Buy, !advert);
  SafeActive(button_Buy_OK, advert);
  SafeActive(button_Ad, advert);
  // OnOpen can run again on the same popup; without this the advert handler would pile up and one
  // tap would run it twice.
  button_Ad->onClick.RemoveAll(this);
  if (!advert) return;
  button_Ad->onClick.Add(this, &UIPopup_Purchase::OnClickAd);

  const bool adFree = UserDataManager::Instance()->CheckAdsFreeTime_Done();
  std::string label = Localised(adFree ? "UI_ClaimAdsReward" : "UI_Advertisement");
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto& history = me ? me->TodayFreeGachaHistory() : nullptr;
  const auto counted = [&](eGameEnvVar::e most, int seen) {
    const int max = GameTable_EnvVars::GetVarInt(most);
    // Shows what is left, not what was used: one view out of three reads (2/3).
    label = Format("{0}\n({1}/{2})", label, max - seen, max);
  };
  if (_product->itemValue == "Static_Premium_Summon") {
    counted(eGameEnvVar::GAME_AD_CHARACET_REWARD_GET_MAX_COUNT, history ? history->adViewCountCharacter : 0);
  } else if (_product->itemValue == "Static_Premium_Summon_Equip") {
    counted(eGameEnvVar::GAME_AD_EQUIP_REWARD_GET_MAX_COUNT, history ? history->adViewCountEquip : 0);
  }
  SafeSetText(adText, label);
}

void UIPopup_Purchase::Refresh() {
  if (!_product) return;
  const StoreTableData_Product& product = *_product;
  const std::string name = Localised(product.localName);
  const std::string desc = Localised(product.localDesc);
  const std::string message = Localised(product.purchaseMessage, name);
  // Only an event product with a description puts the message in packageName. For the others that
  // text is blanked, as it may still hold an earlier product's message.
  if (product.category != eStoreMenu::Store_Event || product.localDesc.empty()) {
    SafeSetText(packageName, "");
    SafeSetText(purchaseMessage, message);
  } else {
    SafeSetText(packageName, message);
    SafeSetText(purchaseMessage, desc);
  }

  SafeSetImage(item_Icon, SpriteOf(GameTable_Icon::Instance()->FindIconData(product.icon)));
  SafeSetText(item_Name, name);
  SafeSetText(item_Desc, desc);
  ShowText(item_Count, Format("X{0}", product.getCount), product.getCount > 0);
  SafeActive(item_Root_Bonus, product.bonusCount > 0);
  SafeSetText(item_Bonus, Format("+{0}", product.bonusCount));

  const int64_t price = Price();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool special = product.purchaseType == eCostType::SPECIAL && rubyDiaLogic::useRubyDiaLogic;
  SafeActive(rubyDiaPanel, special);
  SafeActive(nonRubyDiaPanel, !special);
  if (special) {
    SafeSetText(rubydia_rubyVal, Wallet(me ? me->GetMoney(eCostType::SPECIAL) : 0));
    SafeSetText(rubydia_diaVal, Wallet(me ? me->GetMoney(eCostType::CASH) : 0));
    SafeSetText(rubydoa_price, Wallet(price));
  } else {
    const bool cash = product.purchaseType == eCostType::ENCASH;
    moneyViewer_Price->SetMoney(product.purchaseType, price, cash);
    // ENCASH has no balance to show, so the owned viewer is hidden for it.
    SafeActive(moneyViewer_Owned, !cash);
    if (!cash) moneyViewer_Owned->SetMoney(product.purchaseType, me ? me->GetMoney(product.purchaseType) : 0, true);
  }

  SafeActive(content_CouponRoot, !couponList.empty());
  _couponPool.ChangeObjectCount(static_cast<int>(couponList.size()));
  for (int i = 0; i < std::ssize(couponList); ++i) {
    const Ref<UIList_CouponSlot> row = _couponPool.Item(i);
    row->SetData(couponList[i]);
    row->onClicked = {this, &UIPopup_Purchase::OnClickCoupon};
    row->SetFocus(couponList[i] == _coupon);
  }
}

void UIPopup_Purchase::OnClickCoupon(Ptr<GameItemData_Coupon> pCoupon) {
  // A second tap on the chosen coupon drops it, and Price goes back to the full amount.
  _coupon = pCoupon == _coupon ? nullptr : pCoupon;
  Refresh();
}

void UIPopup_Purchase::OnClickBuy() {
  // Copied first, since the handler may replace onClicked while it runs. The popup closes after
  // the answer, so the opener can still read the product, the coupon and the price.
  const auto answer = onClicked;
  answer(Ref(this));
  ClosePopup();
}

void UIPopup_Purchase::OnClickAd() {
  const auto watch = adAction;
  // The advert is tied to adProduct, not to the product on show.
  watch(adProduct);
  ClosePopup();
}
