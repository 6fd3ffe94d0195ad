/*
 * Loads what training gives, what each level costs, and what it costs to finish at once. Levels
 * count from 0 by row order, and the instant prices are searched in row order, so the order of
 * both sheets matters.
 */
#include "game/definitions/growth/GameTable_ActorTraining.h"

#include "game/definitions/loading/TableLookup.h"

void GameTable_ActorTraining::Initialize() {
  for (const SheetRow& row : Sheet::Rows("charTrain")) {
    const auto training = New<ActorTrainingTableData>();
    for (int i = 0; i < ActorTrainingTableData::kStatCount; ++i) {
      // The arrays count from 0 and the columns from 1: index 0 is read from StatIcon1.
      training->icon[i] = row.Icon(Format("StatIcon{0}", i + 1));
      training->nameLocale[i] = row.TextKey(Format("StatName{0}", i + 1));
      training->statType[i] = row.Enum(Format("StatType{0}", i + 1), eActorStatParam::Max);
      training->stat[i] = row.Float(Format("Value{0}", i + 1));
    }
    _tableData.Add(row.Tid(), training);
  }

  for (const SheetRow& row : Sheet::Rows("trainCost")) {
    const auto level = New<ActorTrainingCostData>();
    level->costType = row.Enum("CostType", eMoneyType::Max);
    level->cost = row.Long("CostValue");
    level->trainingPoint = row.Int("RequirePoint");
    level->trainingTime = row.Long("TrainingTime");
    // This must run before the push: the index asked for is then one past the end, so the answer
    // is the sum over all earlier rows. Rows needing 10, 20 and 30 points get totals of 0, 10 and
    // 30.
    level->totalUsingPoint = GetTotalUsingPoint(static_cast<int>(_costData.size()));
    _costData.push_back(level);
  }

  for (const SheetRow& row : Sheet::Rows("trainInstant")) {
    const auto band = New<ActorTrainingInstantCostData>();
    band->startTime = row.Float("MinSecond");
    band->endTime = row.Float("MaxSecond");
    band->costType = row.Enum("CostType", eCostType::Max);
    band->cost = row.Long("CostValue");
    _timeCostData.push_back(band);
  }
}

Ptr<ActorTrainingTableData> GameTable_ActorTraining::GetTrainingData(std::string_view szTid) const {
  return TableLookup::NeedingId(_tableData, szTid, "[TrainingTable] Actor Tid is null!");
}

Ptr<ActorTrainingCostData> GameTable_ActorTraining::GetTrainCostData(int nLevel) const {
  return TableLookup::At(_costData, nLevel);
}

int GameTable_ActorTraining::GetTotalUsingPoint(int nLevel) const {
  if (nLevel < 0 || _costData.empty()) return 0;
  if (const auto level = GetTrainCostData(nLevel)) return level->totalUsingPoint;
  // Past the last row the total includes that row's own points. With 10, 20 and 30, level 3 and
  // anything above it give 60.
  return _costData.back()->totalUsingPoint + _costData.back()->trainingPoint;
}

Ptr<ActorTrainingInstantCostData> GameTable_ActorTraining::GetInstantComplteCostData(float fTime) const {
  // The first band that ends after the time wins, so an end is exclusive and the bands must rise.
  // With ends at 60 and 300, a time of 60 takes the second band, and 500 falls through to the last
  // one. The start of a band is not looked at.
  for (const auto& band : _timeCostData) {
    if (band->endTime > fTime) return band;
  }
  return _timeCostData.empty() ? nullptr : _timeCostData.back();
}
