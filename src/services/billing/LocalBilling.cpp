#include "base/Crypto.h"
#include "base/Format.h"
#include "base/JsonMapping.h"
#include "base/Math.h"
#include "engine/assets/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "services/billing/BillingService.h"
#include "services/standin/StandIn.h"

namespace {

// The game's prices are in won. A store abroad asks for dollars at the tier nearest to that price, one a dollar less a
// cent for every 1,200 won.
constexpr float kWonPerDollarTier = 1200;
constexpr float kCent = 0.01f;

/// What a store that the device's account belongs to asks: won on a Korean device, dollars on any other.
void PriceInOwnCurrency(BillingService::Product& product) {
  if (DeviceLanguage() == SystemLanguage::Korean) {
    product.currencyCode = "KRW";
    product.currencyUnit = "₩";
    return;
  }
  product.currencyCode = "USD";
  product.currencyUnit = "$";
  product.price = std::max(1.f, Math::Round(product.price / kWonPerDollarTier)) - kCent;
}

/// As a store writes a price: with its cents when it has any.
std::string PriceText(const BillingService::Product& product) {
  const bool cents = product.price != std::trunc(product.price);
  return Format(cents ? "{0}{1:N2}" : "{0}{1:N0}", product.currencyUnit, product.price);
}

/// Charges nothing, and keeps what is owned in the preferences.
class LocalBilling : public BillingService {
 public:
  void Connect(const std::string&, std::vector<Product> wanted,
               Callback<std::optional<std::vector<Product>>> onDone) override {
    for (Product& product : wanted) PriceInOwnCurrency(product);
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
         .subject = Format("{0}\n{1}", product.title.empty() ? product.id : product.title, PriceText(product)),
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
