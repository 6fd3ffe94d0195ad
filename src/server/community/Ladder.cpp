#include "server/community/Ladder.h"

namespace Server::Ladder {
namespace {

// `days_on_top` counts the daily rewards for rank 1 that the player has had in a row.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS ladder (
    account INTEGER PRIMARY KEY REFERENCES account ON DELETE CASCADE,
    rank INTEGER NOT NULL,
    days_on_top INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX IF NOT EXISTS ladder_by_rank ON ladder (rank);
)");

}  // namespace

int RankOf(Database& db, int64_t account) {
  const auto row = db.QueryOne("SELECT rank FROM ladder WHERE account = ?", account);
  return row ? row->Int(0) : kUnranked;
}

void Join(Database& db, int64_t account) {
  db.Execute("INSERT OR IGNORE INTO ladder (account, rank) SELECT ?, coalesce(max(rank), 0) + 1 FROM ladder", account);
}

void Swap(Database& db, int64_t account, int64_t other) {
  const int sum = RankOf(db, account) + RankOf(db, other);
  db.Execute("UPDATE ladder SET rank = ? - rank, days_on_top = 0 WHERE account IN (?, ?)", sum, account, other);
}

}  // namespace Server::Ladder
