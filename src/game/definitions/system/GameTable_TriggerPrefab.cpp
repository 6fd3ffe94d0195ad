/*
 * Loads each trigger group from its entry's DTND part, which must be parsed before the group's id
 * can key it.
 */
#include "game/definitions/system/GameTable_TriggerPrefab.h"

#include "battle/scripting/TriggerPrefab.h"
#include "game/definitions/loading/DefinitionList.h"

void GameTable_TriggerPrefab::Initialize() {
  for (const Json& entry : DefinitionLists::TriggerPrefabs.Load()) {
    const auto group = New<TriggerPrefab>();
    group->ParseJSON(entry["DTND"]);
    _tableData.Add(group->TId(), group);
  }
}
