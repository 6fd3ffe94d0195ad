/*
 * Fills the item tables from their sheets, one loader for each group of related sheets. AddItem
 * reads the columns that item kinds share, and the loaders add what is special to a kind. Later
 * loaders build on earlier ones: growth data is written onto loaded equipment, runes point to
 * loaded sets, and rune costs refer to loaded materials. Besides the tables by id, the loaders
 * build the indexes that the queries need, such as common equipment by slot, combine groups and
 * rune buckets.
 */
#include "base/Text.h"
#include "game/content/ContentCells.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/growth/GameTable_Limit.h"

namespace {

constexpr int kEquipmentStatColumns = 3;
constexpr int kSetEffectColumns = 5;
constexpr int kRuneMaterialColumns = 3;

// One unknown product makes the check fail for the whole comma-separated cell.
bool AreProducts(const std::string& ids) {
  return std::ranges::all_of(Strings::Split(ids, ','), [](const std::string& id) {
    return GameTable_Store::Instance()->FindProduct(id) != nullptr;
  });
}

bool IsEquipLimit(const std::string& id) { return GameTable_Limit::Instance()->FindEquipLimitGroupData(id) != nullptr; }

bool IsRuneSet(const std::string& id) { return GameTable_Item::Instance()->GetRuneSetItemData(id) != nullptr; }

// A group is known once a rune has been filed under it. The check draws a random member merely to
// see whether there is one.
bool IsCombineGroup(const std::string& id) {
  return GameTable_Item::Instance()->GetUpgradeTargetRuneRandomize(id) != nullptr;
}

/// Adds a row to its kind's map, with the columns that every kind has.
template <class Item>
Ptr<Item> AddItem(GameTable_Item::Rows<Item>& items, const SheetRow& row) {
  Ptr<Item> item = AddRow(items, row);
  item->iconData = row.Icon("Icon");
  item->nameLocale = row.TextKey("LocalName");
  item->descLocale = row.TextKey("LocalDesc");
  item->sellEnable = row.Bool("SellPrice");
  // Price columns are read only for items that can be sold; otherwise the item keeps its default
  // price fields.
  if (item->sellEnable) {
    item->sellPriceType = row.Enum("SellPriceCostType", eCostType::Max);
    item->sellPrice = row.Int("SellPriceCostValue");
  }
  return item;
}

std::vector<EquipmentStat> ReadEquipmentStats(const SheetRow& row) {
  std::vector<EquipmentStat> stats = Cells::Stats(row, "StatType{0}", "StatValue{0}", kEquipmentStatColumns);
  // Stats with a value of 0 are dropped, so the list can be shorter than the number of columns,
  // and a position in it does not tell the column.
  std::erase_if(stats, [](const EquipmentStat& stat) { return stat.statValue == 0; });
  return stats;
}

// Slots count from 1 in the column names, whereas GetStatByIndex counts them from 0.
RuneStat ReadRuneStat(const SheetRow& row, int slot) {
  return {.statType = row.Enum(Numbered("StatType_{0}", slot), eActorStatParam::Max),
          .statValueMin = row.Float(Numbered("StatValueMin_{0}", slot)),
          .statValueMax = row.Float(Numbered("StatValueMax_{0}", slot))};
}

std::vector<eGameRuleType::e> ReadExcludedModes(const SheetRow& row) {
  std::vector<eGameRuleType::e> modes;
  // Comma and space both separate names, so "A, B" has an empty piece between its two separators,
  // which is dropped.
  for (const std::string& name : Strings::SplitAny(row.Text("Except"), ", ", Strings::Empties::Drop)) {
    const auto mode = Enums::Parse<eGameRuleType::e>(name, true);
    if (!mode) row.Reject("Except", "a list of game modes");
    // A name that does not parse is reported and still adds an entry, GameTitle.
    modes.push_back(mode.value_or(eGameRuleType::GameTitle));
  }
  return modes;
}

}  // namespace

