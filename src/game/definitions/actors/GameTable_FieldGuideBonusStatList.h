/*
 * Holds the collection's level bonuses and gives access to them as a list, by id or as the whole
 * table. Initialize fills the table, and the accessors read from that same table.
 */
#pragma once

#include <array>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/StatEnums.h"
#include "game/definitions/loading/GameTableData.h"

// An entry whose kind is still Max stands for no stat.
struct FieldGuideBonusStatItem {
  eActorStatParam::e skillType = eActorStatParam::Max;
  float skillValue = 0;
};

/// The bonuses that the collection unlocks at one level.
class FieldGuideBonusStatData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  // The level is a plain field and not the key, so finding a bonus by level means searching
  // GetAllList.
  int levelValue = 0;
  std::string descKey;
  std::array<FieldGuideBonusStatItem, 5> stats;
};

class GameTable_FieldGuideBonusStatList : public Qv::Singleton<GameTable_FieldGuideBonusStatList> {
 public:
  const std::vector<Ptr<FieldGuideBonusStatData>>& GetAllList() const { return _tableDatas.Values(); }
  Ptr<FieldGuideBonusStatData> FindDataByTid(std::string_view szTid) const { return _tableDatas[szTid]; }
  const Qv::QvTableKeyFastHash<FieldGuideBonusStatData>& TableDatas() const { return _tableDatas; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<FieldGuideBonusStatData> _tableDatas;
};
