#pragma once

#include <string>
#include <vector>

#include "base/Ptr.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/StatEnums.h"
#include "game/definitions/enums/SystemEnums.h"
#include "game/definitions/loading/GameTableData.h"

class IconTableData;
struct ServerData_Actor;

/// One bonus to one stat.
struct EquipmentStat {
  eActorStatParam::e statType = eActorStatParam::Max;
  float statValue = 0;
};

/// The definition of something that a player can hold.
class GameItemData : public GameTableData {
 public:
  using GameTableData::GameTableData;
  virtual eItemType::e GetItemType() const = 0;

  Ptr<IconTableData> iconData;
  std::string nameLocale;
  std::string descLocale;
  bool sellEnable = false;
  int sellPrice = 0;
  eCostType::e sellPriceType = eCostType::Max;
};

/// Gives the row class of one kind of item its kind.
template <eItemType::e Kind>
class GameItemDataOf : public GameItemData {
 public:
  using GameItemData::GameItemData;
  eItemType::e GetItemType() const final { return Kind; }
};

class GameItemData_Material : public GameItemDataOf<eItemType::MATERIAL> {
 public:
  using GameItemDataOf::GameItemDataOf;

  /// The experience that an experience material gives.
  int value = 0;
};

class GameItemData_Equipment : public GameItemDataOf<eItemType::EQUIPMENT> {
 public:
  using GameItemDataOf::GameItemDataOf;

  /// The gain per level already counts once at level 0.
  float GetStatByLevel(eActorStatParam::e eStat, uint8_t nLevel) const;
  /// Whether the character's element may wear this piece.
  bool CheckElementTypeCondition(const ServerData_Actor& actor) const;

  uint8_t grade = 0;
  eActorEquipSlot::e equipSlot = eActorEquipSlot::Max;
  /// The one character that the piece is made for; empty for a common piece.
  std::string exclusive;
  /// `Max` means any element.
  eActorElementType::e typeRestraint = eActorElementType::Max;
  /// The piece cannot be worn and only serves as material.
  bool exclusiveOnlyExpProvide = false;
  uint32_t fixedProvideExp = 0;
  /// The group of its limit-break steps.
  std::string equipLimit;
  std::vector<EquipmentStat> stats;
  Ptr<EquipmentStat> exclusiveStat;
  uint32_t upgradeProvExp = 0;
  std::vector<EquipmentStat> upgradeStat;
};

class GameItemData_Coupon : public GameItemDataOf<eItemType::COUPON> {
 public:
  using GameItemDataOf::GameItemDataOf;

  std::vector<std::string> storeTids;
  /// The fraction of the price that it takes off.
  float discount = 0;
};

class GameItemData_BuffItem : public GameItemDataOf<eItemType::BUFFITEM> {
 public:
  using GameItemDataOf::GameItemDataOf;

  bool m_equipType = false;
  float m_parameter = 0;
  /// The game modes in which the buff does not apply.
  std::vector<eGameRuleType::e> m_exclusionRule;
};

class GameItemData_ItemTicket : public GameItemDataOf<eItemType::TICKET> {
 public:
  using GameItemDataOf::GameItemDataOf;
};

class GameItemData_CharacterPiece : public GameItemDataOf<eItemType::CHARACTERPIECE> {
 public:
  using GameItemDataOf::GameItemDataOf;

  std::string m_characterTid;
  Ptr<IconTableData> m_baseIconData;
  bool m_equipType = false;
};

/// Stands in for a duplicate piece of its grade in a limit break.
class GameItemData_EquipmentRefining : public GameItemDataOf<eItemType::EQUIPMENTREFINING> {
 public:
  using GameItemDataOf::GameItemDataOf;

  bool IsEqualGrade(uint8_t nGrade) const { return grade == nGrade; }

  uint8_t grade = 0;
};

/// Lets its holder pick one element of a random box.
class GameItemData_SelcetBox : public GameItemDataOf<eItemType::SELECTBOX> {
 public:
  using GameItemDataOf::GameItemDataOf;

  std::string randomBoxTid;
};

/// One material that is a different item for each kind of character.
class GameItemGroup : public GameTableData {
 public:
  using GameTableData::GameTableData;

  Ptr<GameItemData> GetItem(std::string_view szKey) const { return _groupChild.Retrieve(szKey); }
  void SetItem(std::string_view szKey, Ptr<GameItemData> pItem) { _groupChild.Add(szKey, std::move(pItem)); }

 private:
  Qv::QvTableKeyFastHash<GameItemData> _groupChild;
};
