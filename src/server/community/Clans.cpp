/*
 * Keeps the clans, their members and the requests to join in the database, with a member's clan
 * mirrored in `state.clanID`. `Join` and `Leave` change the row and the mirror together, so
 * membership has to go through them. `Found` builds on `Join`, and `Leave` hands on the master's
 * place or deletes a clan left empty.
 */
#include "server/community/Clans.h"

#include "server/core/Handler.h"

namespace Server::Clans {
namespace {

// `account` alone is the key of `clan_member`, so nobody can be in two clans, while one account
// may ask several. `NOCASE` makes "Wolf" and "WOLF" the same name.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS clan (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    notice TEXT NOT NULL,
    takes_everyone INTEGER NOT NULL,
    renamed INTEGER NOT NULL DEFAULT -1);
  CREATE TABLE IF NOT EXISTS clan_member (
    account INTEGER PRIMARY KEY REFERENCES account ON DELETE CASCADE,
    clan INTEGER NOT NULL REFERENCES clan ON DELETE CASCADE,
    position INTEGER NOT NULL,
    joined INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS clan_member_by_clan ON clan_member (clan);
  CREATE TABLE IF NOT EXISTS clan_request (
    clan INTEGER NOT NULL REFERENCES clan ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    PRIMARY KEY (clan, account));
)");

// The cascade would remove only the member's row; `Leave` also settles who is master or deletes
// the empty clan.
const OnDeleteAccount leaveFirst([](Call& call, int64_t account) {
  Player player(call, account);
  if (player.state.clanID != kNoID) Leave(call, player);
});

}  // namespace

std::optional<int64_t> FindByName(Database& db, const std::string& name) {
  const auto row = db.QueryOne("SELECT id FROM clan WHERE name = ?", name);
  return row ? std::optional(row->Long(0)) : std::nullopt;
}

int MemberCount(Database& db, int64_t clan) {
  return db.QueryOne("SELECT count(*) FROM clan_member WHERE clan = ?", clan)->Int(0);
}

ClanMemberTypeEnum::e PositionIn(Database& db, int64_t clan, int64_t account) {
  const auto row = db.QueryOne("SELECT position FROM clan_member WHERE clan = ? AND account = ?", clan, account);
  return row ? static_cast<ClanMemberTypeEnum::e>(row->Int(0)) : ClanMemberTypeEnum::none;
}

// Other members keep their positions, so naming a new master does not lower the old one.
void SetPosition(Database& db, int64_t account, ClanMemberTypeEnum::e position) {
  db.Execute("UPDATE clan_member SET position = ? WHERE account = ?", int{position}, account);
}

int64_t Found(Call& call, Player& master, const std::string& name, const std::string& notice, bool takesEveryone) {
  call.db.Execute("INSERT INTO clan (name, notice, takes_everyone) VALUES (?, ?, ?)", name, notice, takesEveryone);
  // Read before `Join`, whose own insert would replace it.
  const int64_t clan = call.db.LastInsertedID();
  Join(call, master, clan);
  // `Join` enters everyone as general, so the rise to master has to follow it.
  SetPosition(call.db, master.id, ClanMemberTypeEnum::master);
  return clan;
}

void Join(Call& call, Player& player, int64_t clan) {
  // Clears the player's requests to every clan, not just this one.
  call.db.Execute("DELETE FROM clan_request WHERE account = ?", player.id);
  call.db.Execute("INSERT INTO clan_member VALUES (?, ?, ?, ?)", player.id, clan, int{ClanMemberTypeEnum::general},
                  call.now);
  player.state.clanID = clan;
}

void Leave(Call& call, Player& player) {
  const int64_t clan = std::exchange(player.state.clanID, kNoID);
  call.db.Execute("DELETE FROM clan_member WHERE account = ?", player.id);
  // Where the master has stayed, this finds the master.
  const auto senior =
      call.db.QueryOne("SELECT account FROM clan_member WHERE clan = ? ORDER BY position, joined, account", clan);
  // Among equals in position the earliest to join follows: one who joined at 100 goes before one
  // at 200.
  if (senior) return SetPosition(call.db, senior->Long(0), ClanMemberTypeEnum::master);
  call.db.Execute("DELETE FROM clan WHERE id = ?", clan);
}

}  // namespace Server::Clans
