#pragma once

#include <string_view>
#include <vector>

#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"

class ActorTableData;
class GameItemData;
class GameItemGroup;
class SheetRow;
struct SheetColumn;

/// One material of an upgrade step: a fixed item, or a group whose item depends on the character.
class IGameTableData_UpgradeMaterial {
 public:
  using List = std::vector<Ptr<IGameTableData_UpgradeMaterial>>;

  IGameTableData_UpgradeMaterial(Ptr<GameItemData> pItemData, Ptr<GameItemGroup> pGroupData)
      : itemData(std::move(pItemData)), groupData(std::move(pGroupData)) {}

  /// Null, with the id logged in place of {0} in `errorFormat`, when it names neither an item nor a group.
  static Ptr<IGameTableData_UpgradeMaterial> Read(const SheetRow& row, const SheetColumn& idColumn,
                                                  const SheetColumn& countColumn, std::string_view errorFormat);
  /// Reads "Material1_Type" with "Material1_Value" and so on, up to `most` or the first column that names nothing.
  static List ReadNumbered(const SheetRow& row, int most, std::string_view errorFormat);

  Ptr<GameItemData> GetItem(const ActorTableData& pActorData) const;
  Ptr<GameItemData> GetItem(std::string_view pActorTid) const;

  Ptr<GameItemData> itemData;
  Ptr<GameItemGroup> groupData;
  int reqCount = 0;
};

/// What one upgrade step costs.
class IGameTableData_Upgradable {
 public:
  /// See `IGameTableData_UpgradeMaterial::ReadNumbered`.
  void ReadMaterials(const SheetRow& row, int most, std::string_view errorFormat);
  /// Reads "CostType" and "CostValue".
  void ReadCost(const SheetRow& row);

  IGameTableData_UpgradeMaterial::List reqMaterials;
  /// `Max` when it costs no money.
  eMoneyType::e costType = eMoneyType::Max;
  int costValue = 0;
};
