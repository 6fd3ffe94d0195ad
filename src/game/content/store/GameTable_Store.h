#pragma once

#include <optional>
#include <span>

#include "base/OrderedMap.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/content/store/StoreTableData.h"

class ActorTableData_PC;
class RandomBoxProcessResult;
struct ServerData_CoreData;
struct ServerData_Item;
struct ServerData_UserFull;

/// One thing that a purchase gives: a product itself, or a line of its package or subscription.
struct ProductLine {
  eStoreItemType::e itemType = eStoreItemType::Max;
  std::string itemValue;
  int count = 0;
  int bonus = 0;
  /// The guarantee that the summons count towards, if any.
  std::string gachaLimitID;
};

/// The store's categories, menus and products, and what buying them gives. It has no clock and knows no prices paid.
class GameTable_Store : public Qv::Singleton<GameTable_Store> {
 public:
  using PackageLines = std::vector<Ptr<StoreTableData_Package>>;
  using MonthlyDays = OrderedMap<int, std::vector<Ptr<StoreTableData_Monthly>>>;
  using ItemStacks = std::vector<Ptr<ServerData_Item>>;

  /// The ids of the products that are paid for by watching an advert.
  static inline std::vector<std::string> ad_items;

  Ptr<StoreTableData_Category> FindCategory(std::string_view szTid) const { return _tableCategory.Retrieve(szTid); }
  // Menus and products are found by their exact id.
  Ptr<StoreTableData_Menu> FindMenu(std::string_view szTid) const;
  Ptr<StoreTableData_Product> FindStaticProduct(std::string_view szTID) const;
  Ptr<StoreTableData_Product> FindDynamicProduct(std::string_view szTID) const;
  /// Pop-up packages are in no menu, so this does not find them.
  Ptr<StoreTableData_Product> FindProduct(std::string_view szTID) const;
  Ptr<StoreTableData_Product> FindPopupProduct(std::string_view szTID) const;
  Ptr<StoreTableData_Product> FindPopupData(eMissionType::e eType, int64_t nCondition) const;
  const ProductList& PopupProducts() const { return _popupData; }
  /// The products that carry a mark and so raise a badge.
  const ProductList& FindNotifyData() const { return _notifyData.Values(); }
  /// The summons that are free once in a while.
  const Qv::QvTableKeyFastHash<StoreTableData_Product>& FindGachaData() const { return _gachaData; }
  Ptr<PackageLines> FindPackageData(std::string_view szTid) const { return _tablePackageData.Retrieve(szTid); }
  Ptr<MonthlyDays> FindMonthlyData(std::string_view szTid) const { return _tableMonthlyData.Retrieve(szTid); }
  std::span<const Ptr<ProductProbabilityData>> GetProductProbabilities(std::string_view szTid) const;
  /// The menus whose products cost real money.
  std::vector<Ptr<StoreTableData_Menu>> GetEncashProducts() const;

  // An id that names no gacha limit throws.
  const Qv::QvTableKeyFastHash<GachaLimitData>& FindGachaLimitData() const { return _gachaLimitData; }
  const std::string& GetGachaLimitTid(int index) const { return _gachaLimitData.Values().at(index)->TId(); }
  int GetGachaLimitMaxCount(std::string_view szTid) const { return _gachaLimitData[szTid]->maxCount; }
  std::string GetGachaLimitRandomBox(std::string_view szTid) const { return _gachaLimitData[szTid]->randomBoxID; }
  /// Whether the character, or the equipment, is one of those that the limit guarantees.
  bool CheckGachaLimitActor(std::string_view actorTid, std::string_view szTid) const;
  bool CheckGachaLimitEquip(std::string_view equipTid, std::string_view szTid) const;

  // Purchases

  /// What buying the product once gives straight away.
  std::vector<ProductLine> GetProductLines(const StoreTableData_Product& product) const;
  /// The outcome of all the lines together, without any guarantee.
  static RandomBoxProcessResult Roll(const std::vector<ProductLine>& lines);
  /// The same for a player, whose summons count towards their guarantee unless a coupon paid for them.
  RandomBoxProcessResult RollFor(ServerData_UserFull& user, const std::vector<ProductLine>& lines,
                                 bool paidWithCoupon) const;
  /// Adds the line to a record of rewards.
  static void ToInsertData(ServerData_CoreData& pReward, const ProductLine& line);
  /// Gives the line to `pUser` and lists it in `pReward`. Summons count towards their guarantee unless a coupon paid
  /// for them. Characters that the player already has become pieces, and those are the answer.
  /// `pUser` may be a partial copy of `pOriginUser`, which then supplies what it lacks, or that very player.
  ItemStacks ToInsertData(const ServerData_UserFull& pOriginUser, ServerData_UserFull& pUser,
                          ServerData_CoreData& pReward, const ProductLine& line, bool paidWithCoupon = false) const;
  /// Takes the characters that the player has, or has just won, out of the result and gives the player their pieces.
  static ItemStacks TurnDuplicatesIntoPieces(RandomBoxProcessResult& result, ServerData_UserFull& pUser);
  /// Gives the pieces of a duplicate and answers a stack of what was given; null for a character without pieces.
  static Ptr<ServerData_Item> AddCharPiece(const ActorTableData_PC& pChar, ServerData_UserFull& pUser);
  /// Copies of the player's stacks of every item that the product can give.
  ItemStacks FindPurchaseGainItem(const ServerData_UserFull& pUser, std::string_view szTID) const;

 protected:
  void Initialize() override;

 private:
  void LoadMenus();
  void LoadProducts();
  void Register(const Ptr<StoreTableData_Product>& product);
  void LoadTerms();
  void LoadContents();
  Ptr<StoreTableData_Product> FindIn(ProductList StoreTableData_Menu::*list, std::string_view tid) const;
  std::vector<Ptr<StoreTableData_Monthly>> SubscriptionLines(std::string_view tid) const;
  RandomBoxProcessResult RollSummons(ServerData_UserFull& user, const ProductLine& line, bool paidWithCoupon) const;
  std::optional<int> FindLastGuaranteed(const RandomBoxProcessResult& result, std::string_view limitTid) const;

  Qv::QvTableKeyFastHash<StoreTableData_Category> _tableCategory;
  Qv::QvTableKeyFastHash<PackageLines> _tablePackageData;
  Qv::QvTableKeyFastHash<MonthlyDays> _tableMonthlyData;
  ProductList _popupData;
  Qv::QvTableKeyFastHash<StoreTableData_Product> _gachaData;
  Qv::QvTableKeyFastHash<StoreTableData_Product> _notifyData;
  Qv::QvTableKeyFastHash<std::vector<Ptr<ProductProbabilityData>>> _productProbabilityData;
  Qv::QvTableKeyFastHash<GachaLimitData> _gachaLimitData;
};
