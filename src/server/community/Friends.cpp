/*
 * Stores each friendship as two rows, one per direction, so that counting or checking a player's
 * friends reads only the rows under that player's own account. Make writes both rows through Add,
 * which also clears a pending request and reports the new total to the missions. Make tests
 * neither Are nor HasRoom, and the primary key rejects a second row for the same pair.
 */
#include "server/community/Friends.h"

#include "game/definitions/GameTable_EnvVars.h"

namespace Server::Friends {
namespace {

const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS friend (
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    other INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    since INTEGER NOT NULL,
    favorite INTEGER NOT NULL DEFAULT 0,
    borrowed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, other));
  CREATE TABLE IF NOT EXISTS friend_request (
    receiver INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    sender INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    sent INTEGER NOT NULL,
    PRIMARY KEY (receiver, sender));
)");

void Add(Call& call, Player& player, int64_t other) {
  // This drops the request that `other` sent to `player`; the mirrored call from Make drops one
  // sent the other way.
  call.db.Execute("DELETE FROM friend_request WHERE receiver = ? AND sender = ?", player.id, other);
  call.db.Execute("INSERT INTO friend (account, other, since) VALUES (?, ?, ?)", player.id, other, call.now);
  // Counted after the insert, so that the total includes the new friend.
  player.RaiseMission(eMissionType::MISSION_FRIEND_COUNT_CUMULATIVE, Count(call.db, player.id));
}

}  // namespace

int Count(Database& db, int64_t account) {
  return db.QueryOne("SELECT count(*) FROM friend WHERE account = ?", account)->Int(0);
}

bool Are(Database& db, int64_t account, int64_t other) {
  return db.QueryOne("SELECT 1 FROM friend WHERE account = ? AND other = ?", account, other).has_value();
}

bool HasRoom(Database& db, const Player& player) {
  // The limit itself is already full: with a limit of 20, 19 friends leave room and 20 do not.
  return Count(db, player.id) < GameTable_EnvVars::GetTotalProvideFriendCountByLv(player.state.GetUserLevel());
}

void Make(Call& call, Player& player, Player& other) {
  Add(call, player, other.id);
  Add(call, other, player.id);
}

}  // namespace Server::Friends