// Groups can only hold what was read before them, and runes need their sets.
void GameTable_Item::Initialize() {
  LoadStackedItems();
  LoadGroups();
  LoadEquipment();
  // Has to follow LoadEquipment, because it looks up the pieces and completes them in place.
  LoadEquipmentGrowth();
  LoadRuneSets();
  LoadRunes();
  LoadRuneUpgradeCosts();
}

void GameTable_Item::LoadStackedItems() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itemMat")) {
    const auto material = AddItem(_tableData_Material, row);
    material->value = row.Int("Value");
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itemCoupon")) {
    const auto coupon = AddItem(_tableData_Coupon, row);
    // The cell is checked as a whole and then split into the ids that FindCouponDataAll compares.
    coupon->storeTids = Strings::Split(row.Id("StoreTID", AreProducts), ',');
    coupon->discount = row.Float("Discount");
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itembuff")) {
    const auto buff = AddItem(_tableData_BuffItem, row);
    buff->m_equipType = row.Bool("EquipType");
    buff->m_parameter = row.Float("Parameter");
    buff->m_exclusionRule = ReadExcludedModes(row);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("EquipmentRefining")) {
    const auto refining = AddItem(_tableData_EquipmentRefining, row);
    refining->grade = row.Byte("Grade");
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("SelectBox")) {
    const auto box = AddItem(_tableData_SelectBox, row);
    box->randomBoxTid = row.Id("randomBoxTid", Cells::IsBox);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("characterPiece")) {
    const auto piece = AddItem(_tableData_CharacterPiece, row);
    piece->m_characterTid = row.Id("CharacterTid", Cells::IsCharacter);
    piece->m_baseIconData = row.Icon("BaseIcon");
    piece->m_equipType = row.Bool("EquipType");
  }
  // Tickets have no columns beyond the shared ones.
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itemTicket")) AddItem(_tableData_TicketItem, row);
}

void GameTable_Item::LoadGroups() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itemGroup")) {
    // A group is spread over several rows with the same id: the first creates it and later ones
    // add their key to it.
    GameItemGroup& group = FindOrAdd(_tableData_Group, row.Tid(), row.Tid());
    const std::string key = row.Text("Key");
    const Ptr<GameItemData> item = FindItemData(row.Text("TargetItemTid"), true);
    // A row with an unknown item or an empty key adds nothing, but its group stays in the table.
    if (item && !key.empty()) group.SetItem(key, item);
  }
}

void GameTable_Item::LoadEquipment() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("equipItem")) {
    const auto piece = AddItem(_tableData_Equipment, row);
    piece->equipSlot = row.Enum("EquipType", eActorEquipSlot::Max);
    piece->grade = row.Byte("Grade");
    piece->exclusive = row.Id("Exclusive", Cells::IsCharacter);
    piece->typeRestraint = row.Enum("ActorTypeRestraint", eActorElementType::Max);
    piece->exclusiveOnlyExpProvide = row.Bool("ExclusiveOnlyExpProvide");
    piece->fixedProvideExp = row.UInt("FixedProvideExp");
    piece->equipLimit = row.Id("EquipLimit", IsEquipLimit);
    piece->stats = ReadEquipmentStats(row);

    if (!piece->exclusive.empty()) {
      const EquipmentStat stat{row.Enum("PrivateStat", eActorStatParam::Max), row.Float("PrivateStatValue")};
      // The private stat needs both a type and a value other than 0; without them exclusiveStat is
      // left as it was.
      if (stat.statType != eActorStatParam::Max && stat.statValue != 0) piece->exclusiveStat = New<EquipmentStat>(stat);
    } else if (!piece->exclusiveOnlyExpProvide && eActorEquipSlot::IsValid(piece->equipSlot)) {
      _tableData_CommonEquip[piece->equipSlot].push_back(piece);
    }
  }
}

