#pragma once

#include <string>
#include <vector>

#include "server/player/Player.h"

namespace Server {

class Call;

struct Battle;

/// The raid that a player was last in a room for when the room's master started it, as the room host saw. A raid's
/// result is taken only from such a player, for a battle entered soon after the start, once for each start.
struct RaidStart {
  static constexpr const char* kKey = "raidStart";

  std::string raid;
  std::string stage;
  /// On the server's clock; 0 while there is none.
  int64_t startedAt = 0;
  void Describe(Fields& f);
};

namespace RaidStarts {

/// A raid's clock counts the game's time, which on a slow machine runs slower than the server's: it has certainly run
/// out once the server's clock has run twice its length since the entry, and a minute more for the level to load.
constexpr int64_t kClockStretch = 2;
constexpr int64_t kClockSlackMillis = 60'000;
/// A game sends its raid's entry as soon as the start reaches it, so a start from long before stands for another raid.
constexpr int64_t kMostMillisFromStartToEntry = 5 * 60'000;

/// The room host saw the players of these user ids start that raid together. Ids that name nobody are passed over.
/// False when there is no such raid, which starts nothing.
bool Record(Call& call, const std::vector<std::string>& userIds, const std::string& raid, const std::string& stage);
/// Refuses a result unless the player was in a started room of that raid just before the open battle's entry, and
/// spends the start.
void RequireStarted(Player& player, const std::string& raid, const std::string& stage);
/// Refuses a continue of the raid once its clock has certainly run out.
void RequireClockRunning(const Battle& raid);

}  // namespace RaidStarts

}  // namespace Server
