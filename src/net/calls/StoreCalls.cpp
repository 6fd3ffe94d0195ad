/*
 * Prepares and checks the store calls: buying a product, claiming the mileage reward, loading or
 * renewing a changing menu, and opening boxes. GenerateParseUserData builds a snapshot of the
 * player data a call concerns, and CheckBeforeUpdate tests the request against the player and the
 * game tables. Prices are compared with the wallet here but not deducted. Several static helpers
 * give prices and free draws from table rows alone or with the player's data, so they work without
 * a request.
 */
#include "net/calls/StoreCalls.h"

#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/SnapshotBuilder.h"

using enum eServerResult::e;
using Env = GameTable_EnvVars;
using State = ServerData_UserFull;
using Snapshot = Ptr<State>;

// Applies to lifetime, monthly and daily limits; other conditions never sell out here. The
// request's time and UTC offset go into the count of past purchases. A missing history counts as
// 0, and reaching the limit is enough: with a limit of 3, two purchases leave one more and three
// refuse the next.
static bool IsSoldOut(const StoreTableData_Product& product, const State& player,
                      const ServerRequest_Purchase_Product& request) {
  const bool isLimited = product.condition == eMissionType::LifetimeLimit ||
                         product.condition == eMissionType::MonthlyLimit ||
                         product.condition == eMissionType::DailyLimit;
  const Ptr<ServerData_Purchase>& history = player.limitedItemPurchaseHistory;
  return isLimited &&
         (history ? history->GetPurchasedCount(product, request.syncronizedTimeMillis, request.serverUTCOffset) : 0) >=
             product.conditionValue;
}

// Character and equipment draws have separate view counts and separate limits. For other products
// the answer is false, so they are not held back by adverts.
static bool AreAdvertsUsedUp(std::string_view productTid, const ServerData_PurchaseGacha& today) {
  if (productTid == kAdvertSummon)
    return today.adViewCountCharacter >= Env::GetVarInt(eGameEnvVar::GAME_AD_CHARACET_REWARD_GET_MAX_COUNT);
  return productTid == kAdvertEquipmentSummon &&
         today.adViewCountEquip >= Env::GetVarInt(eGameEnvVar::GAME_AD_EQUIP_REWARD_GET_MAX_COUNT);
}

bool ServerOperation_Purchase_Product::CheckFreeGacha(const State& user, const std::string& productTid) {
  const Ptr<StoreTableData_Product> product = GameTable_Store::Instance()->FindGachaData().Retrieve(productTid);
  // A product that is not among the gacha rows is never free. A player without a history for today
  // has used no free draw yet, so the draw counts as free.
  return product && (!user.todayFreeGachaHistory || user.todayFreeGachaHistory->IsFreeNow(*product));
}

Price ServerOperation_Purchase_Product::PriceOf(const StoreTableData_Product& product,
                                                const Ptr<ServerData_Item>& coupon) {
  float rate = product.term ? product.term->discountRate : 0;
  // A coupon replaces the term's discount and is not added to it. At a value of 1000 with a term
  // rate of 0.5, a coupon of 0.25 gives 750, even though the term alone would give 500.
  if (coupon) rate = GameTable_Item::Instance()->FindItemData(coupon->itemTid).As<GameItemData_Coupon>()->discount;
  // The cast drops the fraction of the discount, so rounding favours the store: 0.25 of 990 is
  // 247.5, which becomes 247 and leaves a price of 743.
  const auto discount = static_cast<int64_t>(rate * static_cast<float>(product.purchaseValue));
  return Price(product.purchaseType, product.purchaseValue - discount).WithCash();
}

Snapshot ServerOperation_Purchase_Product::GenerateParseUserData(const Snapshot& source) const {
  const Snapshot snapshot = SnapshotBuilder(source)
                                .ForRewards({})
                                .With(&State::limitedItemPurchaseHistory)
                                .With(&State::storeDynamicItem)
                                .With(&State::skipStagePlayCount)
                                .With(&State::gachaMileage)
                                .With(&State::gatchaLimit)
                                .Build();
  // Set after Build, so the full item list replaces whatever the builder chose.
  snapshot->itemData = source->itemData;
  Ensure(snapshot->gachaMileage);
  // A null list is not the same as an empty one here; the snapshot has to hold a list even if the
  // player has no limit records yet.
  if (snapshot->gatchaLimit.IsNull()) snapshot->gatchaLimit = Records<ServerData_GatchaLimitData>::Empty();
  return snapshot;
}

