#include "game/content/store/CashProducts.h"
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

/// What the character panel does each time it is shown.
void OpenOwnedPurchases() { InAppManager::Instance()->ConsumeProduct(); }

const ScreenSampleTable kSamples{{"Purchase", OpenPurchase}, {"OwnedPurchases", OpenOwnedPurchases}};

}  // namespace
