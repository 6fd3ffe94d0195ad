/*
 * Fills the store's tables from its sheets. Initialize runs the steps in order: categories and
 * menus, then the products that are hung into those menus, then the sale periods that are attached
 * to products, and last the contents that products refer to by id. The Read functions turn one row
 * into one object, while the Load methods decide where it goes. The small tests at the top are
 * handed to the row reader to check ids that point to other tables.
 */
#include "game/content/ContentCells.h"
#include "game/content/store/GameTable_Store.h"

namespace {

// These tests go through Instance(), so their answer depends on what the tables hold at the moment
// they run.
bool IsCategory(const std::string& id) { return GameTable_Store::Instance()->FindCategory(id) != nullptr; }
bool IsMenu(const std::string& id) { return GameTable_Store::Instance()->FindMenu(id) != nullptr; }
bool IsProduct(const std::string& id) { return GameTable_Store::Instance()->FindProduct(id) != nullptr; }
bool IsPackage(const std::string& id) { return GameTable_Store::Instance()->FindPackageData(id) != nullptr; }
bool IsSubscription(const std::string& id) { return GameTable_Store::Instance()->FindMonthlyData(id) != nullptr; }
bool IsGachaLimit(const std::string& id) { return GameTable_Store::Instance()->FindGachaLimitData().ContainsKey(id); }

// Serves as the test for cells that hold the name of an enum member instead of an id.
template <class E>
bool IsMemberName(const std::string& name) {
  return Enums::Parse<E>(name).has_value();
}

/// What the value of a line of that kind has to name.
IdTest ValueTest(eStoreItemType::e type) {
  switch (type) {
    case eStoreItemType::Package: return IsPackage;
    case eStoreItemType::Monthly: return IsSubscription;
    case eStoreItemType::RANDOMBOX: return Cells::IsBox;
    case eStoreItemType::MATERIAL: return Cells::IsItem;
    case eStoreItemType::CASH: return IsMemberName<eCashType::e>;
    case eStoreItemType::MONEY: return IsMemberName<eMoneyType::e>;
    // Kinds without a case, FOOD among them, have no test for their value.
    default: return nullptr;
  }
}

Ptr<StoreTableData_Menu> ReadMenu(const SheetRow& row) {
  auto menu = New<StoreTableData_Menu>(row.Tid());
  menu->localName = row.TextKey("LocalName");
  menu->localDesc = row.TextKey("LocalDesc");
  menu->categoryName = row.TextKey("CategoryName");
  menu->StoreDesc = row.TextKey("StoreDesc");
  menu->storeName = row.TextKey("StoreName");
  menu->storeImage = row.Id("StoreImage", Cells::IsIcon);
  menu->storeCategory = row.Enum("StoreCategory", eStoreCategory::Max);
  menu->moneyType = row.Enum("MoneyType", eCostType::Max);
  menu->showMileage = row.Bool("ShowMileage");
  menu->dynamicList = row.Bool("DynamicList");
  // The rotation columns are read just for menus with a rotating list; the others keep the
  // defaults of the type.
  if (menu->dynamicList) {
    menu->dynamicListTime = row.Int("DynaListTime");
    menu->dynamicListChangeType = row.Enum("ChangeType", eCostType::Max);
    menu->dynamicListChangeValue = row.Int("ChangeValue");
    menu->dynamicListShowCountMin = row.Int("DynaListMin");
    menu->dynamicListShowCountMax = row.Int("DynaListMax");
  }
  menu->term = row.Bool("Term");
  // Without a term the two dates stay at their defaults, so check `term` before using them.
  if (menu->term) {
    menu->startDay = Cells::Date(row, "StartDay", "StartTime");
    menu->endDay = Cells::Date(row, "EndDay", "EndTime");
  }
  return menu;
}

Ptr<StoreTableData_Product> ReadProduct(const SheetRow& row) {
  auto product = New<StoreTableData_Product>(row.Tid());
  product->icon = row.Id("Icon", Cells::IsIcon);
  product->background = row.Id("Background", Cells::IsIcon);
  product->localName = row.TextKey("LocalName");
  product->localDesc = row.TextKey("LocalDesc");
  product->purchaseMessage = row.TextKey("PurchaseMessage");
  product->showProductInfo = row.Bool("ShowProductInfo", true);
  product->mark = row.Enum("Mark", eStoreMarkType::Max);
  product->condition = row.Enum("Condition", eMissionType::Max);
  product->conditionValue = row.Int("Condition_Value");
  product->purchaseType = row.Enum("PurchaseType", eCostType::Max);
  product->purchaseValue = row.Int("PurchaseValue");
  product->itemType = row.Enum("ItemType", eStoreItemType::Max);
  // The test depends on the kind of line, so itemType has to be read before this.
  product->itemValue = row.Id("ItemValue", ValueTest(product->itemType));
  product->getCount = row.Int("GetCount");
  product->bonusCount = row.Int("BonusCount");
  product->gachaMileage = row.Int("GachaMileage");
  product->gachaLimitID = row.Id("GachaLimitID", IsGachaLimit);
  product->category = row.Enum("Category", eStoreMenu::Max);
  return product;
}

// Splits products between menus and pop-ups. LoadProducts and Register both ask this, so a row's
// product goes into a menu's list or into _popupData, never into both.
bool BelongsInMenu(const StoreTableData_Product& product) {
  return !eMissionType::CheckPopupPackage(product.condition);
}

}  // namespace

