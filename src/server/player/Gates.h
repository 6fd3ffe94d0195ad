#pragma once

#include "game/definitions/enums/eGameEnvVar.h"

namespace Server {

class Player;

/// The contents that open at an account level, or that a switch turns on, from the global variables. The client hides
/// or disables what is closed, so a request for it did not come from the game's own screens.
namespace Gates {

/// Refuses with `GameErr_NotEnoughLevel` below that account level.
void RequireLevel(const Player& player, eGameEnvVar::e openingLevel);
/// Refuses with `GameErr_CantPlayStage` while that switch is off.
void RequireSwitch(eGameEnvVar::e isOn);
/// The equipment slots past the first three open one by one.
void RequireEquipmentSlot(const Player& player, int slot);

}  // namespace Gates
}  // namespace Server
