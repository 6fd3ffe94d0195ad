#pragma once

#include "server/core/Call.h"

/// Friendships, which always hold in both directions, and the requests for one.
namespace Server::Friends {

int Count(Database& db, int64_t account);
bool Are(Database& db, int64_t account, int64_t other);
bool HasRoom(Database& db, const Player& player);
/// Also drops the requests between the two.
void Make(Call& call, Player& player, Player& other);

}  // namespace Server::Friends
