/*
 * Ranks players by score within numbered seasons and moves them from an ended season into the
 * running one. A Season object is a view on the `standing` rows of one ranking and season;
 * creating it also enters the computer players from `standing_score`. CatchUp compares the season
 * a player was last known in with the current one and calls Settle when it has moved on. Settle
 * carries over part of the score, mails rewards and queues an outcome until TakeOutcomes collects
 * it.
 */
#include "server/community/Seasons.h"

#include <algorithm>
#include <limits>

#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/definitions/GameConstants.h"
#include "server/core/Handler.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

constexpr int kHighestScore = std::numeric_limits<int>::max();

const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS standing (
    ranking TEXT NOT NULL,
    season INTEGER NOT NULL,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    score INTEGER NOT NULL,
    previous_score INTEGER NOT NULL,
    tries INTEGER NOT NULL,
    wins INTEGER NOT NULL,
    streak INTEGER NOT NULL,
    PRIMARY KEY (ranking, season, account));
  CREATE TABLE IF NOT EXISTS standing_score (
    ranking TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    score INTEGER NOT NULL,
    PRIMARY KEY (ranking, account));
)");

// Per-player bookkeeping that CatchUp, Settle and TakeOutcomes share.
struct SeasonProgress {
  static constexpr const char* kKey = "seasons";
  /// The season that the player's records belong to, by ranking.
  std::map<std::string, int> current;
  // Settle appends here and TakeOutcomes empties it.
  Records<ServerData_AIRankEndInfo> untold;
  void Describe(Fields& f) { FIELDS(f, current, untold); }
};

// Empty when the score falls in no tier.
std::string TierID(const RankTableData& rules, int score) {
  const auto tier = rules.GetTier(score);
  return tier ? tier->TId() : std::string();
}

void MailReward(Call& call, const Player& player, const Ptr<RandomBoxTableData>& box) {
  if (box) Mailbox::Send(call.db, player.id, box->TId());
}

// Any ranking other than the time attack and the clan battle is treated as a league.
Ptr<RankRewardData> RewardForPosition(const std::string& rankID, int position) {
  const Ref<GameTable_Rank> ranks = GameTable_Rank::Instance();
  if (rankID == GameTable_TimeAttack::kRankTid) return ranks->GetTimeAttackRewardData(position);
  if (rankID == GameConstants::GAME_CLANBATTLE_RANKTID) return ranks->GetClanBattleRewardData(position);
  return ranks->GetLeagueRewardData(position);
}

// Closes `ended` for the player. CatchUp must have advanced the known season first or the same
// season would be paid again at the next call.
void Settle(Call& call, Player& player, const Season& ended) {
  const RankTableData& rules = ended.Rules();
  // Personal records that belong to the ended season are replaced with blank ones, even if the
  // player never fought in it.
  if (rules.TId() == GameTable_TimeAttack::kRankTid) player.state.timeAttackInfo = New<ServerData_TimeAttackInfo>();
  if (rules.TId() == GameConstants::GAME_CLANBATTLE_RANKTID) {
    player.state.clanAttackInfo = New<ServerData_ClanAttackInfo>();
    player.state.clanBattleState = New<ServerData_ClanBattleState>();
  }

  const Ptr<ServerData_AIRankInfo> last = ended.StandingOf(player.id);
  const auto tier = rules.GetTier(last->score);
  Season running(call, rules.TId());
  // Without a row in the new season this is the starting standing, with the first tier's initial
  // score.
  const Ptr<ServerData_AIRankInfo> fresh = running.StandingOf(player.id);
  // The score carries over only if the old one lies above what the new season already gives.
  if (tier && last->score > fresh->score) {
    const float carried =
        static_cast<float>(std::max(last->score - tier->tierInitScore, 0)) * tier->transferedLastScoreRatio;
    // The player keeps the floor of the old tier plus a share of the points above it. With a floor
    // of 2000, a last score of 2300 and a ratio of 0.5, the new score is 2000 + 150 = 2150; the
    // cast drops fractions.
    fresh->prevScore = fresh->score = tier->tierInitScore + static_cast<int>(carried);
    running.Store(player.id, *fresh);
  }
  if (tier) player.state.arenaAI->score = fresh->score;
  // A player who never fought gets no reward and no outcome, but the resets and the carried score
  // above still apply.
  if (last->tryCount == 0) return;

  if (tier) MailReward(call, player, tier->seasonReward);
  // Comes on top of the tier's reward, as a mail of its own. `posWorld` is set because `tryCount`
  // is above 0 here.
  if (const auto reward = RewardForPosition(rules.TId(), last->posWorld)) MailReward(call, player, reward->reward);

  ServerData_AIRankEndInfo& outcome =
      *player.Private<SeasonProgress>().untold.emplace_back(New<ServerData_AIRankEndInfo>());
  // Copies the shared base fields first; the assignments below then overwrite `prevScore` and
  // `prevTier`, which here mean the end of the old season and not the score before the last
  // battle.
  static_cast<ServerData_AIRankInfo&>(outcome) = *last;
  outcome.rankId = rules.TId();
  outcome.prevScore = last->score;
  outcome.prevTier = last->tier;
  outcome.newScore = fresh->score;
  outcome.newTier = TierID(rules, fresh->score);
}

