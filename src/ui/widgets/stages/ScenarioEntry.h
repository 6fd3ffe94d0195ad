#pragma once

#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/enums/SystemEnums.h"

/// Opens the team-ready screen for a round of the scenario, from which the player starts or sweeps it.
void OpenScenarioEntry(int mainStage, int subStage, eDifficulty::e difficulty, bool nuclear, eGameRuleType::e rule);
