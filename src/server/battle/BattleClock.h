#pragma once

#include <cstdint>

namespace Server {

/// The clock by which the server times a battle from its entry to its result: its own, unless a test has it follow
/// the clock that each call of a game under a script tells, since such a game moves its time in steps of its own,
/// faster or slower than the wall's. The server's own clock, for days, seasons and everything else, stays its own.
namespace BattleClock {

/// UTC milliseconds.
int64_t Now();
/// For tests only: the call being answered tells the time of its game, which battles are timed by from then on.
void Tell(int64_t gameMillis);

}  // namespace BattleClock

}  // namespace Server
