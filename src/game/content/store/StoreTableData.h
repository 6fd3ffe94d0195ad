#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/eMissionType.h"
#include "game/definitions/loading/GameTableData.h"

/// A period in which a product is on sale, or on offer at all.
class StoreTableData_Term : public GameTableData {
 public:
  using GameTableData::GameTableData;

  eStoreTermType::e termType = eStoreTermType::Max;
  float discountRate = 0;
  DateTime startDay;
  DateTime endDay;
};

class StoreTableData_Product : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string icon;
  std::string background;
  std::string localName;
  std::string localDesc;
  std::string purchaseMessage;
  bool showProductInfo = true;
  eStoreMarkType::e mark = eStoreMarkType::Max;
  /// A kind of purchase limit, or the mission whose progress makes the product pop up.
  eMissionType::e condition = eMissionType::Max;
  int conditionValue = 0;
  eCostType::e purchaseType = eCostType::Max;
  int purchaseValue = 0;
  eStoreItemType::e itemType = eStoreItemType::Max;
  /// The id of a box, package, subscription or item, or the name of a money or cash type.
  std::string itemValue;
  int getCount = 0;
  int bonusCount = 0;
  int gachaMileage = 0;
  /// A rotating product's weight in the rotation.
  float probability = 0;
  std::string gachaLimitID;
  eStoreMenu::e category = eStoreMenu::Max;
  Ptr<StoreTableData_Term> term;
};

using ProductList = std::vector<Ptr<StoreTableData_Product>>;

/// One tab of the store. Its id is the name of an `eStoreMenu` member.
class StoreTableData_Menu : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string localName;
  std::string localDesc;
  std::string categoryName;
  std::string StoreDesc;
  std::string storeName;
  std::string storeImage;
  eStoreCategory::e storeCategory = eStoreCategory::Max;
  eCostType::e moneyType = eCostType::Max;
  bool showMileage = false;

  /// The menu has a rotating list, which lasts `dynamicListTime` seconds and can be renewed for a price.
  bool dynamicList = false;
  int dynamicListTime = 0;
  eCostType::e dynamicListChangeType = eCostType::Max;
  int dynamicListChangeValue = 0;
  int dynamicListShowCountMin = 0;
  int dynamicListShowCountMax = 0;

  /// The menu is open only between the two dates.
  bool term = false;
  DateTime startDay;
  DateTime endDay;

  ProductList staticStore;
  ProductList dynamicStore;
};

/// One of the store's three halls. Its id is the name of an `eStoreCategory` member.
class StoreTableData_Category : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string localName;
  std::vector<Ptr<StoreTableData_Menu>> menu;
};

/// One line of a package.
class StoreTableData_Package : public GameTableData {
 public:
  using GameTableData::GameTableData;

  eStoreItemType::e itemType = eStoreItemType::Max;
  std::string itemValue;
  int getCount = 0;
};

/// One reward of a subscription, given at purchase or on its day.
class StoreTableData_Monthly : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int days = 0;
  eStoreProvideType::e provide = eStoreProvideType::Max;
  std::string randomBoxID;
  int getCound = 0;
};

/// One published chance of the summon whose id the row carries.
class ProductProbabilityData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string nameLocale;
  float probability = 0;
};

/// A box that takes the place of every `maxCount`-th summon without a hit.
class GachaLimitData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int maxCount = 0;
  std::string randomBoxID;
  std::string nameLocale;
};
