#pragma once

#include <cstdint>
#include <vector>

class SubStageTableData;

namespace Server {

struct Battle;

/// What a battle's result may claim, held against what the server knows for itself: its own clock since the entry, the
/// fighters' levels and the enemies' health in the tables. A result that claims what could not have happened is
/// refused with `Bad_Err_Request_ValidationError`, which sends the game back to its title for the true state.
namespace ResultChecks {

/// Stands for a fighter whom the server does not know, such as a raid partner or a friend's striker.
constexpr int kAnyLevel = 0;

/// Refuses a clear time that is not a number, below nothing, or longer than the battle has lasted since its entry,
/// give or take the line.
void RequireClearTime(const Battle& battle, float seconds);

/// What a stage's level ends on: a boss, or in some modes an elite, which is frailer.
enum class LastFoe { Boss, BossOrElite };

/// Refuses a win over a stage that is won only by felling its boss, when fighters of those levels could not have done
/// so in the time since the entry, nor in `fightSeconds` where the mode measures the fight.
void RequireTimeToFellBoss(const Battle& battle, const SubStageTableData& stage, const std::vector<int>& fighterLevels,
                           float fightSeconds, LastFoe lastFoe = LastFoe::Boss);

/// The most damage that fighters of those levels could deal in so many seconds.
int64_t MostDamage(const std::vector<int>& fighterLevels, double seconds);

}  // namespace ResultChecks

}  // namespace Server
