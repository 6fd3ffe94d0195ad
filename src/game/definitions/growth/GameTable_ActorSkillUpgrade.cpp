/*
 * Loads the upgrade steps of each skill slot and finds them by slot and level. Initialize first
 * makes an empty group for each slot and then appends the sheet rows to the groups. A step does
 * not store its level: its position in the list is its level less one, so the rows of a slot must
 * come in rising order of level.
 */
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"

#include "game/definitions/loading/TableLookup.h"

Ptr<ActorSkillUpgradeData> ActorSkillUpgradeGroup::FindDataByLevel(uint8_t nLevel, bool bShowError) const {
  // Level 0 has no step. Without this test the index below would be -1. Level 1 reads index 0.
  if (nLevel == 0) return nullptr;
  const Ptr<ActorSkillUpgradeData> step = TableLookup::At(growTableList, nLevel - 1);
  if (!step && bShowError) {
    TableLog::Warning(Format("[SkillGrowTable] Failed to found grow data by Level [{0}] | ID : [{1}]", nLevel - 1,
                             Enums::ToString(skillIndex)));
  }
  return step;
}

void GameTable_ActorSkillUpgrade::Initialize() {
  for (int slot = 0; Ptr<ActorSkillUpgradeGroup> & group : _tableDatas) {
    group = New<ActorSkillUpgradeGroup>();
    group->skillIndex = static_cast<eSkillIndexType::e>(slot++);
  }

  // Holds the table whose steps have ended. Its later rows are skipped, while rows of another
  // table are still read.
  const Qv::QvTable* endedSheet = nullptr;
  for (const SheetRow& row : Sheet::Rows("skillUpgrade")) {
    const Ptr<ActorSkillUpgradeGroup> group = FindUpgradeGroup(row.Enum("UpgradeSkillType", eSkillIndexType::Max));
    if (!group) continue;
    // A step without a material ends its sheet.
    if (!GameTableData::IsAvailableID(row.Text("MaterialTid"))) endedSheet = &row.Table();
    if (endedSheet == &row.Table()) continue;

    const auto material = IGameTableData_UpgradeMaterial::Read(
        row, "MaterialTid", "MaterialValue", "[SkillUpgTable] Failed found upgrade material info {0}!");
    if (!material) continue;
    const auto step = New<ActorSkillUpgradeData>();
    step->reqMaterials = {material};
    step->ReadCost(row);
    step->requireGrade = row.Byte("CharacterGrade");
    step->requireTrans = row.Byte("CharacterTrans");
    group->growTableList.push_back(step);
  }
}

Ptr<ActorSkillUpgradeGroup> GameTable_ActorSkillUpgrade::FindUpgradeGroup(eSkillIndexType::e eIndex) const {
  return TableLookup::At(_tableDatas, eIndex);
}
