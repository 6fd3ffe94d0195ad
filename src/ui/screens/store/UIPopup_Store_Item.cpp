/*
 * Draws the store's lists of goods and carries a tap on a slot through to a purchase. Refresh
 * empties both slot pools and fills the one for the current category with the menu's fixed
 * products, then its rotating ones; a rotating list that is not at hand is requested instead.
 * OnClickSlot hands a product to OnClickPurchase, which sends real-money products to InAppManager
 * and the rest through a confirmation dialog, then on to an advertisement or a server request.
 * Each path sets _purchaseTID before it sends its request or handles its reply.
 */
#include "ui/screens/store/UIPopup_Store_Item.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/GameTable_Store.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_Purchase_Item.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/money/UserCounters.h"
#include "ui/widgets/store/UIList_StoreSlot.h"

DEFINE_COMPONENT(UIPopup_Store_Item)

using namespace Drawing;

namespace {

constexpr std::string_view kAdsFreePack = "Package_Store_AdsFree_Monthly_Pack";

// A null product is no package, so RefreshTab can ask about the first entry of an empty list.
bool IsPackageLook(const Ptr<StoreTableData_Product>& product) {
  return product && (product->itemType == eStoreItemType::Package || product->itemType == eStoreItemType::Monthly ||
                     product->itemType == eStoreItemType::ADS);
}

// For these conditions conditionValue is a number of purchases. PurchaseWithCash refuses on these
// alone; a product with another condition goes on to billing uncounted.
bool IsCountedLimit(eMissionType::e condition) {
  return condition == eMissionType::LifetimeLimit || condition == eMissionType::MonthlyLimit ||
         condition == eMissionType::WeeklyLimit || condition == eMissionType::DailyLimit ||
         condition == eMissionType::TimeLimit;
}

}  // namespace

void UIPopup_Store_Item::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _button_Store, _button_Charge, _root_Large, _contentRoot_Large, _contentInstance_Large, _root_Small,
         _contentRoot_Small, _contentInstance_Small);
  // A layout may lack these, so code that uses them tests the reference or goes through the Safe
  // helpers. The fields above are used directly, as OnWake does with _button_Store.
  OPTIONAL_FIELDS(f, _storeEffect, _chargeEffect, _button_Refresh, _button_Refresh_Cost, _userMoneyViewer,
                  _button_MoneyInfo, _remainTime, m_bonusProduct_Obj, m_soldOutNotice, m_rebuyDesc,
                  m_remainBonus_buyCount, _root_Refund_Guide, _button_RefundGuide);
  METHODS(f, OnClickStore, OnClickCharge, OnClickRefresh, OnClickMoneyViewer, OnClickRefundGuide);
}

void UIPopup_Store_Item::OnWake() {
  Base::OnWake();
  _button_Store->onClick.Add(this, &UIPopup_Store_Item::OnClickStore);
  _button_Charge->onClick.Add(this, &UIPopup_Store_Item::OnClickCharge);
  if (_button_Refresh) _button_Refresh->onClick.Add(this, &UIPopup_Store_Item::OnClickRefresh);
  if (_button_MoneyInfo) _button_MoneyInfo->onClick.Add(this, &UIPopup_Store_Item::OnClickMoneyViewer);
  if (_button_RefundGuide) _button_RefundGuide->onClick.Add(this, &UIPopup_Store_Item::OnClickRefundGuide);
  // The pools need their slot and parent before Refresh first calls ChangeObjectCount on them.
  _objectPool_Large.Init(_contentInstance_Large, _contentRoot_Large);
  _objectPool_Small.Init(_contentInstance_Small, _contentRoot_Small);
}

void UIPopup_Store_Item::OnClose() {
  Base::OnClose();
  // The next opening starts with no shop currency marked as shown.
  _pushHeadlineOverrideMoneyType = false;
}

void UIPopup_Store_Item::OnFixedStep() {
  Base::OnFixedStep();
  if (_remainTime && PopupState() != ePopupState::eClosed) SafeSetText(_remainTime, AdsFreeTimeText());
}

// Drawing

