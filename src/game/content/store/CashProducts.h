#pragma once

#include "game/content/store/StoreTableData.h"

/// Everything that the app stores sell. A store knows a product by its id here, in that store's letter case.
namespace CashProducts {

// After a battle-pass level's id, these name its two products, which have a price and nothing else.
inline constexpr const char* kLevelUp = "levelup";
inline constexpr const char* kPaidTrack = "purchase";

ProductList All();
/// In any letter case; null when there is none.
Ptr<StoreTableData_Product> Find(std::string_view id);

}  // namespace CashProducts
