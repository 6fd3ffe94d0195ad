/*
 * Places a moment within the repeating seasons and derives the time left from it. Ranked modes
 * count down to the settlement at the season's end, the arena to its reset hour.
 */
#include "game/content/seasons/RankTableData.h"

#include "game/definitions/GameTable_EnvVars.h"

namespace {

constexpr int64_t kMillisPerHour = 3'600'000;

}  // namespace

int64_t SeasonTableData::GetCurTime(DateTime now) const { return now.ToUnixMilliseconds() - startDateUTC; }

int SeasonTableData::GetCurrentSeason(DateTime now) const {
  return seasonTerm == 0 ? 0 : static_cast<int>(GetCurTime(now) / seasonTerm);
}

int64_t SeasonTableData::TimeIntoSeason(DateTime now) const {
  // A term of 0 means one season that never repeats; the test also avoids dividing by zero.
  return seasonTerm == 0 ? GetCurTime(now) : GetCurTime(now) % seasonTerm;
}

int64_t RankTableData::GetLeastSeasonTime(DateTime now) const {
  // With a term of 100 hours, 4 of them for settlement, 30 hours in leaves 66.
  return seasonTerm - seasonStatTime - TimeIntoSeason(now);
}

Ptr<RankTierData> RankTableData::GetTier(int score) const {
  Ptr<RankTierData> reached;
  for (const Ptr<RankTierData>& tier : rankTierData) {
    // Keeps the last tier whose minimum is reached: with minimums 0, 1000 and 2000, a score of
    // 1500 gives the second. scoreMax plays no part.
    if (!reached || tier->scoreMin <= score) reached = tier;
  }
  return reached;
}

int64_t ArenaTableData::GetLeastSeasonTime(DateTime now) const {
  const int64_t reset = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_CONTENTS_PVP) * kMillisPerHour;
  const int64_t position = TimeIntoSeason(now);
  // With a reset at hour 5 and a term of 168 hours, hour 3 gives 2, and hour 6 gives 167, reaching
  // into the next season.
  return position < reset ? reset - position : seasonTerm + reset - position;
}
