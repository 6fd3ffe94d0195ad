/*
 * Gives one request its database, its time and the players it touches, and sets the server's clock
 * for as long as it lives. Players are loaded on demand and kept until the Call ends. Their
 * changes reach the database through SavePlayers, which the destructor does not call.
 */
#include "server/core/Call.h"

#include "base/Clock.h"
#include "server/core/Content.h"
#include "server/player/RollOver.h"
#include "server/storage/Accounts.h"

namespace Server {
namespace {

const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS last_unique_id (value INTEGER NOT NULL);
  INSERT INTO last_unique_id SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM last_unique_id);
)");

}  // namespace

// Tests run the game and the server in one process, so the clock is borrowed and given back.
Call::Call(Database& database, StateCache& states)
    : db(database), states(states), now(Clock::UnixMilliseconds()), _outerClock(ServerClock::Current()) {
  ServerClock::Current() = {.utcOffsetMinutes = Settings::Get().utcOffsetMinutes, .synchronised = true};
}

Call::~Call() { ServerClock::Current() = _outerClock; }

Player& Call::SignIn(int64_t account) {
  _caller = &LoadPlayer(account);
  // `_caller` is set beforehand, so Caller() already answers while the day rolls over.
  RollOver(*this, *_caller);
  return *_caller;
}

Player& Call::LoadPlayer(int64_t account) {
  // A repeated load returns the same object with its unsaved changes. Players are held by pointer,
  // so references stay valid while others are loaded.
  if (!_players.contains(account)) _players.emplace(account, std::make_unique<Player>(*this, account));
  return *_players.at(account);
}

Player& Call::CreatePlayer() { return LoadPlayer(Accounts::Create(db)); }

int64_t Call::NewUniqueID() {
  // Raises and reads the counter in one statement. It starts at 0, so the first id is 1.
  return db.QueryOne("UPDATE last_unique_id SET value = value + 1 RETURNING value").value().Long(0);
}

void Call::SavePlayers() {
  for (const auto& [account, player] : _players) player->Save();
}

}  // namespace Server
