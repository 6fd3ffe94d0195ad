#pragma once

#include <array>
#include <vector>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/StatEnums.h"
#include "game/definitions/growth/UpgradeMaterial.h"
#include "game/definitions/loading/GameTableData.h"

struct ServerData_Actor;

/// Indexed by `eActorStatType`.
using StatValues = std::array<float, eActorStatType::Max>;

/// The eight stats that grow, from the columns that the sheets of base stats and of growth share.
StatValues ReadGrowingStats(const SheetRow& row);

/// What one step of some kind of growth adds to a character of one growth type.
class ActorStatGainData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  StatValues stat{};
};
using ActorAwakeTableData = ActorStatGainData;
using ActorTransTableData = ActorStatGainData;
using ActorReinforceData = ActorStatGainData;

/// What each level adds to a character of one growth type.
class ActorLevelUpTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::array<eActorStatParam::e, 3> statType{eActorStatParam::HP, eActorStatParam::ATK, eActorStatParam::DEF};
  std::array<float, 3> stat{};
};

/// The materials of one level of reinforcement.
class ActorReinforceCostData : public IGameTableData_Upgradable {};

class GameTable_ActorLevelUp : public Qv::Singleton<GameTable_ActorLevelUp> {
 public:
  Ptr<ActorLevelUpTableData> FindActorGrowData(std::string_view szGrowthTid) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ActorLevelUpTableData> _tableDatas;
};

class GameTable_ActorAwake : public Qv::Singleton<GameTable_ActorAwake> {
 public:
  Ptr<ActorAwakeTableData> FindActorUpgradeData(std::string_view szGrowthTid) const;
  /// The stats that awakening raises, in the order they are shown.
  const std::vector<eActorStatParam::e>& AwakeStatParams() const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ActorAwakeTableData> _tableDatas;
};

class GameTable_ActorTrans : public Qv::Singleton<GameTable_ActorTrans> {
 public:
  Ptr<ActorTransTableData> FindActorTransData(std::string_view szActorTid) const;
  /// The stats that transcendence raises, in the order they are shown.
  const std::vector<eActorStatParam::e>& TransStatParams() const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ActorTransTableData> _tableDatas;
};

class GameTable_ActorReinforce : public Qv::Singleton<GameTable_ActorReinforce> {
 public:
  static std::string CombineKey(std::string_view szKey1, std::string_view szKey2);

  Ptr<ActorReinforceData> FindActorReinforceData(std::string_view szGrowthType) const;
  /// Levels count from 0.
  Ptr<ActorReinforceCostData> FindCostByLevel(const ServerData_Actor& pActorData, uint8_t nLevel,
                                              bool bShowError) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ActorReinforceData> _tableDatas;
  Qv::QvTableKeyFastHash<std::vector<Ptr<ActorReinforceCostData>>> _costTableList;
};
