/*
 * Holds trigger groups by id: Initialize fills the table, and callers look up one group or read
 * the whole table through a const reference.
 */
#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"

class TriggerPrefab;

/// The reusable trigger groups that levels place.
class GameTable_TriggerPrefab : public Qv::Singleton<GameTable_TriggerPrefab> {
 public:
  Ptr<TriggerPrefab> FindTableData(std::string_view szID) const { return _tableData[szID]; }
  const Qv::QvTableKeyFastHash<TriggerPrefab>& TableData() const { return _tableData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<TriggerPrefab> _tableData;
};
