/*
 * Sends a store purchase or a coupon code to the server. A purchase that succeeds is parsed into
 * the local player data, and reported to attribution if it brought rewards. The success handler
 * captures the filled request, because both the parsing and the sale report read from it again. A
 * coupon takes a shorter path: its result goes to the caller and no player data is changed here.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "game/content/store/StoreTableData.h"
#include "net/ServerCall.h"
#include "net/calls/RedemptionCalls.h"
#include "player/FullUserData.h"
#include "services/attribution/Attribution.h"
#include "startup/DefineSymbolsManager.h"

// OneStore and GalaxyStore purchases report the price text as it stands and the product id as
// order id. For other stores the price is parsed and formatted as a number, and text that does not
// parse is reported as 0.
static void ReportPurchase(const ServerRequest_Purchase_IAP& purchase, eStoreType::e eStore) {
  const bool isKoreanStore = eStore == eStoreType::OneStore || eStore == eStoreType::GalaxyStore;
  const std::string price = purchase.storePrice, tid = purchase.itemTid;
  Attribution::SendEvent("af_purchase",
                         {{"af_revenue", isKoreanStore ? price : ToText(Strings::ParseDouble(price).value_or(0), "N0")},
                          {"af_currency", isKoreanStore ? "KOR" : Strings::ToUpper(purchase.currencyCode)},
                          {"af_quantity", "1"},
                          {"af_content_id", tid},
                          {"af_order_id", isKoreanStore ? purchase.productId : purchase.orderId},
                          {"type", "direct"},
                          {"source_name", purchase.storeType},
                          {"name", tid}});
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, Format("af_purchase {0} {1}", tid, price));
}

void FullUserData::RequestPurchaseIAP(const StoreTableData_Product& pProduct, const std::string& szOrderID,
                                      const std::string& szProductID, const std::string& szPurchaseToken,
                                      eStoreType::e eStore, const std::string& szPrice, const std::string& szCurrency,
                                      bool bSkipStoreTable, ReplyCallback<ServerResponse_Purchase> callback) {
  const auto request = New<ServerRequest_Purchase_IAP>();
  request->itemTid = pProduct.TId();
  request->orderId = szOrderID;
  request->productId = szProductID;
  request->pack = DefineSymbolsManager::Current().androidLiveIdentifier;
  request->purchaseToken = szPurchaseToken;
  request->storeType = Enums::Name(eStore);
  request->storePrice = szPrice;
  request->currencyCode = szCurrency;
  request->isSkipStoreTable = bSkipStoreTable;

  const auto takeGoods = [this, request, eStore](const Ptr<ServerResponse_Purchase>& reply) {
    // Has to be read before the reply is parsed into this player, or the gain could not be worked
    // out. With 30 food before and a total of 80 in the reply, the result is 50.
    const int foodBefore = GetFood();
    ParseServerUserData(request, reply);
    ParseServerUserPurchaseHistory(reply->limitedItemPurchaseHistory);
    // The reply has the new total, and the result screen shows the gain.
    if (reply->rewards && reply->rewards->foodData) {
      // The subtraction is made on a copy, so the object that ParseServerUserData was given keeps
      // the total.
      reply->rewards->foodData = reply->rewards->foodData->Copy();
      reply->rewards->foodData->stack -= foodBefore;
    }
    // A receipt that was honoured before brings nothing, and is no new sale.
    if (reply->rewards) ReportPurchase(*request, eStore);
    // Both events fire even when the reply has no rewards, and only after the new data and history
    // are in place.
    onPurchanseUpdated();
    onPostUpdated();
  };
  ServerCall(request).OnSuccess(this, takeGoods).Send([callback](const Ptr<ServerResponse_Purchase>& reply) {
    Qv::QvGlobalUI::Instance()->HideIndicator(true);
    callback(reply);
  });
}

void FullUserData::RequestCouponReward(const std::string& szCode, ResultCallback callback) {
  const auto request = New<ServerRequest_CouponReward>();
  request->code = szCode;
  ServerCall(request).Send(callback);
}
