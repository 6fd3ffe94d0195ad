#pragma once

#include <array>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/StatEnums.h"

class IconTableData;

/// The three stats that a growth type can train, and what a level adds to each.
struct ActorTrainingTableData {
  static constexpr int kStatCount = 3;

  std::array<Ptr<IconTableData>, kStatCount> icon;
  std::array<std::string, kStatCount> nameLocale;
  std::array<eActorStatParam::e, kStatCount> statType{};
  std::array<float, kStatCount> stat{};
};

/// The price of training onward from one level.
struct ActorTrainingCostData {
  eMoneyType::e costType = eMoneyType::Max;
  int64_t cost = 0;
  int trainingPoint = 0;
  /// In seconds.
  int64_t trainingTime = 0;
  /// The points of all earlier levels.
  int totalUsingPoint = 0;
};

/// The price of finishing at once, for a band of remaining seconds.
struct ActorTrainingInstantCostData {
  float startTime = 0;
  float endTime = 0;
  eCostType::e costType = eCostType::Max;
  int64_t cost = 0;
};

class GameTable_ActorTraining : public Qv::Singleton<GameTable_ActorTraining> {
 public:
  Ptr<ActorTrainingTableData> GetTrainingData(std::string_view szTid) const;
  Ptr<ActorTrainingCostData> GetTrainCostData(int nLevel) const;
  /// The points that it takes to reach the level.
  int GetTotalUsingPoint(int nLevel) const;
  Ptr<ActorTrainingInstantCostData> GetInstantComplteCostData(float fTime) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ActorTrainingTableData> _tableData;
  std::vector<Ptr<ActorTrainingCostData>> _costData;
  std::vector<Ptr<ActorTrainingInstantCostData>> _timeCostData;
};
