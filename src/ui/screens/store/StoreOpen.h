#pragma once

#include "base/NotYetBuilt.h"
#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"

class StoreTableData_Product;

namespace Qv::Utils {

/// Opens the offer of a pop-up package.
inline void StoreOpen_PopupStore(const Ptr<StoreTableData_Product>& pProduct) { NOT_YET_BUILT(); }

/// Switches the store to that tab when it is the topmost popup; otherwise closes every popup and opens it there.
inline void StoreOpen_Tab(eStoreCategory::e eCategory, eStoreMenu::e eMenu) { NOT_YET_BUILT(); }

}  // namespace Qv::Utils
