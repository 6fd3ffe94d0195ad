#pragma once

#include <string>

#include "game/definitions/enums/EconomyEnums.h"

class SubStageTableData;

/// How far a player has come in the story, as the profiles show it.
namespace ScenarioProgress {

/// "Difficulty chapter-round" of a round of the ordered scenario list.
std::string Text(eDifficulty::e eDiff, const SubStageTableData& stage);
/// From a count of rounds cleared through the difficulties; a negative count is the first round on Normal.
std::string FromRoundCount(int rounds);

}  // namespace ScenarioProgress