const OnLogin catchUpAtLogin(&Seasons::CatchUp);

}  // namespace

// A negative `number` selects the current season. Required refuses an unknown ranking before the
// body runs.
Season::Season(Call& call, const std::string& rankID, int number)
    : _db(call.db),
      _rules(Required(GameTable_Rank::Instance()->GetRankData(rankID), eServerResult::GameErr_NoPvPSeasonRunning)),
      _number(number) {
  const int current = _rules->GetCurrentSeason();
  if (_number < 0) _number = current;
  // Only the current season and the one just ended are filled with computer players: if 7 is
  // current, 6 and 7 are, while 5 is left as it stands.
  if (_number != current && _number != current - 1) return;
  // One try and one win make computer players count as having fought, which Top, Near and
  // PositionOf require. OR IGNORE keeps rows that exist, so creating a Season repeatedly does not
  // undo changed scores.
  _db.Execute(
      "INSERT OR IGNORE INTO standing SELECT ranking, ?, account, score, score, 1, 1, 0 FROM standing_score WHERE "
      "ranking = ?",
      _number, _rules->TId());
}

// Of equal scores the older account's comes first.
int Season::PositionOf(int64_t account, int score, int highest) const {
  // Counts those ahead and adds one. If accounts 5 and 9 both have 900 and account 2 has 800, they
  // stand 1st, 2nd and 3rd. Scores above `highest` are left out, which is how a position within a
  // tier is found.
  return _db
      .QueryOne(R"(SELECT count(*) + 1 FROM standing WHERE ranking = ?1 AND season = ?2 AND tries > 0 AND score <= ?3
                   AND (score > ?4 OR (score = ?4 AND account < ?5)))",
                _rules->TId(), _number, highest, score, account)
      ->Int(0);
}

// Never returns null. A player without a row gets the first tier's initial score, or 0 if the
// ranking has no tiers, with all counts at 0; nothing is stored.
Ptr<ServerData_AIRankInfo> Season::StandingOf(int64_t account) const {
  const auto standing = New<ServerData_AIRankInfo>();
  standing->season = _number;
  standing->score = standing->prevScore =
      _rules->rankTierData.empty() ? 0 : _rules->rankTierData.front()->tierInitScore;
  standing->tryCount = standing->winCount = standing->chainWinCount = 0;
  if (const auto row = _db.QueryOne("SELECT score, previous_score, tries, wins, streak FROM standing WHERE ranking = ? "
                                    "AND season = ? AND account = ?",
                                    _rules->TId(), _number, account)) {
    standing->score = row->Int(0);
    standing->prevScore = row->Int(1);
    standing->tryCount = row->Int(2);
    standing->winCount = row->Int(3);
    standing->chainWinCount = row->Int(4);
  }
  standing->tier = TierID(*_rules, standing->score);
  standing->prevTier = TierID(*_rules, standing->prevScore);
  // Leaving here keeps the positions at their defaults for someone who has not fought.
  if (standing->tryCount == 0) return standing;

  const auto tier = _rules->GetTier(standing->score);
  standing->posWorld = standing->posRegion = PositionOf(account, standing->score, kHighestScore);
  // Capped at the tier's top score, so players in higher tiers are not counted. Without a tier
  // this equals the world position.
  standing->posTier = PositionOf(account, standing->score, tier ? tier->scoreMax : kHighestScore);
  return standing;
}

