#pragma once

#include <string_view>

class ActorTableData;

namespace ScenePrecache {

/// Fills the object pools for a battle scene while it fades in, so that the first blows cost no clones. The lobby only
/// lets go of what the last battle kept.
void Fill(std::string_view sceneName);

/// Adds to the stock of what each enemy carries, its bar with rows of buff icons and its pointer on the minimap, for
/// `count` more enemies than the battle has been stocked for: the level counts the enemies that it will bring while
/// it is built, so that none of these is made when they appear.
void KeepForEnemies(int count);

/// Pools the sounds and effects of a kind of fighter, once in a battle: as its spawn is loaded with the level, or else
/// as the first of its kind appears, so that none is first made in the middle of a fight.
void KeepEffectsOf(const ActorTableData& kind);

/// How many enemies the battle in this scene has been stocked for.
int ExpectedEnemies();

}  // namespace ScenePrecache