void GameTable_Item::LoadEquipmentGrowth() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("equipEnchant")) {
    const Ptr<GameItemData_Equipment> piece = _tableData_Equipment[row.Id("Tid", Cells::IsItem)];
    // Growth rows for a piece that is not in the equipment table are skipped.
    if (!piece) continue;
    piece->upgradeProvExp = row.UInt("Get_Exp");
    piece->upgradeStat = ReadEquipmentStats(row);
  }
  for (const SheetRow& row : Cells::RowsOfFirstSheet("equipUpgrade2")) {
    const EquipUpgradeExp curve{row.Tid(), row.Int("EquipmentGrade"), row.Int("BasicEXP"), row.Int("AdditionalExp")};
    // Curves are keyed by grade, not by row id, so a later row for the same grade replaces the
    // earlier one.
    _equipUpgrade[curve.grade] = curve;
  }
}

void GameTable_Item::LoadRuneSets() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("runeSetEff")) {
    const auto set = AddRow(_runeSetDatas, row);
    set->iconData = row.Icon("Icon");
    set->nameLocale = row.TextKey("EffectName");
    set->probability = row.Int("Probability");
    set->requireCount = row.Int("RequireCount");
    // The order of this list matters, since GetEquipStat picks an effect by its index.
    set->setEffect = Cells::Stats(row, "StatType_{0}", "StatValue_{0}", kSetEffectColumns);
  }
}

void GameTable_Item::LoadRunes() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itemRune")) {
    const auto rune = AddItem(_tableData_Rune, row);
    // Grade and equip slot must be set before the rune is filed further down, because they choose
    // its bucket.
    rune->grade = row.Byte("Grade");
    rune->equipSlot = row.Enum("RuneEquipSlot", eRuneEquipSlot::Max);
    rune->exclusive = row.Id("ExclusiveActorTid", Cells::IsCharacter);
    // The sheet counts slots from 1: a 2 is stored as 1, and a 0 becomes -1, the value for any
    // slot.
    rune->exclusiveSlot = row.Int("ExclusiveSlot") - 1;
    rune->combineGroupID = row.Text("CombineGroupID");
    rune->upgradeTargetTid = row.Id("UpgradeTargetTid", IsCombineGroup);
    // Without a set this stays null, and the rune is later sorted among the normal ones.
    rune->setItemData = GetRuneSetItemData(row.Id("SetItemEffect", IsRuneSet));
    rune->statValue1 = ReadRuneStat(row, 1);
    rune->statValue2 = ReadRuneStat(row, 2);
    rune->decompReward = row.Enum("DecompType", eCostType::Max);
    rune->decompItemCount = row.Int("DecompGahterCount");

    (rune->IsActorRune() ? _actorRunes : _equipRunes)[BucketOfGrade(rune->grade)].runes.push_back(rune);
    // A rune without a combine group is left out here, so a combination cannot draw it as a
    // result.
    if (!rune->combineGroupID.empty()) _runeUpgradeGroup[rune->combineGroupID].push_back(rune);
  }
  // Sorting waits until the buckets are complete and runs once for each, because Sort appends and
  // a second run would enter the runes twice.
  for (RuneBucket& bucket : _actorRunes) bucket.sorted.Sort(bucket.runes);
  for (RuneBucket& bucket : _equipRunes) bucket.sorted.Sort(bucket.runes);
}

void GameTable_Item::LoadRuneUpgradeCosts() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("runeUpgrade")) {
    // The position in this list is the level, so the sheet's rows have to be in level order
    // without gaps. The reference is to the row object, not to the vector's element, and so does
    // not depend on where the vector keeps its pointers.
    RuneUpgradeCostData& cost = *_runeUpgradeCostData.emplace_back(New<RuneUpgradeCostData>());
    cost.ReadCost(row);
    for (int n = 1; n <= kRuneMaterialColumns; ++n) {
      const Ptr<GameItemData> material = _tableData_Material[row.Id(Numbered("Material{0}_Type", n), Cells::IsItem)];
      const int count = row.Int(Numbered("Material{0}_Value", n));
      // Unused material columns are skipped, so reqMaterials holds only known materials with a
      // positive count.
      if (!material || count <= 0) continue;
      cost.reqMaterials.emplace_back(New<IGameTableData_UpgradeMaterial>(material, nullptr))->reqCount = count;
    }
  }
}
