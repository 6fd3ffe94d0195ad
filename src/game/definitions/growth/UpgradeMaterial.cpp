/*
 * Reads from a sheet row the materials and money that an upgrade step takes, and settles later
 * which item a material stands for. Read resolves one id, ReadNumbered applies it to the numbered
 * columns, and GetItem picks the item that suits a given character.
 */
#include "game/definitions/growth/UpgradeMaterial.h"

#include "base/Format.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/loading/Sheet.h"

Ptr<IGameTableData_UpgradeMaterial> IGameTableData_UpgradeMaterial::Read(const SheetRow& row,
                                                                         const SheetColumn& idColumn,
                                                                         const SheetColumn& countColumn,
                                                                         std::string_view errorFormat) {
  const auto items = GameTable_Item::Instance();
  const std::string id = row.Text(idColumn);
  // The id is tried both as an item and as a group, and one hit is enough. Whichever is not found
  // stays null, and GetItem goes by that.
  const auto material =
      New<IGameTableData_UpgradeMaterial>(items->FindItemData(id, false), items->FindItemGroup(id, false));
  if (!material->itemData && !material->groupData) {
    TableLog::Error(Format(errorFormat, id));
    return nullptr;
  }
  material->reqCount = row.Int(countColumn);
  return material;
}

IGameTableData_UpgradeMaterial::List IGameTableData_UpgradeMaterial::ReadNumbered(const SheetRow& row, int most,
                                                                                  std::string_view errorFormat) {
  List materials;
  for (int n = 1; n <= most; ++n) {
    const SheetColumn idColumn = Numbered("Material{0}_Type", n);
    // An empty cell or "0" ends the list, but an unknown id is just left out. With good ids in
    // columns 1 and 3, an unknown one in 2 and nothing in 4, the list holds two materials, so an
    // index need not match its column.
    if (!GameTableData::IsAvailableID(row.Text(idColumn))) break;
    if (const auto material = Read(row, idColumn, Format("Material{0}_Value", n), errorFormat))
      materials.push_back(material);
  }
  return materials;
}

Ptr<GameItemData> IGameTableData_UpgradeMaterial::GetItem(const ActorTableData& pActorData) const {
  return GetItem(pActorData.TId());
}

Ptr<GameItemData> IGameTableData_UpgradeMaterial::GetItem(std::string_view pActorTid) const {
  if (!groupData) return itemData;
  const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(pActorTid);
  // A character that is not listed, or has no item for this group, falls back to itemData, which
  // is null when the id named a group alone.
  const Ptr<GameItemData> ownItem = listed ? listed->GetItemGroupKey(groupData->TId()) : nullptr;
  return ownItem ? ownItem : itemData;
}

void IGameTableData_Upgradable::ReadMaterials(const SheetRow& row, int most, std::string_view errorFormat) {
  reqMaterials = IGameTableData_UpgradeMaterial::ReadNumbered(row, most, errorFormat);
}

void IGameTableData_Upgradable::ReadCost(const SheetRow& row) {
  costType = row.Enum("CostType", eMoneyType::Max);
  costValue = row.Int("CostValue");
}
