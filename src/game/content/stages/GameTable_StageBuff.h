#pragma once

#include "framework/core/shell/Singleton.h"
#include "game/content/items/GameItemData.h"
#include "net/ServerClock.h"

class ActorFullStatusCalculator;
class ActorTableData;
class StageBuffData;

/// The bonuses that a stage buff gives to some characters.
class StageBuffStat : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string GetFullDescription(std::string_view szActorTid) const;
  std::string GetFullDescription(const ActorTableData& actor) const;

  WeakPtr<StageBuffData> parent;
  /// The pattern itself, not a key: {0} is the character's name and {1} the bonuses.
  std::string descLocale;
  std::vector<std::string> targetActors;
  std::vector<EquipmentStat> affectStats;
};

/// An event during which some characters are stronger in some kinds of battle.
class StageBuffData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  bool IsAvailable(int64_t nowUtcMillis = ServerClock::Current().NowUtcMillis()) const {
    return validStartTIme <= nowUtcMillis && nowUtcMillis <= validEndTIme;
  }
  const std::vector<Ptr<StageBuffStat>>& Children() const { return _children; }

  std::string nameLocale;
  std::vector<eStageBuffType::e> applyDungeon;
  /// UTC, as the columns say: the window and the time left shown to the player are both read on UTC.
  int64_t validStartTIme = -1;
  int64_t validEndTIme = -1;

 private:
  friend class GameTable_StageBuff;
  std::vector<Ptr<StageBuffStat>> _children;
};

/// The stage buffs, running or not.
class GameTable_StageBuff : public Qv::Singleton<GameTable_StageBuff> {
 public:
  const Qv::QvTableKeyFastHash<StageBuffData>& TableData() const { return _tableData; }
  const Qv::QvTableKeyFastHash<StageBuffStat>& StatTableData() const { return _statTableData; }
  Ptr<StageBuffData> FindBuffData(std::string_view szTid) const;
  Ptr<StageBuffStat> FindBuffStat(std::string_view szTid) const;

  /// Every bonus that the character has in that kind of battle at that time.
  std::vector<EquipmentStat> GetRunningStats(eStageBuffType::e eContent, std::string_view szActorTid,
                                             int64_t nowUtcMillis = ServerClock::Current().NowUtcMillis()) const;
  void ApplyEventBuffToActor(eStageBuffType::e eContent, ActorFullStatusCalculator& pCalculator) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<StageBuffData> _tableData;
  Qv::QvTableKeyFastHash<StageBuffStat> _statTableData;
};