eServerResult::e ServerOperation_Purchase_Product::CheckBeforeUpdate(const State& target) const {
  const Ptr<StoreTableData_Product> product = GameTable_Store::Instance()->FindProduct(Request().itemTid);
  if (Request().cnt < 0) return GameErr_NotSelectItem;
  // Has to precede the tests below, which read the product. The order also decides which error is
  // returned when several apply.
  if (!product) return GameErr_DataConflicted;
  if (IsSoldOut(*product, target, Request())) return GameErr_PurchasedLimited;
  // The wallet is not consulted for a free draw or for a product paid with ENCASH. The limit above
  // and the advert count below still apply to both.
  const bool costsNothingHere = CheckFreeGacha(target, product->TId()) || product->purchaseType == eCostType::ENCASH;
  if (!costsNothingHere && PriceOf(*product, Request().coupon).Check(target) != OK_Success)
    return GameErr_NotEnoughMoney;
  // Without a history for today no adverts were viewed, so the limit cannot have been reached.
  return target.todayFreeGachaHistory && AreAdvertsUsedUp(product->TId(), *target.todayFreeGachaHistory)
             ? GameErr_NotEnoughAdNumber
             : OK_Success;
}

struct ServerOperation_RewardGachaMileage : ServerOperation<ServerRequest_RewardGachaMileage> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    const Snapshot snapshot = SnapshotBuilder(source).Wallet().With(&State::gachaMileage).Build();
    // Replaces a null item list with an empty one, so the snapshot has a list to work with.
    snapshot->itemData = source->itemData.IsNull() ? Records<ServerData_Item>::Empty() : source->itemData;
    Ensure(snapshot->gachaMileage);
    return snapshot;
  }
  eServerResult::e CheckBeforeUpdate(const State& target) const override {
    const Ptr<ServerData_GachaMileage>& mileage = target.gachaMileage;
    // A player without a mileage record has saved up nothing, and the lines below read the record
    // without another test.
    if (!mileage) return Bad_Err_Request_NotEnoughItemCount;
    if (mileage->character->dropped < 0 || mileage->equipment->dropped < 0) return Bad_Err_Request_ParameterError;
    // Reaching the cost is enough: at a cost of 100, a mileage of 99 is refused and 100 passes.
    const bool isDue =
        mileage->character->GetMileageForReward() >= Env::GetVarInt(eGameEnvVar::GACHA_MILEAGE_REWARD_COST);
    return isDue ? OK_Success : Bad_Err_Request_NotEnoughItemCount;
  }
};

Ptr<StoreTableData_Menu> ServerOperation_GetStoreHistory::GetMenu(const std::string& menuTid) {
  return GameTable_Store::Instance()->FindMenu(menuTid);
}

Price ServerOperation_GetStoreHistory::PriceOfRenewal(const StoreTableData_Menu& menu) {
  return Price(menu.dynamicListChangeType, menu.dynamicListChangeValue).WithCash();
}

Snapshot ServerOperation_GetStoreHistory::GenerateParseUserData(const Snapshot& source) const {
  return SnapshotBuilder(source).Wallet().With(&State::storeDynamicItem).Build();
}

eServerResult::e ServerOperation_GetStoreHistory::CheckBeforeUpdate(const State& target) const {
  const Ptr<StoreTableData_Menu> menu = GetMenu(Request().storeId);
  // An unknown menu is answered with the timeout code, so that code can come from here with no
  // network call involved.
  if (!menu) return NetErr_RequestTimeout;
  // The wallet matters only when the player pays for a renewal; a request without useMoney passes
  // for any known menu.
  return Request().useMoney ? PriceOfRenewal(*menu).Check(target) : OK_Success;
}

struct ServerOperation_SelectBox : ServerOperation<ServerRequest_SelectBox> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    std::vector<std::string> boxes;
    // The box id is read from the item table only if the player holds the item. Otherwise the list
    // stays empty, and CheckBeforeUpdate refuses the request.
    if (source->GetItemState(Request().selectItemId)) {
      boxes.push_back(
          GameTable_Item::Instance()->FindItemData(Request().selectItemId).As<GameItemData_SelcetBox>()->randomBoxTid);
    }
    return SnapshotBuilder(source).Item(Request().selectItemId).ForRewards(boxes).Build();
  }
  eServerResult::e CheckBeforeUpdate(const State& target) const override {
    if (Request().selectItemId.empty()) return GameErr_DataConflicted;
    // Zero is refused here along with negative counts, unlike in the product purchase, which
    // refuses only negative ones.
    if (Request().cnt < 1) return GameErr_NotSelectItem;
    return target.GetItemState(Request().selectItemId) ? OK_Success : NetErr_Unknown;
  }
};

struct ServerOperation_GetRandomBox : ServerOperation<ServerRequest_GetRandomBox> {
  eServerResult::e CheckBeforeUpdate(const State&) const override {
    // Depends on the request alone, which is why the player parameter has no name.
    return Request().rboxid.IsNull() ? GameErr_DataConflicted : OK_Success;
  }
};

DEFINE_SERVER_CALL(ServerRequest_Purchase_Product, ServerOperation_Purchase_Product);
DEFINE_SERVER_CALL(ServerRequest_RewardGachaMileage, ServerOperation_RewardGachaMileage);
DEFINE_SERVER_CALL(ServerRequest_GetStoreHistory, ServerOperation_GetStoreHistory);
DEFINE_SERVER_CALL(ServerRequest_SelectBox, ServerOperation_SelectBox);
DEFINE_SERVER_CALL(ServerRequest_GetRandomBox, ServerOperation_GetRandomBox);
