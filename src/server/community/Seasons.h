#pragma once

#include "server/core/Call.h"

class RankTableData;

namespace Server {

/// The scores of one season of the league, the time attack or the clan battle.
class Season {
 public:
  static constexpr int kCurrent = -1;

  struct Entry {
    int64_t account;
    int score;
  };

  /// Refuses a ranking that the tables do not know.
  Season(Call& call, const std::string& rankID, int number = kCurrent);

  const RankTableData& Rules() const { return *_rules; }
  int Number() const { return _number; }

  /// The positions are -1 until the player has fought in this season. There is one region, which is the world.
  Ptr<ServerData_AIRankInfo> StandingOf(int64_t account) const;
  /// Best first, among the scores from `lowest` to `highest`.
  std::vector<Entry> Top(int count, int lowest, int highest) const;
  /// The others whose scores are closest to the player's.
  std::vector<Entry> Near(int64_t account, int count) const;

  /// Stores the score and the counts of a standing.
  void Store(int64_t account, const ServerData_AIRankInfo& standing);
  /// Counts a battle, and keeps the better of the two scores.
  void RaiseScore(int64_t account, int64_t score);

 private:
  int PositionOf(int64_t account, int score, int highest) const;

  Database& _db;
  Ptr<RankTableData> _rules;
  int _number;
};

namespace Seasons {

/// Gives a computer player the score with which they enter every season of that ranking.
void SetStandingScore(Database& db, int64_t account, const std::string& rankID, int score);
/// Settles the seasons that have ended since the player was last here: rewards go out by mail and scores start over.
void CatchUp(Call& call, Player& player);
/// The outcomes that the player has not been shown. They are given once.
Records<ServerData_AIRankEndInfo> TakeOutcomes(Player& player);

}  // namespace Seasons
}  // namespace Server
