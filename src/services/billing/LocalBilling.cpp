#include "base/Crypto.h"
#include "base/Format.h"
#include "base/JsonMapping.h"
#include "engine/assets/Preferences.h"
#include "services/billing/BillingService.h"
#include "services/standin/StandIn.h"

namespace {

/// Charges nothing, and keeps what is owned in the preferences.
class LocalBilling : public BillingService {
 public:
  void Connect(const std::string&, std::vector<Product> wanted,
               Callback<std::optional<std::vector<Product>>> onDone) override {
    for (Product& product : wanted) {
      product.currencyCode = "KRW";
      product.currencyUnit = "₩";
    }
    StandIn::AnswerLater([onDone, wanted] { onDone(Works() ? std::optional(wanted) : std::nullopt); });
  }

  void Buy(const Product& product, Callback<std::optional<Purchase>> onDone) override {
    if (!Works()) return StandIn::AnswerLater([onDone] { onDone(std::nullopt); });
    const auto onAnswer = [onDone, id = product.id](const std::string& answer) {
      if (answer == StandIn::kCancel.name) return onDone(std::nullopt);
      Purchase purchase = Record(id);
      // Only this copy is damaged, so asking for what is owned gives a good one later.
      if (answer == "BadReceipt") purchase.token = "damaged";
      onDone(purchase);
    };
    StandIn::Ask(
        {.title = "StandIn_Billing_Title",
         .subject = Format("{0}\n{1}{2:N0}", product.title.empty() ? product.id : product.title, product.currencyUnit,
                           product.price),
         .text = "StandIn_Billing_Text",
         .choices = {{"Buy", "StandIn_Billing_Buy"}, {"BadReceipt", "StandIn_Billing_Forge"}, StandIn::kCancel}},
        onAnswer);
  }

  void QueryOwned(Callback<std::optional<std::vector<Purchase>>> onDone) override {
    StandIn::AnswerLater([onDone] { onDone(Works() ? std::optional(Owned()) : std::nullopt); });
  }

  void Consume(const Purchase& purchase) override {
    std::vector<Purchase> owned = Owned();
    std::erase_if(owned, [&](const Purchase& other) { return other.orderId == purchase.orderId; });
    Store(owned);
  }

 private:
  static constexpr const char* kOwnedKey = "StandIn.Billing.Owned";

  static bool Works() { return StandIn::Works(StandIn::Service::Billing); }

  static std::vector<Purchase> Owned() {
    std::vector<Purchase> owned;
    JsonMapping::FromText(Preferences::GetString(kOwnedKey, "[]"), owned);
    return owned;
  }

  static void Store(const std::vector<Purchase>& owned) {
    Preferences::SetString(kOwnedKey, JsonMapping::ToText(owned));
    Preferences::Save();
  }

  static Purchase Record(const std::string& productId) {
    const std::string orderId = "TEST-" + Crypto::NewGuid();
    std::vector<Purchase> owned = Owned();
    owned.push_back({productId, orderId, TestPurchaseToken(productId, orderId)});
    Store(owned);
    return owned.back();
  }
};

LocalBilling billing;

}  // namespace

BillingService& BillingService::Default() { return billing; }

std::string TestPurchaseToken(const std::string& productId, const std::string& orderId) {
  return StandIn::Signature(productId + "\n" + orderId);
}
