#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Fields.h"

/// An app store's billing. Every product is consumable: a purchase stays owned, across runs, until it is consumed.
class BillingService {
 public:
  struct Product {
    std::string id;
    /// What the purchase screen calls it. A real store shows the name it was given for the id; the stand-in shows this.
    std::string title;
    float price = 0;
    /// The ISO code, and the sign.
    std::string currencyCode, currencyUnit;
  };

  struct Purchase {
    std::string productId, orderId, token;

    void Describe(Fields& f) { FIELDS(f, productId, orderId, token); }
  };

  static BillingService& Default();

  virtual ~BillingService() = default;

  /// Answers with the store's details of the wanted products, or with none when the store cannot be reached. A real
  /// store has prices of its own, in the currency of the player's country; the stand-in asks for those that it is
  /// given, in won on a Korean device and in dollars on any other.
  virtual void Connect(const std::string& publicKey, std::vector<Product> wanted,
                       Callback<std::optional<std::vector<Product>>> onDone) = 0;
  /// Shows the store's purchase screen. None when that is cancelled or fails.
  virtual void Buy(const Product& product, Callback<std::optional<Purchase>> onDone) = 0;
  virtual void QueryOwned(Callback<std::optional<std::vector<Purchase>>> onDone) = 0;
  virtual void Consume(const Purchase& purchase) = 0;
};

/// The token that the stand-in gives an order, and that the local server expects: a signature with the proof key.
std::string TestPurchaseToken(const std::string& productId, const std::string& orderId);
