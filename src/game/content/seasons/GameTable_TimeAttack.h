#pragma once

#include <vector>

#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/loading/GameTableData.h"
#include "net/ServerClock.h"

/// One time-attack stage at one difficulty. Its difficulties share its id.
class TimeAttackData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string leagueTid;
  std::string stageTid;
  int stageIndex = 0;
  /// The week of the rotation in which it opens, from 1 to 4.
  int OpenOrder = 0;
  eDifficulty::e difficulty = eDifficulty::Max;
  std::string bossImageTid;
  std::string bossNameTid;
};

/// The time-attack stages and their weekly rotation.
class GameTable_TimeAttack : public Qv::Singleton<GameTable_TimeAttack> {
 public:
  static constexpr const char* kRankTid = "TIMEATTACK_RANK";
  static constexpr int64_t WEEK_MILLISEC = 604'800'000;

  const std::vector<Ptr<TimeAttackData>>& TimeAttackDataList() const { return _timeAttackDataList; }
  Ptr<TimeAttackData> GetTimeAttackData(std::string_view szTid, eDifficulty::e eDiff) const;
  std::vector<Ptr<TimeAttackData>> GetTimeAttackDataCurWeek(int openOrder) const;

  /// The rotation turns on Korea's clock, wherever the server is. -1 when the mode has no seasons.
  static int GetOpenOrder(int64_t nowUtcMillis = ServerClock::Current().NowUtcMillis());
  /// Whether the stage is open. In a week without stages of its own, all are.
  bool CheckOpenOrderValid(std::string_view szTid, int64_t nowUtcMillis = ServerClock::Current().NowUtcMillis()) const;
  static int64_t GetLeastSeasonTime(DateTime now = ServerClock::Current().Now());

 protected:
  void Initialize() override;

 private:
  std::vector<Ptr<TimeAttackData>> _timeAttackDataList;
};
