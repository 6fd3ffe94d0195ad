/*
 * Declares the buff rows and the singleton table that finds them by id. A row is both a table
 * entry with an id and a record that can be read and written, and it owns a list of full
 * abilities. Lookups hand out the shared row, so a change made through one is seen by its other
 * holders.
 */
#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"
#include "game/definitions/skills/AbilData.h"

/// A named set of abilities that rules and level scripts apply.
class BuffTableData : public GameTableData, public DefinitionRecord {
 public:
  using GameTableData::GameTableData;

  void Transfer(RecordIO& io) override;
  Routine Precache(Callback<> pOnComplete);
  void KillPrecache();

  float duration = 0;
  float tick = 0;
  std::vector<Ptr<AbilTableData>> abils;
};

class GameTable_Buff : public Qv::Singleton<GameTable_Buff> {
 public:
  Ptr<BuffTableData> FindTableData(std::string_view szID) const { return _tableData[szID]; }
  const Qv::QvTableKeyFastHash<BuffTableData>& TableData() const { return _tableData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<BuffTableData> _tableData;
};
