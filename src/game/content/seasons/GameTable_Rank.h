/*
 * Holds the loaded seasons, tiers and rewards and gives them out as whole lists or single rows.
 * Everything is filled in Initialize, and the public methods only read. The four rank ladders
 * share one lookup, so modes differ only in their rows and in whether a default reward exists.
 */
#pragma once

#include "framework/core/shell/Singleton.h"
#include "game/content/seasons/RankTableData.h"

/// The seasons, tiers and rewards of the competitive modes. Ids match exactly.
class GameTable_Rank : public Qv::Singleton<GameTable_Rank> {
 public:
  using RankRewards = std::vector<Ptr<RankRewardData>>;
  using ScoreRewards = std::vector<Ptr<ScoreRewardData>>;

  // The list is returned by reference, so callers see the table's own rows in sheet order.
  const std::vector<Ptr<RankTableData>>& TableData() const { return _tableData; }
  const std::vector<Ptr<ArenaTableData>>& TableDataArena() const { return _tableDataArena; }
  Ptr<RankTableData> GetRankData(std::string_view szTid) const;
  Ptr<ArenaTableData> GetArenaData(std::string_view szTid) const;
  // Takes the tier by score, so a score below the first tier still gives that tier.
  Ptr<RankTierData> GetTierData(std::string_view szRankTid, int score) const;
  /// An id that the category lacks gives its first tier.
  Ptr<RankTierData> GetTierData(std::string_view szRankTid, std::string_view szTierTid) const;

  // These lists hold the ranges alone. A default reward is not among them and shows up only
  // through the lookups by rank.
  const RankRewards& LeagueRewardData() const { return _league.ranges; }
  const RankRewards& ArenaRewardData() const { return _arena.ranges; }
  const RankRewards& TimeAttackRewardData() const { return _timeAttack.ranges; }
  const RankRewards& ClanBattleRewardData() const { return _clanBattle.ranges; }
  // Score rewards have no lookup by score; callers walk the list, which is in sheet order and is
  // not sorted here.
  const ScoreRewards& TimeAttackScoreRewards() const { return _timeAttackScoreRewardData; }
  const ScoreRewards& ClanBattleScoreRewards() const { return _clanBattleScoreRewardData; }
  // But for the league, a rank outside every range gets the mode's default reward.
  Ptr<RankRewardData> GetLeagueRewardData(int rank) const { return _league.Find(rank); }
  Ptr<RankRewardData> GetArenaRewardData(int rank) const { return _arena.Find(rank); }
  Ptr<RankRewardData> GetTimeAttackRewardData(int rank) const { return _timeAttack.Find(rank); }
  Ptr<RankRewardData> GetClanBattleRewardData(int rank) const { return _clanBattle.Find(rank); }

 protected:
  void Initialize() override;

 private:
  // The rank rewards of one mode: ranges of places, and a reward for ranks that none of them
  // holds.
  struct RewardLadder {
    /// The range from 0 to 0 is the default.
    void Add(Ptr<RankRewardData> reward);
    Ptr<RankRewardData> Find(int rank) const;

    RankRewards ranges;
    // Null unless the mode's sheet has a row from 0 to 0.
    Ptr<RankRewardData> defaultReward;
  };

  void LoadCategories();
  void LoadTiers();
  void LoadRewards();

  // Each category also holds its own tiers, so there is no separate list of tiers.
  std::vector<Ptr<RankTableData>> _tableData;
  std::vector<Ptr<ArenaTableData>> _tableDataArena;
  RewardLadder _league;
  RewardLadder _arena;
  RewardLadder _timeAttack;
  RewardLadder _clanBattle;
  ScoreRewards _timeAttackScoreRewardData;
  ScoreRewards _clanBattleScoreRewardData;
};
