/*
 * Collects what is sold for real money from three sources: the static lists of the charge
 * category's menus, pop-ups priced in ENCASH, and products made on the spot from battle-pass
 * levels. Nothing is kept between calls: Find builds the whole list again and searches it.
 */
#include "game/content/store/CashProducts.h"

#include "base/Text.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/store/GameTable_Store.h"

namespace CashProducts {

ProductList All() {
  ProductList products;
  const Ref<GameTable_Store> store = GameTable_Store::Instance();
  for (const auto& menu : store->GetEncashProducts())
    products.insert(products.end(), menu->staticStore.begin(), menu->staticStore.end());
  for (const auto& product : store->PopupProducts()) {
    if (product->purchaseType == eCostType::ENCASH) products.push_back(product);
  }

  // The pass's own buttons name what these buy, so a store's purchase screen uses the same words.
  const auto addPassProduct = [&](const std::string& tid, const char* name, eCostType::e costType, int price) {
    // The two prices of a level are judged separately, so a level with one ENCASH price out of two
    // yields one product.
    if (costType != eCostType::ENCASH) return;
    products.push_back(New<StoreTableData_Product>(tid));
    products.back()->localName = name;
    products.back()->purchaseType = costType;
    products.back()->purchaseValue = price;
  };
  for (const auto& level : GameTable_BattlePass::Instance()->AllBattlePassData()) {
    addPassProduct(level->TId() + kLevelUp, "UI_PassLevelUp", level->passLevelUpCostType, level->passLevelUpCost);
    addPassProduct(level->TId() + kPaidTrack, "UI_PassPurchase", level->cashPurchaseCostType, level->cashPurchaseCost);
  }
  return products;
}

// The first match in the order of All wins. Pass products are new objects on every call, so
// compare ids, not pointers.
Ptr<StoreTableData_Product> Find(std::string_view id) {
  for (const auto& product : All()) {
    if (Strings::EqualsIgnoreCase(product->TId(), id)) return product;
  }
  return nullptr;
}

}  // namespace CashProducts
