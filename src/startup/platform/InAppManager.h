#pragma once

#include <set>

#include "framework/core/shell/Singleton.h"
#include "services/billing/BillingService.h"
#include "startup/eStoreType.h"

class StoreTableData_Product;
struct ServerResponse_Purchase;

/// Sells the real-money products through the store that installed the game. A purchase is consumed once the game server
/// has accepted it, or has refused the store's own copy of its receipt for good; until then the store keeps it, and
/// `ConsumeProduct` hands it in again.
class InAppManager : public Qv::Singleton<InAppManager> {
 public:
  /// Gets null when the server gave no answer. It does not run when the store's purchase fails or is cancelled.
  using PurchaseCallback = Callback<Ptr<ServerResponse_Purchase>>;

  /// The screens' guard against a second purchase: they set it, and clear it in their callback.
  bool IsPurchasingNow = false;

  eStoreType::e GetStoreType() const;
  void Init_InAppManager();
  int GetProductCount() const { return static_cast<int>(m_productList.size()); }

  /// Asks a guest to link an account first.
  void PurchaseAfterCheckGuest(Ptr<StoreTableData_Product> product, PurchaseCallback callback);
  void Purchase(Ptr<StoreTableData_Product> product, PurchaseCallback callback);
  /// Delivers the purchases that are still owned, and shows what they gave.
  void ConsumeProduct();

  /// Leaves the outputs alone for a product that is not known.
  void ProductPrice(const std::string& tid, std::string& symbol, float& price) const;
  /// The store's details of the product with that id, in any letter case.
  std::optional<BillingService::Product> FindReqProductNum(std::string_view tid) const;
  /// Whether the product is in one of the store's real-money menus.
  static bool HasStoreTable(std::string_view tid);

 protected:
  void Initialize() override { Init_InAppManager(); }

 private:
  void OnInitialized(std::optional<std::vector<BillingService::Product>> products);
  void PurchaseFail();
  /// The product's name in the language shown, for the store's purchase screen; empty when it has none.
  static std::string ProductName(const StoreTableData_Product& product);
  /// `isStoresCopy`: the receipt is the one that the store keeps, rather than the copy that its purchase screen gave.
  void Verify(const StoreTableData_Product& product, const BillingService::Purchase& purchase, bool isStoresCopy,
              PurchaseCallback callback);
  void DeliverOwned(std::optional<std::vector<BillingService::Purchase>> owned);

  std::vector<BillingService::Product> m_productList;
  bool m_productRequestFinished = false;
  /// The orders that wait for the server's answer.
  std::set<std::string> _verifying;
};
