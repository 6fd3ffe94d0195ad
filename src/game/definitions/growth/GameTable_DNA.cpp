/*
 * Loads genes, the groups that offer them and the price of each gene level, draws a gene by
 * weight, and works out what an injection costs. The load order matters, because groups point to
 * genes that are already loaded. A group holds the same gene objects as the main table, not
 * copies, so a change to one shows everywhere.
 */
#include "game/definitions/growth/GameTable_DNA.h"

#include <algorithm>

#include "base/Random.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/loading/TableLookup.h"
#include "player/records/ActorRecords.h"

namespace {

constexpr int kMostGenesInList = 5;
constexpr int kMostMaterials = 3;

}  // namespace

std::string DNATableData::GetDescLocalstring(uint8_t nLevel) const {
  return eActorStatParam::GetDescstring(stat, GetStatByLevel(nLevel), false, true);
}

// The gene's own text is a pattern: the category name fills its first place, and the stat text of
// the overload above fills the second.
std::string DNATableData::GetDescLocalstring(uint8_t nLevel, eDNACategory::e eCategory) const {
  return Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring(descLocale), eDNACategory::GetLocalstring(eCategory),
                             GetDescLocalstring(nLevel));
}

const DNAGroupData::Genes& DNAGroupData::GetDNAList(int nIndex) const {
  // The method returns a reference, so the empty list has to outlive the call.
  static const Genes none;
  // The cases follow the category, not the letter in the member's name: category A answers dnaC,
  // not dnaA.
  switch (nIndex) {
    case eDNACategory::D: return dnaA;
    case eDNACategory::N: return dnaB;
    case eDNACategory::A: return dnaC;
    default: return none;
  }
}

Ptr<DNATableData> DNAGroupData::GetRandomDNA(int nIndex) const {
  if (nIndex < 0 || nIndex >= eDNACategory::Max) return nullptr;
  const Genes& genes = GetDNAList(nIndex);
  if (genes.empty()) {
    TableLog::Error("[DNATable] GetRandomDNA funtion has failed!");
    return nullptr;
  }

  // Draws by weight. With weights 5, 3 and 2 the total is 10. A draw of 6 is not below 5, so 5 is
  // taken off, and the 1 that is left is below 3: the second gene wins. A gene of weight 0 is
  // passed over, as the draw does not go below 0.
  int total = 0;
  for (const Ptr<DNATableData>& gene : genes) total += gene->priority;
  int draw = Random::Range(0, total);
  for (const Ptr<DNATableData>& gene : genes) {
    if (draw < gene->priority) return gene;
    draw -= gene->priority;
  }
  // No gene has any weight.
  return genes.front();
}

void GameTable_DNA::Initialize() {
  for (const SheetRow& row : Sheet::Rows("charDNA")) {
    const auto gene = New<DNATableData>(row.Tid());
    gene->icon = row.Icon("Icon");
    gene->stat = row.Enum("Stat", eActorStatParam::Max);
    gene->value = row.Float("Value");
    gene->valueByLevel = row.Float("ValuePerLv");
    gene->descLocale = row.TextKey("LocalText");
    _tableDatas.Add(gene->TId(), gene);
  }
  // Groups can only name loaded genes, so without genes there is nothing to link. This return
  // leaves the level prices unloaded too, as does the one after the groups.
  if (_tableDatas.Count() == 0) return;

  for (const SheetRow& row : Sheet::Rows("charDNAGroup")) {
    const auto group = New<DNAGroupData>(row.Tid());
    group->activateCount = row.Int("ActiveCount");
    ReadGroupList(row, "A", *group, group->dnaA);
    ReadGroupList(row, "B", *group, group->dnaB);
    ReadGroupList(row, "C", *group, group->dnaC);
    _groupDatas.Add(group->TId(), group);
  }
  if (_groupDatas.Count() == 0) return;

  // The first level is 0, so "0" is a fair id here.
  for (const SheetRow& row : Sheet::AllRows("charDNACost")) {
    // Prices are found by position, so the first row kept is level 0. A row without an id takes up
    // no level.
    if (row.Tid().empty()) continue;
    const auto cost = New<DNAUpgradeCostData>();
    cost->ReadCost(row);
    cost->ReadMaterials(row, kMostMaterials, "[DNAUpgTable] Failed found upgrade material info {0}!");
    _upgradeCostDatas.push_back(cost);
  }
}

void GameTable_DNA::ReadGroupList(const SheetRow& row, std::string_view letter, DNAGroupData& group,
                                  DNAGroupData::Genes& list) const {
  for (int n = 1; n <= kMostGenesInList; ++n) {
    const SheetColumn column = Optional(Format("DNA_{0}{1}", letter, n));
    const std::string id = row.Text(column);
    // An empty column is normal, since a list may have fewer than five genes. An id that names no
    // gene is reported, and the rest of the row is still read.
    if (id.empty()) continue;
    const Ptr<DNATableData> gene = GetDNA(id);
    if (!gene) {
      row.Reject(column, "a gene");
      continue;
    }
    // Written to the shared gene, so it also changes the weight in groups that were read before.
    gene->priority = row.Int(Format("DNA_Priority_{0}{1}", letter, n));
    list.push_back(gene);
    group.dnaAll.Add(id, gene);
  }
}

Ptr<DNAUpgradeCostData> GameTable_DNA::GetDNACostData(int nLevel) const {
  return TableLookup::At(_upgradeCostDatas, nLevel);
}

void GameTable_DNA::GetUnlockMaterial(const ServerData_Actor& pActor, int nSlot, Ptr<GameItemData_Material>& pMaterial,
                                      int64_t& nRequireCount, eCostType::e& eCost, int64_t& nCost) const {
  using enum eGameEnvVar::e;
  // Slots count from 0 here and the numbered variables from 1, so slot 0 asks for number 1.
  const std::string id = GameTable_EnvVars::GetVarString(
      eGameEnvVar::Numbered(DNA_INJECTION_D_MATERIAL_COST, DNA_INJECTION_A_MATERIAL_COST, nSlot + 1));
  pMaterial = GameTable_Item::Instance()->FindItemData(eItemType::MATERIAL, id, true).As<GameItemData_Material>();

  // True when exactly one slot holds a gene, which means that this injection would fill the
  // second. With one filled slot the FIRST amounts apply; with two, or with none, the SECOND ones
  // do. The slot number plays no part in this, only in the choice of material.
  const bool isFirstExtra =
      std::ranges::count_if(pActor.dnaState, [](const auto& slot) { return slot && !slot->tId.empty(); }) == 1;
  eCost = GameTable_EnvVars::GetVarCostType(DNA_INJECTION_COST_TYPE, eCostType::Max);
  nRequireCount =
      GameTable_EnvVars::GetVarInt(isFirstExtra ? DNA_INJECTION_MATERIAL_FIRST : DNA_INJECTION_MATERIAL_SECOND);
  nCost = GameTable_EnvVars::GetVarInt(isFirstExtra ? DNA_INJECTION_COST_FIRST : DNA_INJECTION_COST_SECOND);
}
