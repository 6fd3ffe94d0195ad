/*
 * Fetches the store's product list, sells from it and has the game server check each purchase
 * before the store is told to consume it. A new purchase runs from PurchaseAfterCheckGuest through
 * Purchase to Verify. ConsumeProduct sends purchases that the store still lists as owned through
 * the same Verify, which delivers what an earlier attempt left undecided. Init_InAppManager has to
 * come first, since buying and verifying both look products up in m_productList. The set
 * _verifying keeps one order from being sent twice at the same time.
 */
#include "startup/platform/InAppManager.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Device.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/CashProducts.h"
#include "game/content/store/GameTable_Store.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/standin/StandIn.h"
#include "startup/StartupDialogs.h"
#include "startup/gateway/GatewayServerProc.h"
#include "startup/platform/PlatformManager.h"
#include "ui/lobby/options/UIPopup_Option.h"
#include "ui/screens/store/UIPopup_PurchaseDataNotice.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"

using Startup::Print;
using Startup::PrintError;

// Serves purchases found by DeliverOwned, for which no purchase screen is waiting. A failed or
// empty reply shows the player nothing.
static void ShowLateDelivery(const StoreTableData_Product& product, const Ptr<ServerResponse_Purchase>& reply) {
  if (!reply || !reply->IsSuccess() || !reply->rewards) return;
  // Stands before the result screen and apart from it, so the day is counted even if that screen
  // cannot be opened.
  if (reply->packageOrMonthly == eStorePurchaseStateOnServerResponse::monthly)
    UserDataManager::MyUserData()->AddMonthlySubscribeRewardedDay(product.TId(), 1);
  if (const auto result = Qv::Utils::OpenScreen("UIPopup_RandomBoxResult").As<UIPopup_RandomBoxResult>())
    result->OnOpen(reply->rewards, "Store_Text_Buy_Success", true);
}

/// The server has read the receipt and will never take it, so handing it in again would only be refused again. Any
/// other failure, or no answer at all, leaves the purchase undecided.
static bool IsRefusedForGood(const Ptr<ServerResponse_Purchase>& reply) {
  if (!reply) return false;
  const eServerResult::e code = reply->Code();
  return code == eServerResult::Bad_Err_Request_ParameterError ||
         code == eServerResult::Bad_Err_Request_ValidationError;
}

// An installer named by the device wins; the configured one is used only when that name is empty.
eStoreType::e InAppManager::GetStoreType() const {
  return GatewayServerProc::GetStoreType(Device::installerName.empty() ? StandIn::Settings().installer
                                                                       : Device::installerName);
}

// The product list

void InAppManager::Init_InAppManager() {
  const eStoreType::e store = GetStoreType();
  m_productList.clear();
  // The flag means that there is nothing left to wait for, not that products exist. Without a
  // store it is true at once with an empty list, and Purchase checks for that case separately.
  m_productRequestFinished = store == eStoreType::None;
  if (m_productRequestFinished) return;

  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "[InAppManager] Init_InAppManager : startInit_InAppManager");
  std::vector<BillingService::Product> wanted;
  // The App Store gets its IDs in upper case and the other stores in lower case: "Gem_1" becomes
  // "GEM_1" or "gem_1". This is why the lookups below ignore case.
  for (const auto& product : CashProducts::All()) {
    wanted.push_back(
        {.id = store == eStoreType::AppStore ? Strings::ToUpper(product->TId()) : Strings::ToLower(product->TId()),
         .price = static_cast<float>(product->purchaseValue)});
  }
  Print(Format("[InAppManager] Init_InAppManager : EncashProductCnt : {0}",
               GameTable_Store::Instance()->GetEncashProducts().size()));
  Print(Format("[InAppManager] Init_InAppManager : builderProductCnt : {0}", wanted.size()));
  // Only OneStore is given a key; the others connect with an empty one.
  const std::string key = store == eStoreType::OneStore ? StandIn::Settings().carrierStorePublicKey : "";
  BillingService::Default().Connect(key, std::move(wanted), {this, &InAppManager::OnInitialized});
}

