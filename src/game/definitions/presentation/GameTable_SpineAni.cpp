/*
 * Fills a table of illustrations by id from the definition list. Filling it stores just the
 * addresses; a picture template is loaded when LoadDataAsset is called on a row.
 */
#include "game/definitions/presentation/GameTable_SpineAni.h"

#include "framework/core/data/ResourceUtils.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/TableLookup.h"

// The row doesn't keep the result, so each call asks the resource loader again.
Ref<SceneObject> SpineAniTableData::LoadDataAsset() const { return Qv::ResourceUtils::Load(address); }

void GameTable_SpineAni::Initialize() {
  for (const Json& entry : DefinitionLists::SpineAnis.Load()) {
    const auto illustration = New<SpineAniTableData>(entry["TID"].AsString());
    illustration->address = entry["ADR"].AsString();
    _tableData.Add(illustration->TId(), illustration);
  }
}

Ptr<SpineAniTableData> GameTable_SpineAni::FindSpineAniData(std::string_view szID) const {
  return TableLookup::NeedingRow(_tableData, szID, "[SpineAniTable] Failed found illustration by id {0}!");
}
