#include "base/Crypto.h"
#include "base/JsonMapping.h"
#include "engine/assets/Preferences.h"
#include "game/content/store/CashProducts.h"
#include "services/billing/BillingService.h"
#include "startup/platform/InAppManager.h"
#include "tools/drive/samples/ScreenSample.h"

namespace {

constexpr const char* kProduct = "Charge_Gems_1";

/// What a store screen does when a product is tapped.
void OpenPurchase() {
  const Ref<InAppManager> store = InAppManager::Instance();
  store->IsPurchasingNow = true;
  store->PurchaseAfterCheckGuest(CashProducts::Find(kProduct),
                                 [](const auto&) { InAppManager::Instance()->IsPurchasingNow = false; });
}

/// What the character panel does each time it is shown: whatever the store holds that the game was not given is
/// delivered, and with nothing there nothing shows.
void OpenOwnedPurchasesAsTheyAre() { InAppManager::Instance()->ConsumeProduct(); }

/// The same with a purchase in the store that the game was never given, as when the game was closed during a sale.
void OpenOwnedPurchases() {
  std::vector<BillingService::Purchase> owned;
  JsonMapping::FromText(Preferences::GetString("StandIn.Billing.Owned", "[]"), owned);
  const std::string orderId = "TEST-" + Crypto::NewGuid();
  owned.push_back({kProduct, orderId, TestPurchaseToken(kProduct, orderId)});
  Preferences::SetString("StandIn.Billing.Owned", JsonMapping::ToText(owned));
  OpenOwnedPurchasesAsTheyAre();
}

const ScreenSampleTable kSamples{{"Purchase", OpenPurchase},
                                 {"OwnedPurchases", OpenOwnedPurchases},
                                 {"OwnedPurchasesAsTheyAre", OpenOwnedPurchasesAsTheyAre}};

}  // namespace