// Both bounds are inclusive, and ties are ordered by account as in PositionOf, so the list agrees
// with the positions.
std::vector<Season::Entry> Season::Top(int count, int lowest, int highest) const {
  std::vector<Entry> entries;
  for (const Row& row : _db.Query(R"(SELECT account, score FROM standing WHERE ranking = ? AND season = ? AND tries > 0
                                     AND score BETWEEN ? AND ? ORDER BY score DESC, account LIMIT ?)",
                                  _rules->TId(), _number, lowest, highest, count)) {
    entries.push_back({row.Long(0), row.Int(1)});
  }
  return entries;
}

std::vector<Season::Entry> Season::Near(int64_t account, int count) const {
  std::vector<Entry> entries;
  // The distance is measured from StandingOf, so this also works for a player with no row yet,
  // from the starting score. Equal distances go to the lower account id.
  for (const Row& row : _db.Query(R"(SELECT account, score FROM standing WHERE ranking = ? AND season = ? AND tries > 0
                                     AND account != ? ORDER BY abs(score - ?), account LIMIT ?)",
                                  _rules->TId(), _number, account, StandingOf(account)->score, count)) {
    entries.push_back({row.Long(0), row.Int(1)});
  }
  return entries;
}

// Overwrites the whole row. Tiers and positions are not stored, since StandingOf derives them on
// each read.
void Season::Store(int64_t account, const ServerData_AIRankInfo& standing) {
  _db.Execute("INSERT OR REPLACE INTO standing VALUES (?, ?, ?, ?, ?, ?, ?, ?)", _rules->TId(), _number, account,
              standing.score, standing.prevScore, standing.tryCount, standing.winCount, standing.chainWinCount);
}

void Season::RaiseScore(int64_t account, int64_t score) {
  const Ptr<ServerData_AIRankInfo> standing = StandingOf(account);
  standing->prevScore = standing->score;
  // The lower bound is the present score, so a worse result changes nothing: 500 followed by 300
  // stays 500. The upper bound keeps the 64-bit value within an int. The try is counted either
  // way.
  standing->score = static_cast<int>(std::clamp<int64_t>(score, standing->score, kHighestScore));
  ++standing->tryCount;
  Store(account, *standing);
}

// Takes effect when a Season is next created. Where a season already has a row for the account,
// that row stands and the new score waits for the following season.
void Seasons::SetStandingScore(Database& db, int64_t account, const std::string& rankID, int score) {
  db.Execute("INSERT OR REPLACE INTO standing_score VALUES (?, ?, ?)", rankID, account, score);
}

void Seasons::CatchUp(Call& call, Player& player) {
  for (const auto& rules : GameTable_Rank::Instance()->TableData()) {
    const int now = rules->GetCurrentSeason();
    // A ranking seen for the first time is recorded at the current season, so there is nothing to
    // settle for it.
    int& known = player.Private<SeasonProgress>().current.try_emplace(rules->TId(), now).first->second;
    // The exchange advances `known` and passes on the old number. Going from 5 to 8 settles season
    // 5 once; 6 and 7, for which the player was away, are passed over.
    if (known < now) Settle(call, player, Season(call, rules->TId(), std::exchange(known, now)));
  }
}

Records<ServerData_AIRankEndInfo> Seasons::TakeOutcomes(Player& player) {
  // Taking the list clears the stored one, so a second call finds nothing until another season is
  // settled.
  return static_cast<std::vector<Ptr<ServerData_AIRankEndInfo>>>(
      std::exchange(player.Private<SeasonProgress>().untold, nullptr));
}

}  // namespace Server
