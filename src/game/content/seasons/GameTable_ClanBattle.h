#pragma once

#include "framework/core/shell/Singleton.h"
#include "net/ServerClock.h"

/// Tells whether the clan battle's season runs.
class GameTable_ClanBattle : public Qv::Singleton<GameTable_ClanBattle> {
 public:
  /// Milliseconds left to play; -1 when the mode has no seasons.
  static int64_t GetLeastSeasonTime(DateTime now = ServerClock::Current().Now());
  static bool GetIsSeasonTime(DateTime now = ServerClock::Current().Now()) { return GetLeastSeasonTime(now) > 0; }
  /// Only whether the seasons can be known, not whether one runs.
  static bool CheckSeasonTime();
};