void UIPopup_Store_Item::Refresh(eStoreCategory::e eCategory, eStoreMenu::e eMenu) {
  // This comes first because the rest works from _categoryType, _menuType and _menuData, not from
  // the arguments: OnClickStore, for one, passes eStoreMenu::Max instead of a particular menu.
  Base::Refresh(eCategory, eMenu);
  // A purchase that the app store took but the server never saw, as when the game died in between, is delivered
  // where the player looks for it.
  if (_categoryType == eStoreCategory::Charge && !InAppManager::Instance()->IsPurchasingNow)
    InAppManager::Instance()->ConsumeProduct();
  CheckBonusProduct(_categoryType, _menuType);
  // Both pools are emptied before the menu is tested, so a missing menu, or a list that is still
  // being requested, leaves no slots of the previous tab behind.
  _objectPool_Large.ChangeObjectCount(0);
  _objectPool_Small.ChangeObjectCount(0);
  if (!_menuData) return;
  const StoreTableData_Menu& menu = *_menuData;

  SafeActive(_button_Refresh, menu.dynamicList && !menu.showMileage);
  if (_button_Refresh_Cost)
    _button_Refresh_Cost->SetMoney(menu.dynamicListChangeType, int64_t{menu.dynamicListChangeValue});
  SafeActive(_root_Refund_Guide, menu.moneyType == eCostType::ENCASH && !menu.showMileage);
  // Has to follow the line that shows or hides _root_Refund_Guide, because BlankCheck reads its
  // active state.
  BlankCheck();

  const ProductList products = CheckViewItems();
  const std::optional<ProductList> rotating = GetDynamicList(menu.TId());
  // Until the rotating list is there nothing is drawn, not even the fixed products. The request
  // passes false here, where the refresh button passes true.
  if (menu.dynamicList && !rotating) return RequestStoreHistory(false);

  if (_categoryType != eStoreCategory::Store && _categoryType != eStoreCategory::Charge) return;
  auto& pool = _categoryType == eStoreCategory::Store ? _objectPool_Small : _objectPool_Large;
  const int rotatingCount = menu.dynamicList && rotating ? static_cast<int>(rotating->size()) : 0;
  // The pool is sized for both lists at once, as the second pass continues where the first ended.
  // With 5 fixed and 3 rotating products it holds 8 slots, and the rotating ones start at the
  // index that the first pass returned.
  pool.ChangeObjectCount(static_cast<int>(products.size()) + rotatingCount);
  const int filled = SetStoreListData(pool, products, 0);
  // Under Charge the first pass may have shown the empty state and set the pool back to 0; the
  // rotating goods are then left out.
  if (rotatingCount > 0 && !IsEmptyShown()) SetStoreListData(pool, *rotating, filled);
  // Covers a menu with no goods of either kind. The second test keeps ShowEmpty from running again
  // if SetStoreListData has already called it.
  if (pool.ActivatedCount() == 0 && !IsEmptyShown()) ShowEmpty();
}

void UIPopup_Store_Item::RefreshTab() {
  // Reads and clears the mark in one step, so it stays down unless the new menu has a currency of
  // its own.
  if (std::exchange(_pushHeadlineOverrideMoneyType, false)) SafeActive(_userMoneyViewer, false);
  const eMoneyType::e shopMoney = eStoreMenu::GetOverrideViewMoneyType(_menuType);
  // Max stands for a menu without its own currency, for which both the viewer and its info button
  // are hidden.
  SafeActive(_userMoneyViewer, shopMoney != eMoneyType::Max);
  SafeActive(_button_MoneyInfo, shopMoney != eMoneyType::Max);
  if (shopMoney != eMoneyType::Max) {
    if (_userMoneyViewer) _userMoneyViewer->SetMoneyType(shopMoney);
    _pushHeadlineOverrideMoneyType = true;
  }

  // The button of the category on show is disabled and its effect lit, so a tap cannot reopen the
  // same category.
  SafeSetInteractable(_button_Store, _categoryType != eStoreCategory::Store);
  SafeActive(_storeEffect, _categoryType == eStoreCategory::Store);
  SafeSetInteractable(_button_Charge, _categoryType != eStoreCategory::Charge);
  SafeActive(_chargeEffect, _categoryType == eStoreCategory::Charge);

  // Each category fills one pool, so the list that shows is the one that it fills: the shops' goods small, the
  // real-money products and packages large.
  Ptr<StoreTableData_Product> first;
  if (_menuData) {
    // Rotating products are looked at only when there are no fixed ones, the same order in which
    // Refresh places them. With neither, first stays null and the category alone decides the
    // layout.
    const ProductList products = CheckViewItems();
    if (!products.empty()) {
      first = products.front();
    } else if (const auto rotating = GetDynamicList(_menuData->TId()); rotating && !rotating->empty()) {
      first = rotating->front();
    }
  }
  const bool large = IsPackageLook(first) || _categoryType == eStoreCategory::Charge;
  SafeActive(_root_Large, large);
  SafeActive(_root_Small, !large);
  Base::RefreshTab();
}

