#pragma once

#include "server/core/Call.h"

/// The computer players' attacks on a player in the arena, as others would make them while the player is away: now
/// and then one of the nearest on the ladder fights the player's arena squad, which the history then shows as a
/// defence. They come at fixed hours of the server's clock once the player has fought there, and whatever is rolled
/// for one depends only on the player and its time, so that they repeat under a set clock.
namespace Server::ArenaDefences {

/// The gap between two attacks, from midnight UTC.
inline constexpr UtcMillis kEvery = 6 * 60 * 60 * 1000;
/// The most attacks that a long absence brings, the latest of them.
inline constexpr int kMostAtOnce = 5;

/// Plays the attacks that are due. A player who has not entered the arena, or who has no arena squad, meets none.
void CatchUp(Call& call, Player& player);

}  // namespace Server::ArenaDefences
