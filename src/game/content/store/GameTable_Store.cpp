/*
 * Answers lookups in the store's loaded tables. Menu products hang in a tree of categories, menus
 * and two lists per menu, which FindIn walks for both the static and the dynamic search; pop-ups
 * sit in a flat list with their own finders. The guarantee checks go from a limit's id to its box
 * and then ask GameTable_RandomBox what that box holds.
 */
#include "game/content/store/GameTable_Store.h"

#include "game/content/ContentCells.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/actors/ActorTableData.h"

namespace {

/// The name key of the category that sells for real money.
constexpr std::string_view kChargeCategoryName = "UI_Charge";

}  // namespace

Ptr<StoreTableData_Menu> GameTable_Store::FindMenu(std::string_view szTid) const {
  for (const auto& category : _tableCategory.Values()) {
    if (auto menu = FindByExactTid(category->menu, szTid)) return menu;
  }
  return nullptr;
}

// `list` is a pointer to member that selects which of a menu's two lists to search, so one walk
// serves both kinds of product.
Ptr<StoreTableData_Product> GameTable_Store::FindIn(ProductList StoreTableData_Menu::*list,
                                                    std::string_view tid) const {
  for (const auto& category : _tableCategory.Values()) {
    for (const auto& menu : category->menu) {
      if (auto product = FindByExactTid((*menu).*list, tid)) return product;
    }
  }
  return nullptr;
}

Ptr<StoreTableData_Product> GameTable_Store::FindStaticProduct(std::string_view szTID) const {
  return FindIn(&StoreTableData_Menu::staticStore, szTID);
}

Ptr<StoreTableData_Product> GameTable_Store::FindDynamicProduct(std::string_view szTID) const {
  return FindIn(&StoreTableData_Menu::dynamicStore, szTID);
}

// The static lists are searched first, so a static product hides a dynamic one with the same id.
Ptr<StoreTableData_Product> GameTable_Store::FindProduct(std::string_view szTID) const {
  const auto product = FindStaticProduct(szTID);
  return product ? product : FindDynamicProduct(szTID);
}

Ptr<StoreTableData_Product> GameTable_Store::FindPopupProduct(std::string_view szTID) const {
  return FindByExactTid(_popupData, szTID);
}

// The value must match exactly: a product with conditionValue 10 is not found for 11.
Ptr<StoreTableData_Product> GameTable_Store::FindPopupData(eMissionType::e eType, int64_t nCondition) const {
  return FindRow(_popupData, [&](const StoreTableData_Product& product) {
    return product.condition == eType && product.conditionValue == nCondition;
  });
}

std::span<const Ptr<ProductProbabilityData>> GameTable_Store::GetProductProbabilities(std::string_view szTid) const {
  if (const auto probabilities = _productProbabilityData[szTid]) return *probabilities;
  return {};
}

std::vector<Ptr<StoreTableData_Menu>> GameTable_Store::GetEncashProducts() const {
  std::vector<Ptr<StoreTableData_Menu>> menus;
  for (const auto& category : _tableCategory.Values()) {
    // The comparison is with the name key, not the category's id, so a different key in the sheet
    // would empty this list and drop these menus from CashProducts::All.
    if (category->localName == kChargeCategoryName) std::ranges::copy(category->menu, std::back_inserter(menus));
  }
  return menus;
}

// A character counts as guaranteed when the limit's own box lists it, whichever box it was really
// drawn from. RollSummons relies on this to recognise lucky hits.
bool GameTable_Store::CheckGachaLimitActor(std::string_view actorTid, std::string_view szTid) const {
  const auto guaranteed = GameTable_RandomBox::Instance()->RandomBoxDataActorList(GetGachaLimitRandomBox(szTid));
  return std::ranges::any_of(guaranteed, [&](const auto& element) { return element->actorData->CheckEqual(actorTid); });
}

bool GameTable_Store::CheckGachaLimitEquip(std::string_view equipTid, std::string_view szTid) const {
  const auto guaranteed = GameTable_RandomBox::Instance()->RandomBoxDataItemList(GetGachaLimitRandomBox(szTid));
  return std::ranges::any_of(guaranteed, [&](const auto& element) { return element->itemData->CheckEqual(equipTid); });
}