// Finds out from the purchase history whether a bonus product was bought. The search stops at the
// first record with a count above 0; without a user or a history the count stays 0 and the
// sold-out notice stays hidden.
void UIPopup_Store_Item::CheckBonusProduct(eStoreCategory::e eCategory, eStoreMenu::e eMenu) {
  const bool isBonus = eCategory == eStoreCategory::Charge && eMenu == eStoreMenu::Charge_Bonus;
  SafeActive(m_bonusProduct_Obj, isBonus);
  if (!isBonus) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto& history = me ? me->LimitedItemPurchaseHistory() : nullptr;
  int count = 0;
  if (history) {
    for (const auto& record : history->list) {
      // Bonus products are recognised by their id alone, so a new one has to carry this word to be
      // counted.
      if (record->id.find("Bonus") == std::string::npos) continue;
      const auto product = GameTable_Store::Instance()->FindProduct(record->id);
      // A record whose product is not in the table counts as 0, and the search goes on.
      count = product ? history->GetPurchasedCount(*product) : 0;
      if (count > 0) break;
    }
  }
  SafeActive(m_soldOutNotice, count >= 1);
  if (count >= 1) SafeSetText(m_rebuyDesc, Localised("Store_Weekly_Guide", 0));
  // The quota of 1 goes with the sold-out test above: one purchase reads 1 / 1 and shows the
  // notice, none reads 0 / 1.
  SafeSetText(m_remainBonus_buyCount, Format("{0} {1} / {2}", Localised("Store_Buy_Limit_Weekly"), count, 1));
}

int UIPopup_Store_Item::SetStoreListData(Qv::LocalObjectPool<UIList_StoreSlot_Item>& vPool, const ProductList& vProduct,
                                         int nStartInd) {
  // Real-money goods are listed only once InAppManager knows at least one product. Otherwise the
  // pool is emptied and 0 returned, which Refresh notices through IsEmptyShown.
  if (_categoryType == eStoreCategory::Charge && InAppManager::Instance()->GetProductCount() < 1) {
    ShowEmpty();
    vPool.ChangeObjectCount(0);
    return 0;
  }
  return FillSlots(vPool, vProduct, nStartInd, {this, &UIPopup_Store_Item::OnClickSlot},
                   [](UIList_StoreSlot_Item& slot, int) { SafeActive(slot.ButtonElements(), true); });
}

void UIPopup_Store_Item::ShowEmpty() {
  Base::ShowEmpty();
  // The slots that the pools were set up with are hidden too, so that none shows beside the empty
  // message.
  SafeActive(_contentInstance_Large, false);
  SafeActive(_contentInstance_Small, false);
}

void UIPopup_Store_Item::BlankCheck() {
  // The refund guide takes the place of the blank-menu text, so the two never show together from
  // here.
  if (_root_Refund_Guide && _root_Refund_Guide->IsActiveSelf()) return SafeActive(_text_BlankMenuDesc, false);
  Base::BlankCheck();
}

// Buttons

void UIPopup_Store_Item::OnClickRefresh() {
  if (!_menuData) return;
  // The new list is requested only from the callback, so a refresh that rubyDiaLogic does not
  // carry through sends nothing.
  rubyDiaLogic::RechargeStoreRefresh(Localised("Store_Refresh_List"), *_menuData,
                                     {this, [this] { RequestStoreHistory(true); }});
}

void UIPopup_Store_Item::OnClickMoneyViewer() {
  std::string key;
  // RefreshTab shows the info button for every currency but Max, so a shop currency without a case
  // here has a button that opens nothing.
  switch (eStoreMenu::GetOverrideViewMoneyType(_menuType)) {
    case eMoneyType::TOKEN_PVP: key = "Item_Token_PVPPoint_Info"; break;
    case eMoneyType::RUNEDUST: key = "Item_Token_RuneDust_Info"; break;
    case eMoneyType::GOLDDUST: key = "Item_Token_GoldDust_Info"; break;
    case eMoneyType::RAIDPOINT: key = "Item_Token_RaidPoint_Info"; break;
    default: return;
  }
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(key);
}

void UIPopup_Store_Item::OnClickRefundGuide() { Qv::Utils::OpenScreen("UIPopup_Withdrawal"); }

void UIPopup_Store_Item::OnClickSlot(Ref<UIList_StoreSlot> pSlot) {
  if (pSlot && pSlot->Product()) OnClickPurchase(pSlot->Product(), nullptr);
}

// Buying

