#pragma once

#include "server/storage/Database.h"

/// The arena's ranks, counted from 1. A player steps on at the bottom and rises by taking the rank of whom they beat.
namespace Server::Ladder {

inline constexpr int kUnranked = -1;

int RankOf(Database& db, int64_t account);
/// Does nothing for a player who is on it.
void Join(Database& db, int64_t account);
void Swap(Database& db, int64_t account, int64_t other);

}  // namespace Server::Ladder
