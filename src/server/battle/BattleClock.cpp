#include "server/battle/BattleClock.h"

#include <atomic>

#include "base/Clock.h"

namespace Server::BattleClock {
namespace {

std::atomic<bool> followsGame = false;
/// The game's time less the server's, as the last call told it.
std::atomic<int64_t> lead = 0;

}  // namespace

int64_t Now() { return Clock::UnixMilliseconds() + (followsGame ? lead.load() : 0); }

void Tell(int64_t gameMillis) {
  lead = gameMillis - Clock::UnixMilliseconds();
  followsGame = true;
}

}  // namespace Server::BattleClock