// The order matters: LoadProducts finds menus by id and LoadTerms finds products through those
// menus, so an earlier call would find nothing to attach to.
void GameTable_Store::Initialize() {
  LoadMenus();
  LoadProducts();
  LoadTerms();
  LoadContents();
}

void GameTable_Store::LoadMenus() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_Category")) {
    const auto category = AddRow(_tableCategory, row);
    category->localName = row.TextKey("LocalName");
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_Menu")) {
    // Categories are complete by now. A menu whose category is not found is left out, and its
    // products then have no list to go to.
    if (const auto category = FindCategory(row.Id("StoreCategory", IsCategory)))
      category->menu.push_back(ReadMenu(row));
  }
}

void GameTable_Store::LoadProducts() {
  // This list is static and would outlive a reload, so it is emptied first to keep ids from being
  // listed twice.
  ad_items.clear();
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_StaticStore")) {
    const auto product = ReadProduct(row);
    if (product->mark == eStoreMarkType::Ad) ad_items.push_back(product->TId());
    // A static row names its menu by enum member, and the member's name is the menu's id.
    const auto menu = FindMenu(Enums::Name(product->category));
    if (menu && BelongsInMenu(*product)) menu->staticStore.push_back(product);
    // Registered even when no menu was found, so the product can still reach the summon, badge and
    // pop-up lists.
    Register(product);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_DynamicStore")) {
    const auto product = ReadProduct(row);
    product->probability = row.Float("Probability");
    // A dynamic row gives the menu's id directly in its cell.
    const auto menu = FindMenu(row.Id("Category", IsMenu));
    if (menu && BelongsInMenu(*product)) menu->dynamicStore.push_back(product);
    Register(product);
  }
}

void GameTable_Store::Register(const Ptr<StoreTableData_Product>& product) {
  // A timed free summon goes to _gachaData even if it carries a mark, so it is not in _notifyData.
  // The pop-up test below is independent of this choice.
  if (product->condition == eMissionType::TimedFree) {
    _gachaData.Add(product->TId(), product);
  } else if (product->mark != eStoreMarkType::Max) {
    _notifyData.Add(product->TId(), product);
  }
  if (!BelongsInMenu(*product)) _popupData.push_back(product);
}

void GameTable_Store::LoadTerms() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_Term")) {
    const auto term = New<StoreTableData_Term>(row.Tid());
    term->termType = row.Enum("TermType", eStoreTermType::Max);
    term->discountRate = row.Float("DiscountRate");
    term->startDay = Cells::Date(row, "StartDay", "StartTime");
    term->endDay = Cells::Date(row, "EndDay", "EndTime");
    // A product holds one term, so a later row for the same product replaces an earlier one.
    if (const auto product = FindProduct(row.Id("StoreTID", IsProduct))) product->term = term;
  }
}

void GameTable_Store::LoadContents() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_Package")) {
    const auto line = New<StoreTableData_Package>(row.Tid());
    line->itemType = row.Enum("MaterialType", eStoreItemType::Max);
    line->itemValue = row.Id("MaterialValue", ValueTest(line->itemType));
    line->getCount = row.Int("GetCount");
    // Rows that share an id form one package, in sheet order: three rows with the same id become
    // one entry with three lines.
    FindOrAdd(_tablePackageData, line->TId()).push_back(line);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_Monthly")) {
    const auto line = New<StoreTableData_Monthly>(row.Tid());
    line->days = row.Int("Days");
    line->provide = row.Enum("Provide", eStoreProvideType::Max);
    line->randomBoxID = row.Id("RandomBoxID", Cells::IsBox);
    line->getCound = row.Int("GetCound");
    // Grouped by id and then by day: rows for days 0, 1 and 1 give two days, the second with two
    // rewards.
    FindOrAdd(_tableMonthlyData, line->TId())[line->days].push_back(line);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_Probability")) {
    // The object takes the summon's id instead of the row's own, so the chances of one summon
    // gather under that id.
    const auto chance = New<ProductProbabilityData>(row.Id("TargetSummon", IsProduct));
    chance->nameLocale = row.TextKey("LocalListName");
    chance->probability = row.Float("Probability");
    FindOrAdd(_productProbabilityData, chance->TId()).push_back(chance);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("store_GachaLimit")) {
    const auto limit = AddRow(_gachaLimitData, row);
    limit->maxCount = row.Int("MaxCount");
    limit->randomBoxID = row.Id("RandomBoxID", Cells::IsBox);
    limit->nameLocale = row.TextKey("LocalName");
  }
}
