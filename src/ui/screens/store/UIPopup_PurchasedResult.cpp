/*
 * Shows the result of a summon in the base class's grid and offers the same product again. OnOpen
 * works out the price, the missing currency and the limit once, from the balances at that moment.
 * OnClickOnceMore reads only those stored results: it either explains the refusal or closes the
 * popup and runs the opener's action. OnClose stops the lobby music and reports the tutorial
 * condition.
 */
#include "ui/screens/store/UIPopup_PurchasedResult.h"

#include "battle/modes/LobbyBGMManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_PurchasedResult)

using namespace Drawing;

namespace {

// OnOpen uses these names twice: to find the coupon's table row for its picture, and to find the
// coupon the player still holds.
constexpr std::string_view kSingleCoupon = "DynamicCharacter_Pre_Free";
constexpr std::string_view kTenCoupon = "DynamicCharacter10_Pre_Free";

/// The limits that the purchase's own check tests; a weekly limit is the server's alone.
bool IsCheckedLimit(eMissionType::e condition) {
  return condition == eMissionType::LifetimeLimit || condition == eMissionType::MonthlyLimit ||
         condition == eMissionType::DailyLimit;
}

}  // namespace

void UIPopup_PurchasedResult::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, btn_OnceMore, onceMoreCost, diaCost);
  OPTIONAL_FIELDS(f, purchaseEffect, costDestRect, CostImage);
  METHODS(f, OnClickOnceMore);
}

void UIPopup_PurchasedResult::OnWake() {
  Base::OnWake();
  btn_OnceMore->onClick.Add(this, &UIPopup_PurchasedResult::OnClickOnceMore);
}

void UIPopup_PurchasedResult::OnDisable() {
  Base::OnDisable();
  SafeActive(purchaseEffect, false);
}

void UIPopup_PurchasedResult::OnOpen(const std::string& szProductID, Ptr<ServerData_CoreData> rewards,
                                     bool bShowOnceMore, const std::vector<Ptr<ServerData_Actor_Client>>& prevChars,
                                     Callback<Callback<>> pOnClickOnceMore, Ptr<ServerData_Item> pCouponUsed) {
  productID = szProductID;
  showOnceMore = bShowOnceMore;
  onClickOnceMore = std::move(pOnClickOnceMore);
  isBuyableOnceMore = true;
  _limitReached = false;
  _shortOf = eCostType::Max;
  // Only a result with characters can turn duplicates into pieces. The previous list matters
  // because the current one may already contain what was just drawn, and a new character would
  // then count as owned.
  if (rewards && !rewards->charData.empty()) {
    OnOpen_ChangeCharPiece(rewards, "UI_Text_Summon_Result", prevChars, true);
  } else {
    OnOpen(rewards, "UI_Text_Summon_Result", true);
  }

  const auto product = GameTable_Store::Instance()->FindProduct(productID);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The layout starts as a single price without a coupon picture, and the branches below change
  // only what differs. Without a product or user data there is no price to work out, so the button
  // is hidden.
  SafeActive(diaCost, false);
  SafeActive(btn_OnceMore, bShowOnceMore);
  SafeActive(CostImage, false);
  SafeActive(onceMoreCost, true);
  if (costDestRect) costDestRect->SetHeight(ONE_COSTVIEWER_HEIGHT);
  if (!product || !me) return SafeActive(btn_OnceMore, false);
  onceMoreCost->SetMoney(product->purchaseType, int64_t{product->purchaseValue});

  if (bShowOnceMore) {
    const int64_t price = product->purchaseValue;
    if (product->purchaseType == eCostType::SPECIAL) {
      const int64_t special = me->GetMoney(eCostType::SPECIAL);
      const int64_t cash = me->GetMoney(eCostType::CASH);
      // Cash fills the gap when the special currency falls short. At a price of 300 with 100
      // special and 250 cash, the viewers show 100 and 200, and the purchase is possible because
      // 350 covers it. With 150 cash the total is 250, so the special currency is recorded as
      // short.
      if (special < price) {
        SafeActive(diaCost, true);
        onceMoreCost->SetMoney(eCostType::SPECIAL, special);
        diaCost->SetMoney(eCostType::CASH, price - special);
        if (costDestRect) costDestRect->SetHeight(TWO_COSTVIEWER_HEIGHT);
      }
      if (special + cash < price) _shortOf = eCostType::SPECIAL;
    } else if (me->GetMoney(product->purchaseType) < price) {
      _shortOf = product->purchaseType;
    }
    // Max means that no currency is short. The limit is tested only then, so a shortage and a
    // reached limit are never both recorded.
    _limitReached = _shortOf == eCostType::Max && IsCheckedLimit(product->condition) &&
                    me->GetLimitedStoreItemPurchasedCount(*product) >= product->conditionValue;
    isBuyableOnceMore = _shortOf == eCostType::Max && !_limitReached;
  } else if (pCouponUsed) {
    // The coupon passed in only tells that one was used; which kind comes next follows from the
    // product's count. The button returns only while such a coupon is left, and isBuyableOnceMore
    // stays true, so a click goes straight to the action.
    const std::string_view coupon = product->getCount > 1 ? kTenCoupon : kSingleCoupon;
    // The coupon's own picture stands for the price.
    SafeActive(onceMoreCost, false);
    const auto row = GameTable_Item::Instance()->FindCouponData(coupon);
    ShowSprite(CostImage, row ? SpriteOf(row->iconData) : nullptr);
    const Ptr<ServerData_Item> held = me->GetCouponItem(std::string(coupon));
    SafeActive(btn_OnceMore, held && held->stackCount > 0);
  }
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Summon);
}

void UIPopup_PurchasedResult::OnClickOnceMore() {
  // The refusal names its real cause, rather than always the special currency.
  if (_limitReached) {
    if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("GameErr_PurchasedLimited");
    return;
  }
  if (!isBuyableOnceMore) return FullUserData::Popup_LackGood(_shortOf);
  // Copied to a local first, so that the call does not depend on the member once the popup has
  // closed.
  const auto action = onClickOnceMore;
  ClosePopup();
  action(Callback<>(this, [this] { ClosePopup(); }));
}

void UIPopup_PurchasedResult::PlayPurchaseEffect() { StartRoutine(PurchaseEffect()); }

// The effect comes on two frames after the request. OnDisable turns it off, so it stays hidden at
// the next showing until it is requested again.
Routine UIPopup_PurchasedResult::PurchaseEffect() {
  co_await NextFrame();
  co_await NextFrame();
  SafeActive(purchaseEffect, true);
}

void UIPopup_PurchasedResult::OnClose() {
  Base::OnClose();
  LobbyBGMManager::Instance()->StopBGM();
  TutorialManager::AddCondition(eTutorialCondition::Gacha_Character_End,
                                TutorialManager::eTutorialConditionCategory::Lobby);
}
