/*
 * Loads the materials for awakening and transcendence and finds the step for a character. Rows are
 * collected in groups under a combined key, and each group keeps grade steps and transcendence
 * steps in separate arrays. The lookup builds its key from the character's element, so both sides
 * have to go through CombineKey.
 */
#include "game/definitions/growth/GameTable_ActorUpgradeMat.h"

#include <span>

#include "base/Text.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "game/definitions/loading/TableLookup.h"
#include "player/records/ActorRecords.h"

namespace {

constexpr int kMostMaterials = 6;

// Puts a step at its number less one. For the 20 grade slots, 1 to 20 are accepted, while 0 and 21
// are reported on the row and stored nowhere. A second row with the same number replaces the
// first.
void Store(const Ptr<ActorUpgradeMatTableData>& step, std::span<Ptr<ActorUpgradeMatTableData>> slots,
           const SheetRow& row, const char* column) {
  const int number = row.Int(column);
  if (number < 1 || number > std::ssize(slots)) return row.Reject(column, Format("from 1 to {0}", slots.size()));
  slots[number - 1] = step;
}

}  // namespace

void GameTable_ActorUpgradeMat::Initialize() {
  for (const SheetRow& row : Sheet::Rows("charUpMat")) {
    const auto step = New<ActorUpgradeMatTableData>();
    step->reqMaterials = IGameTableData_UpgradeMaterial::ReadNumbered(
        row, kMostMaterials, "[ActorUpMatTable] Failed found item data by {0}!");
    step->reqSameGradeCharCount = row.Int("ReqCharCount");

    const std::string key = CombineKey(row.Text("ItemGroupKey2"), row.Text("ItemGroupKey1"));
    // Several rows share one key, so a group that earlier rows have filled has to survive this
    // call.
    _tableDatas.Add(key, New<ActorUpgradeMatTableGroup>(), false);
    // A row belongs to one kind of step only: a transcendence of 1 or more decides it, and the
    // grade column is then not read.
    if (row.Int("CharacterTrans") < 1) {
      Store(step, _tableDatas[key]->gradeData, row, "CharacterGrade");
    } else {
      Store(step, _tableDatas[key]->transData, row, "CharacterTrans");
    }
  }
}

std::string GameTable_ActorUpgradeMat::CombineKey(std::string_view szKey1, std::string_view szKey2) {
  return GameTable_ActorReinforce::CombineKey(szKey1, szKey2);
}

Ptr<ActorUpgradeMatTableData> GameTable_ActorUpgradeMat::FindMaterialData(const ServerData_Actor& pActorData,
                                                                          bool bAwakeData, int nValue) const {
  const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(pActorData.charTid);
  if (!listed) return nullptr;

  const std::string key =
      CombineKey(Strings::ToLower(Enums::ToString(listed->GetElementType(pActorData.uniqueID))), "");
  const Ptr<ActorUpgradeMatTableGroup> group = _tableDatas[key];
  if (!group) {
    TableLog::Error(Format("[ActorUpMatTable] Failed found group data by {0}!", key));
    return nullptr;
  }
  // Grades count from 1 and transcendence from 0, hence the two indexes. Grade 3 reads slot 2,
  // which the row with CharacterGrade 3 filled. Transcendence 0 reads slot 0, which the row with
  // CharacterTrans 1 filled.
  return bAwakeData ? TableLookup::At(group->gradeData, nValue - 1) : TableLookup::At(group->transData, nValue);
}
