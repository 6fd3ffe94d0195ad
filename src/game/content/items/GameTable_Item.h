#pragma once

#include <array>
#include <map>
#include <span>

#include "framework/core/shell/Singleton.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/definitions/growth/UpgradeMaterial.h"

class ActorTableData_PC;
struct ServerData_Item;

/// The price of one level of a rune.
class RuneUpgradeCostData : public IGameTableData_Upgradable {};

/// The reinforcement curve of one equipment grade.
struct EquipUpgradeExp {
  std::string szTid;
  int grade = 0;
  int basicExp = 0;
  int levelAddExp = 0;
};

/// Every item that a player can hold, by kind. Look-ups by id ignore letter case and answer null for a miss.
class GameTable_Item : public Qv::Singleton<GameTable_Item> {
 public:
  template <class Row>
  using Rows = Qv::QvTableKeyFastHash<Row>;

  /// A miss within a kind is never logged.
  Ptr<GameItemData> FindItemData(eItemType::e eType, std::string_view szTid, bool bShowError = true) const;
  Ptr<GameItemData> FindItemData(std::string_view szTid, bool bShowError = true) const;
  Ptr<GameItemData> FindItemData(std::string_view szGroupTid, std::string_view szGroupKey, bool bShowError) const;
  Ptr<GameItemGroup> FindItemGroup(std::string_view szTid, bool bShowError = true) const;
  bool IsItemGroupTid(std::string_view szTid) const { return FindItemGroup(szTid, true) != nullptr; }

  const Rows<GameItemData_Material>& TableData_Material() const { return _tableData_Material; }
  const Rows<GameItemData_Equipment>& TableData_Equipment() const { return _tableData_Equipment; }
  const Rows<GameItemData_Rune>& TableData_Rune() const { return _tableData_Rune; }
  const Rows<GameItemData_Coupon>& TableData_Coupon() const { return _tableData_Coupon; }
  const Rows<GameItemData_BuffItem>& TableData_BuffItem() const { return _tableData_BuffItem; }
  const Rows<GameItemData_ItemTicket>& TableData_TicketItem() const { return _tableData_TicketItem; }
  const Rows<GameItemData_CharacterPiece>& TableData_CharacterPiece() const { return _tableData_CharacterPiece; }
  const Rows<GameItemData_EquipmentRefining>& TableData_EquipmentRefining() const {
    return _tableData_EquipmentRefining;
  }
  const Rows<GameItemData_SelcetBox>& TableData_selectBox() const { return _tableData_SelectBox; }
  const Rows<GameItemGroup>& TableData_Group() const { return _tableData_Group; }

  // Materials, equipment, coupons and buffs

  /// Weakest first.
  std::vector<Ptr<GameItemData_Material>> GetEXPMaterialDataAll() const;
  /// The refining item for the grade of that piece of equipment.
  Ptr<GameItemData_EquipmentRefining> FindEquipmentRefiningDataWithItemTid(std::string_view tid) const;
  Ptr<GameItemData_Equipment> GetRandomCommonEquipItem(eActorEquipSlot::e eSlot) const;
  int GetEquipUpgradeBasicExpByGrade(int grade) const;
  int GetEquipUpgradeLevelAddExpByGrade(int grade) const;
  /// The coupons that are good for a product.
  std::vector<Ptr<GameItemData_Coupon>> FindCouponDataAll(std::string_view szStoreTid) const;
  Ptr<GameItemData_Coupon> FindCouponData(std::string_view szTid) const { return _tableData_Coupon.Retrieve(szTid); }
  /// True when the buff item does not apply.
  bool CheckExclusion_BuffItem(eGameRuleType::e ruleType, std::string_view buffItem, bool isNuclearMode) const;
  float GetApplyBuffParameter(std::string_view buffItemTid) const;

  // Character pieces

  Ptr<GameItemData_CharacterPiece> FindCharacterPiece(std::string_view charTid) const;
  int GetPieceCount(std::string_view targetCharTid, std::span<const Ptr<ServerData_Item>> userItemList) const;
  /// The pieces that a duplicate of this character turns into.
  static int GetPieceCountWithRarity(const ServerData_Actor& pActor);
  static int GetPieceCountWithRarity(const ActorTableData_PC& pActor);

  // Runes

  const Rows<RuneSetItemData>& RuneSetDatas() const { return _runeSetDatas; }
  Ptr<RuneSetItemData> GetRuneSetItemData(std::string_view szTid) const { return _runeSetDatas.Retrieve(szTid); }
  /// The bucket that holds runes of that grade.
  const RuneList& GetSerializedRunes(bool bActorRunes, int nGrade) const;
  const RuneList& GetSerializedRunes(bool bActorRunes, eRuneCreateType::e eType) const;
  const SortedRuneItemList& GetSerializedSortedRuneList(bool bActorRunes, eRuneCreateType::e eType) const;
  /// Levels count from 1.
  Ptr<RuneUpgradeCostData> GetUpgradeCost(int nLevel) const;
  Ptr<GameItemData_Rune> GetUpgradeTargetRuneRandomize(std::string_view szGroupID) const;
  /// A set works at the level of the weakest of the best runes that it needs; 0 with too few of them.
  int GetSetItemActivatedEffectCount(const ServerData_Actor& pActorData, Ref<IUserDataConstruct> pOwner,
                                     std::string_view szSetRuneTid) const;
  /// One of the sets of that size, by their weights; empty when there is none.
  std::string GetRandomSetRuneTidByRequireCount(int requireCount) const;

 protected:
  void Initialize() override;

 private:
  struct RuneBucket {
    RuneList runes;
    SortedRuneItemList sorted;
  };
  using RuneBuckets = std::array<RuneBucket, eRuneCreateType::Max>;

  void LoadStackedItems();
  void LoadGroups();
  void LoadEquipment();
  void LoadEquipmentGrowth();
  void LoadRuneSets();
  void LoadRunes();
  void LoadRuneUpgradeCosts();
  static eRuneCreateType::e BucketOfGrade(int grade);

  Rows<GameItemData_Material> _tableData_Material;
  Rows<GameItemData_Equipment> _tableData_Equipment;
  Rows<GameItemData_Rune> _tableData_Rune;
  Rows<GameItemData_Coupon> _tableData_Coupon;
  Rows<GameItemData_BuffItem> _tableData_BuffItem;
  Rows<GameItemData_ItemTicket> _tableData_TicketItem;
  Rows<GameItemData_CharacterPiece> _tableData_CharacterPiece;
  Rows<GameItemData_EquipmentRefining> _tableData_EquipmentRefining;
  Rows<GameItemData_SelcetBox> _tableData_SelectBox;
  Rows<GameItemGroup> _tableData_Group;
  std::map<eActorEquipSlot::e, std::vector<Ptr<GameItemData_Equipment>>> _tableData_CommonEquip;
  std::map<int, EquipUpgradeExp> _equipUpgrade;
  Rows<RuneSetItemData> _runeSetDatas;
  std::vector<Ptr<RuneUpgradeCostData>> _runeUpgradeCostData;
  std::map<std::string, RuneList, std::less<>> _runeUpgradeGroup;
  RuneBuckets _actorRunes;
  RuneBuckets _equipRunes;
};
