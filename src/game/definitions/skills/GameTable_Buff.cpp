/*
 * Reads the buff table, whose rows carry their id inside the record itself, and passes warming up
 * and its undoing on to each row's abilities.
 */
#include "game/definitions/skills/GameTable_Buff.h"

#include "game/definitions/loading/RecordIO.h"

void BuffTableData::Transfer(RecordIO& io) {
  std::string id = TId();
  io.Value("TID", id);
  SetTid(id);
  io.Value("DR", duration);
  io.Value("TC", tick);
  io.Children("ATC", "AT", abils);
}

Routine BuffTableData::Precache(Callback<> pOnComplete) {
  // The abilities load one after another, and the callback runs after the last; with no abilities
  // it runs at once.
  for (const Ptr<AbilTableData>& ability : abils) co_await ability->Precache(nullptr);
  pOnComplete();
}

void BuffTableData::KillPrecache() {
  for (const Ptr<AbilTableData>& ability : abils) ability->KillPrecache();
}

void GameTable_Buff::Initialize() {
  for (const Json& entry : DefinitionLists::Buffs.Load()) {
    const auto buff = New<BuffTableData>();
    // Must come before the row is added, since the row has no id until its record is parsed.
    buff->ParseJSON(entry["DTND"]);
    _tableData.Add(buff->TId(), buff);
  }
}
