/*
 * Checks a player's level or a global switch against the game's variables and refuses the request
 * through `Require` when the content is still closed.
 */
#include "server/player/Gates.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "server/core/Refusal.h"
#include "server/player/Player.h"

namespace Server::Gates {
namespace {

constexpr eGameEnvVar::e kEquipmentSlotLevels[] = {eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON,
                                                   eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES,
                                                   eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC};
constexpr int kAlwaysOpenEquipmentSlots = 3;

}  // namespace

void RequireLevel(const Player& player, eGameEnvVar::e openingLevel) {
  Require(player.state.GetUserLevel() >= GameTable_EnvVars::GetVarInt(openingLevel),
          eServerResult::GameErr_NotEnoughLevel);
}

void RequireSwitch(eGameEnvVar::e isOn) {
  Require(GameTable_EnvVars::GetVarBool(isOn), eServerResult::GameErr_CantPlayStage);
}

void RequireEquipmentSlot(const Player& player, int slot) {
  const int gated = slot - kAlwaysOpenEquipmentSlots;
  // Slot 3 gives 0 and needs the sub weapon level, and slot 5 gives 2 and needs the accessory
  // level. Slots below 3 or above 5 pass without a check, so the array must stay in slot order.
  if (gated >= 0 && gated < std::ssize(kEquipmentSlotLevels)) RequireLevel(player, kEquipmentSlotLevels[gated]);
}

}  // namespace Server::Gates
