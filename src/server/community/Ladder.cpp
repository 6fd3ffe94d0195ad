/*
 * Keeps the arena's ranking as one row per account and the duels as JSON records, of which each
 * player retains the latest few. Settle is the way in for a finished duel: it writes the history
 * of both sides first and only then lets Swap exchange their ranks. Join must have put an account
 * on the ladder before Swap may touch it.
 */
#include "server/community/Ladder.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RankCalls.h"
#include "server/community/Profiles.h"
#include "server/core/Refusal.h"

namespace Server::Ladder {
namespace {

constexpr int kHistoryLength = 20;

// `days_on_top` counts the daily rewards for rank 1 that the player has had in a row.
// Each duel is a history row for either side. `record` is its ServerData_PVPGetHistory as JSON.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS ladder (
    account INTEGER PRIMARY KEY REFERENCES account ON DELETE CASCADE,
    rank INTEGER NOT NULL,
    days_on_top INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX IF NOT EXISTS ladder_by_rank ON ladder (rank);
  CREATE TABLE IF NOT EXISTS arena_history (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    opponent INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    record TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS arena_history_by_account ON arena_history (account);
)");

// Turns the attacker's outcome into the defender's. A value outside these three is refused.
eInGameResult::e Reversed(eInGameResult::e outcome) {
  switch (outcome) {
    case eInGameResult::win: return eInGameResult::lose;
    case eInGameResult::lose: return eInGameResult::win;
    case eInGameResult::draw: return eInGameResult::draw;
    default: throw Refusal{eServerResult::Bad_Err_Request_ParameterError};
  }
}

void AddHistory(Call& call, Player& player, Player& opponent, bool hasAttacked, eInGameResult::e outcome,
                UtcMillis when) {
  const std::string arena = GameTable_EnvVars::GetVarString(eGameEnvVar::PVP_RANKGROUP_TID);
  ServerData_PVPGetHistory record;
  record.timestamp = when;
  record.targetUid = opponent.state.uniqueID;
  record.targetNickname = opponent.state.nickName;
  record.challenged = hasAttacked ? "t" : "f";
  record.didWin = Enums::Name(outcome);
  // This is the rank before the duel takes effect, which holds only because Settle calls Swap
  // after both history rows are written.
  record.prevRank = RankOf(call.db, player.id);
  record.mySquard = Profiles::Squad(player, arena);
  record.targetSquard = Profiles::Squad(opponent, arena);
  call.db.Execute("INSERT INTO arena_history (account, opponent, record) VALUES (?, ?, ?)", player.id, opponent.id,
                  JsonMapping::ToJson(record).Dump());
  // Sorted newest first, the offset skips the 20 rows to keep and `LIMIT -1` takes all that
  // remain. With 21 rows, the one with the lowest id goes.
  call.db.Execute(R"(DELETE FROM arena_history WHERE id IN
                     (SELECT id FROM arena_history WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                  player.id, kHistoryLength);
}

}  // namespace

int RankOf(Database& db, int64_t account) {
  const auto row = db.QueryOne("SELECT rank FROM ladder WHERE account = ?", account);
  return row ? row->Int(0) : kUnranked;
}

void Join(Database& db, int64_t account) {
  // The first player on an empty ladder gets coalesce(null, 0) + 1 = 1; with 50 as the highest
  // rank, the next gets 51. For an account that already has a row the primary key makes the insert
  // a no-op.
  db.Execute("INSERT OR IGNORE INTO ladder (account, rank) SELECT ?, coalesce(max(rank), 0) + 1 FROM ladder", account);
}

void Swap(Database& db, int64_t account, int64_t other) {
  // Subtracting from the sum exchanges both ranks in a single update: with ranks 3 and 8 the sum
  // is 11, so 3 becomes 8 and 8 becomes 3. Both accounts need a row, since kUnranked would distort
  // the sum.
  const int sum = RankOf(db, account) + RankOf(db, other);
  db.Execute("UPDATE ladder SET rank = ? - rank, days_on_top = 0 WHERE account IN (?, ?)", sum, account, other);
}

void Settle(Call& call, Player& attacker, Player& defender, eInGameResult::e outcome, UtcMillis when) {
  // Done before anything is written, so a refused outcome leaves no history row.
  const eInGameResult::e defended = Reversed(outcome);
  AddHistory(call, attacker, defender, true, outcome, when);
  AddHistory(call, defender, attacker, false, defended, when);
  // A smaller number is a better rank: 8 beating 3 swaps them, while 3 beating 8 changes nothing.
  if (outcome == eInGameResult::win && RankOf(call.db, defender.id) < RankOf(call.db, attacker.id)) {
    Swap(call.db, attacker.id, defender.id);
  }
}

}  // namespace Server::Ladder
