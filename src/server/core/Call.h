#pragma once

#include <map>
#include <memory>

#include "net/ServerClock.h"
#include "server/player/Player.h"
#include "server/player/StateCache.h"
#include "server/storage/Database.h"

namespace Server {

/// One transaction: the database, the time, and the players that it has loaded. While it lives, `ServerClock` tells
/// the server's own time, so the game's rules can be called as they are.
class Call {
 public:
  Call(Database& database, StateCache& states);
  ~Call();
  Call(const Call&) = delete;

  Database& db;
  StateCache& states;
  const UtcMillis now;

  /// Makes that player the one whom the reply is for, and brings their day up to date.
  Player& SignIn(int64_t account);
  /// Null until then.
  Player* Caller() const { return _caller; }

  /// Any player, to read or to change. Refuses with `NetErr_NoMatchUser` when there is none.
  Player& LoadPlayer(int64_t account);
  /// A new account that owns nothing and that nobody can log in to yet.
  Player& CreatePlayer();
  /// For characters, equipment and runes, which share one series across all accounts.
  int64_t NewUniqueID();

  /// Writes every loaded player that has changed.
  void SavePlayers();

 private:
  ServerClock _outerClock;
  std::map<int64_t, std::unique_ptr<Player>> _players;
  Player* _caller = nullptr;
};

}  // namespace Server
