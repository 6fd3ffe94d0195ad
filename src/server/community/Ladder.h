#pragma once

#include "game/definitions/enums/SystemEnums.h"
#include "server/core/Call.h"

/// The arena's ranks, counted from 1. A player steps on at the bottom and rises by taking the rank of whom they beat.
namespace Server::Ladder {

inline constexpr int kUnranked = -1;

int RankOf(Database& db, int64_t account);
/// Does nothing for a player who is on it.
void Join(Database& db, int64_t account);
void Swap(Database& db, int64_t account, int64_t other);

/// Ends a duel at that time: a row of the history for either side, and the attacker takes the defender's rank when
/// they won from below. The outcome is the attacker's; anything but a win, a draw or a loss is refused.
void Settle(Call& call, Player& attacker, Player& defender, eInGameResult::e outcome, UtcMillis when);

}  // namespace Server::Ladder
