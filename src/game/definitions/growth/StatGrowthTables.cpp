/*
 * Loads the sheets of character growth into tables and looks rows up by id. Awakening,
 * transcendence and reinforcement share one loader and one list of eight stats, while levelling
 * reads three. Reinforcement also loads material costs: a look-up goes from the character to its
 * entry in the character list, from there to a key made of two item group keys, and then picks the
 * level by position.
 */
#include "game/definitions/growth/StatGrowthTables.h"

#include <limits>

#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/loading/TableLookup.h"
#include "player/records/ActorRecords.h"

namespace {

struct GrowingStat {
  const char* column;
  eActorStatType::e stat;
};

// The order here is also the order of GrowingStatParams, and so of the stats on screen.
constexpr GrowingStat kGrowingStats[] = {
    {"HP", eActorStatType::HP},           {"ATTACK", eActorStatType::ATK},   {"DEFENCE", eActorStatType::DEF},
    {"PENET", eActorStatType::PENETRATE}, {"CRITICAL", eActorStatType::CRI}, {"CRI_DMG", eActorStatType::CRIDAM},
    {"BLOCK", eActorStatType::BLOCKRATE}, {"DODGE", eActorStatType::DODGE},
};

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<eActorStatParam::e>& GrowingStatParams() {
  static const auto params = [] {
    std::vector<eActorStatParam::e> list;
    for (const GrowingStat& growing : kGrowingStats) list.push_back(eActorStatParam::Parse(growing.stat));
    return list;
  }();
  return params;
}

void LoadStatGains(std::string_view sheet, Qv::QvTableKeyFastHash<ActorStatGainData>& table) {
  for (const SheetRow& row : Sheet::Rows(sheet)) {
    const auto gain = New<ActorStatGainData>(row.Tid());
    gain->stat = ReadGrowingStats(row);
    table.Add(gain->TId(), gain);
  }
}

}  // namespace

StatValues ReadGrowingStats(const SheetRow& row) {
  // Zeroed first, so that a stat with no entry in kGrowingStats reads as 0.
  StatValues values{};
  for (const auto& [column, stat] : kGrowingStats) values[stat] = row.Float(column);
  return values;
}

void GameTable_ActorLevelUp::Initialize() {
  for (const SheetRow& row : Sheet::Rows("charLevelUp")) {
    const auto growth = New<ActorLevelUpTableData>(row.Tid());
    // Must keep the order of statType in ActorLevelUpTableData, which names the stat at each
    // index.
    growth->stat = {row.Float("HP"), row.Float("ATTACK"), row.Float("DEFENCE")};
    _tableDatas.Add(growth->TId(), growth);
  }
}

Ptr<ActorLevelUpTableData> GameTable_ActorLevelUp::FindActorGrowData(std::string_view szGrowthTid) const {
  return TableLookup::NeedingId(_tableDatas, szGrowthTid, "[GrowthTable] Actor Tid is null!");
}

void GameTable_ActorAwake::Initialize() { LoadStatGains("charAwake", _tableDatas); }

Ptr<ActorAwakeTableData> GameTable_ActorAwake::FindActorUpgradeData(std::string_view szGrowthTid) const {
  return TableLookup::NeedingId(_tableDatas, szGrowthTid, "[AwakeTable] Actor Tid is null!");
}

const std::vector<eActorStatParam::e>& GameTable_ActorAwake::AwakeStatParams() const { return GrowingStatParams(); }

void GameTable_ActorTrans::Initialize() { LoadStatGains("charTrans", _tableDatas); }

Ptr<ActorTransTableData> GameTable_ActorTrans::FindActorTransData(std::string_view szActorTid) const {
  return TableLookup::NeedingId(_tableDatas, szActorTid, "[TrascedenceTable] Actor Tid is null!");
}

const std::vector<eActorStatParam::e>& GameTable_ActorTrans::TransStatParams() const { return GrowingStatParams(); }

void GameTable_ActorReinforce::Initialize() {
  LoadStatGains("charReinf", _tableDatas);

  // A cost row is stored without an id and is known by its key and its place in that key's list.
  // Rows are appended as they are read, so the sheet must list the levels of a key in order and
  // without gaps.
  for (const SheetRow& row : Sheet::AllRows("charReinfUp")) {
    const auto cost = New<ActorReinforceCostData>();
    cost->ReadMaterials(row, std::numeric_limits<int>::max(),
                        "[ReinforceTable] Failed found upgrade material info {0}!");
    // FindCostByLevel builds the same key, with entry 1 before entry 0. For "a" in ItemGroupKey1
    // and "b" in ItemGroupKey2 it is "b/a"; swapping one side alone would make the look-ups miss.
    const std::string key = CombineKey(row.Text("ItemGroupKey2"), row.Text("ItemGroupKey1"));
    _costTableList.Add(key, New<std::vector<Ptr<ActorReinforceCostData>>>(), false);
    _costTableList[key]->push_back(cost);
  }
}

std::string GameTable_ActorReinforce::CombineKey(std::string_view szKey1, std::string_view szKey2) {
  return Format("{0}/{1}", szKey1, szKey2);
}

Ptr<ActorReinforceData> GameTable_ActorReinforce::FindActorReinforceData(std::string_view szGrowthType) const {
  return TableLookup::NeedingId(_tableDatas, szGrowthType, "[ReinforceTable] Actor Growth type is null!");
}

Ptr<ActorReinforceCostData> GameTable_ActorReinforce::FindCostByLevel(const ServerData_Actor& pActorData,
                                                                      uint8_t nLevel, bool bShowError) const {
  const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(pActorData.charTid);
  if (!listed) return nullptr;

  const std::string key = CombineKey(listed->itemGroupKeyList.at(1), listed->itemGroupKeyList.at(0));
  const auto levels = _costTableList[key];
  if (!levels) {
    TableLog::Warning(Format("[ActorReinforceTable] Failed to found cost data by key [{0}]", key));
    return nullptr;
  }
  // Level 0 gets the first row read for this key, level 3 the fourth. bShowError governs the
  // warning for a missing level alone; a missing key is logged either way.
  const Ptr<ActorReinforceCostData> cost = TableLookup::At(*levels, nLevel);
  if (!cost && bShowError)
    TableLog::Warning(Format("[ActorReinforceTable] Failed to found trans data by Level [{0}]", nLevel));
  return cost;
}
