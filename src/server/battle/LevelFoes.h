#pragma once

#include <optional>
#include <string>

namespace Server {

/// What a level's script can bring out against the squad in one battle, read from the packed level as the game reads
/// it: each spawn counted once whichever branch it lies on, and every difficulty's reinforcements with them.
struct LevelFoes {
  /// Every enemy, the bosses and breakables among them.
  int enemies = 0;
  int bosses = 0;

  /// None where there is no such level, or where its script could bring out more again and again: a spawn in a loop,
  /// in a region that is armed again, in a placed group, or a level that goes on into another.
  static std::optional<LevelFoes> Of(const std::string& level);
};

}  // namespace Server