void InAppManager::OnInitialized(std::optional<std::vector<BillingService::Product>> products) {
  // m_productRequestFinished stays false, so Purchase goes on refusing until a later connection
  // succeeds.
  if (!products) return PrintError("[InAppManager] OnInitializeFailed : the store cannot be reached");
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "[InAppManager] OnInitialized");
  m_productList = std::move(*products);
  m_productRequestFinished = true;
  Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, Format("[InAppManager] Product Count = {0}", m_productList.size()));
}

// Returns a copy, so Purchase can put a title on its offer without changing the list.
std::optional<BillingService::Product> InAppManager::FindReqProductNum(std::string_view tid) const {
  const auto found = std::ranges::find_if(
      m_productList, [&](const auto& product) { return Strings::EqualsIgnoreCase(product.id, tid); });
  return found == m_productList.end() ? std::nullopt : std::optional(*found);
}

bool InAppManager::HasStoreTable(std::string_view tid) {
  return std::ranges::any_of(GameTable_Store::Instance()->GetEncashProducts(), [&](const auto& menu) {
    return std::ranges::any_of(menu->staticStore,
                               [&](const auto& product) { return Strings::EqualsIgnoreCase(product->TId(), tid); });
  });
}

// The store's own price comes first. The price from the product table, in won, stands in only when
// there is no store at all. In the remaining cases symbol and price are left untouched, so the
// caller has to set them beforehand.
void InAppManager::ProductPrice(const std::string& tid, std::string& symbol, float& price) const {
  const eStoreType::e store = GetStoreType();
  if (const auto product = FindReqProductNum(tid)) {
    price = product->price;
    symbol = store == eStoreType::OneStore || store == eStoreType::GalaxyStore ? product->currencyUnit
                                                                               : product->currencyCode;
  } else if (const auto row = store == eStoreType::None ? CashProducts::Find(tid) : nullptr) {
    price = static_cast<float>(row->purchaseValue);
    symbol = "₩";
  }
}

// Buying

void InAppManager::PurchaseAfterCheckGuest(Ptr<StoreTableData_Product> product, PurchaseCallback callback) {
  const Callback<> purchase(this, [this, product, callback] {
    Qv::QvGlobalUI::Instance()->ShowIndicator(false);
    Purchase(product, callback);
  });
  // Every type but ge goes straight on to the purchase; ge has to answer the notice first.
  if (PlatformManager::Instance()->GetSocialType() != eSocialType::ge) return purchase();

  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_PurchaseDataNotice>("UIPopup_PurchaseDataNotice", true);
  // Each way out that does not lead to a purchase must clear IsPurchasingNow, including a notice
  // that fails to open.
  const Callback<> release(this, [this] { IsPurchasingNow = false; });
  if (!notice) return release();
  notice->Set([] { Qv::QvUIManager::OpenPopup<UIPopup_Option>()->ShowPage(UIPopup_Option::kAccountPage); }, purchase,
              release);
  notice->onCloseCallback = release;
}

void InAppManager::Purchase(Ptr<StoreTableData_Product> product, PurchaseCallback callback) {
  Print("[InAppManager] PurchaseFucn");
  // Refusals go through PurchaseFail, which takes down the indicator and clears IsPurchasingNow.
  // The callback is not run for them: it only receives server replies.
  if (!m_productRequestFinished) return PurchaseFail();
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, Enums::Name(GetStoreType()));
  if (GetStoreType() == eStoreType::None) return PurchaseFail();
  std::optional<BillingService::Product> offer = FindReqProductNum(product->TId());
  if (!offer) {
    PrintError("[InAppMan] Product List is Null: " + product->TId());
    return PurchaseFail();
  }

  // The ID is copied into the callback because offer is a local that is gone when the store
  // answers, while the product is kept alive by its pointer.
  const auto onStoreAnswer = [this, product, callback,
                              id = offer->id](const std::optional<BillingService::Purchase>& purchase) {
    // The false marks a receipt that comes straight from the purchase, so a refusal by the server
    // does not yet consume it.
    if (purchase) return Verify(*product, *purchase, false, callback);
    PurchaseFail();
    PrintError(Format("Buy product with id:{0} failed with error. Error: {1}", id, "UserCancelled"));
  };
  Print("[InAppManager] PurchaseStart");
  offer->title = ProductName(*product);
  BillingService::Default().Buy(*offer, {this, onStoreAnswer});
}