void UIPopup_Store_Item::OnClickPurchase(Ptr<StoreTableData_Product> pData, Callback<> pOnResult) {
  if (!pData) return;
  _purchaseTID = pData->TId();
  // Real money skips the dialog and its quantity, and goes straight to billing.
  if (pData->purchaseType == eCostType::ENCASH) return PurchaseWithCash(pData, pOnResult);

  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Purchase_Item>("UIPopup_Purchase_Item", true);
  if (!dialog) return;
  dialog->OnOpen(pData);
  dialog->onClicked = {this, [this, pOnResult](Ref<UIPopup_Purchase_Item> confirmed) {
                         const Ptr<StoreTableData_Product> product = confirmed->product();
                         // Tested before the price, so a product paid for by watching an
                         // advertisement never meets the cost check.
                         if (std::ranges::count(GameTable_Store::ad_items, product->TId()) > 0) {
                           pOnResult();
                           return AdPurchase(product);
                         }
                         // Multiplied in 64 bits and capped for the int parameter: a price of
                         // 1,500,000 taken 2,000 times makes 3,000,000,000, which is passed on as
                         // 2,147,483,647 instead of wrapping to a negative cost.
                         const int64_t total = int64_t{product->purchaseValue} * confirmed->cnt;
                         if (!rubyDiaLogic::CostCheckLogic(
                                 product->purchaseType,
                                 static_cast<int>(std::min<int64_t>(total, int64_t{std::numeric_limits<int>::max()}))))
                           return;
                         // Reached only when the cost check passes; a refusal leaves without
                         // running pOnResult or sending a request.
                         pOnResult();
                         // Set again from the dialog's own product, since another tap may have
                         // changed it while the dialog was open.
                         _purchaseTID = product->TId();
                         RequestPurchase(product->TId(), false, nullptr, false, confirmed->cnt);
                       }};
}

void UIPopup_Store_Item::PurchaseWithCash(Ptr<StoreTableData_Product> pData, Callback<> pOnResult) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // With a conditionValue of 3, a player who has bought 3 is refused the fourth before billing
  // starts. Without user data this check is passed over.
  if (IsCountedLimit(pData->condition) && me &&
      me->GetLimitedStoreItemPurchasedCount(*pData) >= pData->conditionValue) {
    if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("GameErr_PurchasedLimited");
    return pOnResult();
  }
  const Ref<InAppManager> billing = InAppManager::Instance();
  // One billing at a time: a second attempt is logged and dropped, and its pOnResult is not
  // called.
  if (billing->IsPurchasingNow) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "#로그 [UIPopup_Store] Purchase Processing Now");
    return;
  }
  // Raised before the call, so that a further tap stops above and Refresh leaves ConsumeProduct
  // alone while the purchase runs.
  billing->IsPurchasingNow = true;
  billing->PurchaseAfterCheckGuest(pData, {this, [this, pData, pOnResult](Ptr<ServerResponse_Purchase> reply) {
                                             // A copy, because the captured callback is const
                                             // inside the lambda and may have to be replaced
                                             // below.
                                             Callback<> onResult = pOnResult;
                                             // For this pack, a reply with rewards runs the
                                             // success notice in place of the caller's callback,
                                             // not in addition to it.
                                             if (pData->TId() == kAdsFreePack && reply && reply->rewards) {
                                               onResult = [] {
                                                 if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>())
                                                   notice->Set("Store_Text_Buy_Success");
                                               };
                                             }
                                             // The reply comes later, when another product may
                                             // have been picked, so the id is put back before the
                                             // response is handled.
                                             _purchaseTID = pData->TId();
                                             OnResponsePurchase(reply, false, nullptr);
                                             onResult();
                                           }});
}

void UIPopup_Store_Item::AdPurchase(Ptr<StoreTableData_Product> pData) {
  // The purchase is requested from the advertisement's callback, not on the tap, and for a single
  // piece whatever the dialog's count was.
  APIManager::Instance()->ShowAds({this,
                                   [this, pData] {
                                     _purchaseTID = pData->TId();
                                     RequestPurchase(pData->TId(), true, nullptr, false, 1);
                                   }},
                                  pData->TId());
}

void UIPopup_Store_Item::OnResponsePurchase(Ptr<ServerResponse_Purchase> pResponse, bool bIsFreeGatcha,
                                            Ptr<ServerData_Item> pCouponUsed) {
  Base::OnResponsePurchase(pResponse, bIsFreeGatcha, pCouponUsed);
  // The base class sees each reply, failed ones included; the result screen opens only for a
  // success that brought rewards.
  if (!pResponse || !pResponse->IsSuccess() || !pResponse->rewards) return;
  if (const auto result = Qv::Utils::OpenScreen("UIPopup_RandomBoxResult").As<UIPopup_RandomBoxResult>())
    result->OnOpen(pResponse->rewards, "Store_Text_Buy_Success", true);
}
