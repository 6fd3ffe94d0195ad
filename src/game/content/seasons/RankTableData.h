#pragma once

#include <string>
#include <vector>

#include "base/Ptr.h"
#include "game/definitions/loading/GameTableData.h"
#include "net/ServerClock.h"

class IconTableData;
class RandomBoxTableData;

/// Seasons of one length, back to back. Despite their names the dates are readings of the server's wall clock, as
/// `now` is; lengths and answers are milliseconds.
class SeasonTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// The time since the first season began; negative before.
  int64_t GetCurTime(DateTime now = ServerClock::Current().Now()) const;
  /// Counted from 0.
  int GetCurrentSeason(DateTime now = ServerClock::Current().Now()) const;

  int64_t startDateUTC = -1;
  int64_t endDateUTC = -1;
  int64_t seasonTerm = -1;
  bool useSuggestOpponent = false;

 protected:
  int64_t TimeIntoSeason(DateTime now) const;
};

/// One tier of a rank category.
class RankTierData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int scoreMin = 0;
  int scoreMax = 0;
  std::string tierName;
  Ptr<IconTableData> tierIcon;
  int tierInitScore = 0;
  float transferedLastScoreRatio = 0;
  int degradePreventPlayCount = 0;
  float degradePreventWinRate = 0;
  Ptr<RandomBoxTableData> winReward;
  Ptr<RandomBoxTableData> drawReward;
  Ptr<RandomBoxTableData> loseReward;
  Ptr<RandomBoxTableData> seasonReward;
};

/// A ranked mode: the league, the time attack or the clan battle.
class RankTableData : public SeasonTableData {
 public:
  using SeasonTableData::SeasonTableData;

  /// The time left to play this season; 0 or less while it is being settled.
  int64_t GetLeastSeasonTime(DateTime now = ServerClock::Current().Now()) const;
  /// The first tier also takes scores below it.
  Ptr<RankTierData> GetTier(int score) const;

  int64_t seasonPeriod = -1;
  /// The end of each season that goes to its settlement.
  int64_t seasonStatTime = -1;
  int64_t seasonRewardTime = -1;
  bool tierChangable = false;
  bool calcGlobalRank = false;
  bool calcRegionalRank = false;
  int winRankPoint = 0;
  int rankWeightPoint = 15;
  std::string resetRankMinGrade;
  int degradeMaxCount = 0;
  int winBonusStart = 0;
  std::vector<Ptr<RankTierData>> rankTierData;
  int maxTierPoint = 0;
};

class ArenaTableData : public SeasonTableData {
 public:
  using SeasonTableData::SeasonTableData;

  /// The time until the arena is next reset.
  int64_t GetLeastSeasonTime(DateTime now = ServerClock::Current().Now()) const;

  std::string ticketID;
};

/// The reward of the places from `rankHigh`, the best, to `rankLow`.
struct RankRewardData {
  bool Holds(int rank) const { return rankHigh <= rank && rank <= rankLow; }

  int rankHigh = 0;
  int rankLow = 0;
  Ptr<RandomBoxTableData> reward;
};
using TimeAttackRankRewardData = RankRewardData;
using ClanBattleRankRewardData = RankRewardData;

/// The reward for reaching a score.
struct ScoreRewardData {
  int scoreValue = 0;
  Ptr<RandomBoxTableData> reward;
};
using TimeAttackScoreRewardData = ScoreRewardData;
using ClanBattleScoreRewardData = ScoreRewardData;