std::string InAppManager::ProductName(const StoreTableData_Product& product) {
  // A screen may build its own row for a pass's product, without the name that the list of products gives it.
  const Ptr<StoreTableData_Product> listed = product.localName.empty() ? CashProducts::Find(product.TId()) : nullptr;
  const std::string& key = listed ? listed->localName : product.localName;
  // A product without a name key gets an empty title, with no lookup in the locale table.
  return key.empty() ? "" : Qv::QvLocaleTable::GetLocalstring(key);
}

void InAppManager::PurchaseFail() {
  Qv::QvGlobalUI::Instance()->HideIndicator(true);
  IsPurchasingNow = false;
  Startup::Tell("Store_Warning_Text2", nullptr);
}

void InAppManager::Verify(const StoreTableData_Product& product, const BillingService::Purchase& purchase,
                          bool isStoresCopy, PurchaseCallback callback) {
  const std::optional<BillingService::Product> offer = FindReqProductNum(purchase.productId);
  // The price and currency sent below come from the offer, so a purchase whose product is not in
  // the list goes no further. The insertion fails if the same order is already on its way, as when
  // ConsumeProduct finds a purchase whose first check is still running; the second attempt ends
  // here without a call to its callback.
  if (!offer || !_verifying.insert(purchase.orderId).second) return;
  Print("#로그 [InAppManager] Transaction Product = " + purchase.productId);

  const auto onReply = [this, purchase, isStoresCopy, callback](const Ptr<ServerResponse_Purchase>& reply) {
    // Released first, whatever the reply, so that an undecided order can be sent again.
    _verifying.erase(purchase.orderId);
    // A refused copy that came straight from the purchase screen may have been spoilt on the way, so the store's own is
    // still asked for; once that one is refused as well, it is given up.
    const bool isGivenUp = isStoresCopy && IsRefusedForGood(reply);
    // Consuming ends the store's record of the purchase, so it must wait for a final answer.
    // Success consumes either copy, and a refusal for good consumes only the store's own. After a
    // timeout without a reply, for instance, the purchase stays owned and the next ConsumeProduct
    // brings it back.
    if ((reply && reply->IsSuccess()) || isGivenUp) BillingService::Default().Consume(purchase);
    if (isGivenUp) Print("[InAppManager] An owned purchase that the server refuses is given up: " + purchase.productId);
    callback(reply);
  };
  // The negated lookup tells the server whether the product lies outside the store table.
  UserDataManager::MyUserData()->RequestPurchaseIAP(product, purchase.orderId, purchase.productId, purchase.token,
                                                    GetStoreType(), ToText(offer->price), offer->currencyCode,
                                                    !HasStoreTable(product.TId()), {this, onReply});
}

void InAppManager::ConsumeProduct() {
  // With an empty list Verify would find no offer for any purchase, so asking the store would be
  // pointless.
  if (!m_productList.empty()) BillingService::Default().QueryOwned({this, &InAppManager::DeliverOwned});
}

void InAppManager::DeliverOwned(std::optional<std::vector<BillingService::Purchase>> owned) {
  // A failed query is shown to the player only on the Galaxy Store; elsewhere it passes silently.
  // In both cases the purchases remain for the next call.
  if (!owned) return GetStoreType() == eStoreType::GalaxyStore ? PurchaseFail() : void();
  for (const BillingService::Purchase& purchase : *owned) {
    const Ptr<StoreTableData_Product> product = CashProducts::Find(purchase.productId);
    // A purchase whose product is no longer known is passed over and not consumed. The true passed
    // to Verify marks the store's own copy, the only kind that a refusal for good removes.
    if (product)
      Verify(*product, purchase, true,
             [product](const Ptr<ServerResponse_Purchase>& reply) { ShowLateDelivery(*product, reply); });
  }
}
