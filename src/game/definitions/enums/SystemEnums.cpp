/*
 * Maps game modes to scenes, quality levels to button keys, and room properties to their short
 * keys.
 */
#include "game/definitions/enums/SystemEnums.h"

#include "game/definitions/GameConstants.h"
#include "game/definitions/enums/EnumLookup.h"

std::string eGameRuleType::GetSceneNameByType(e eType) {
  if (eType == Lobby) return GameConstants::SCENE_LOBBY;
  // The modes from `Scenario` to `ClanBattle` must stay adjacent, as they share one scene.
  return eType >= Scenario && eType <= ClanBattle ? GameConstants::SCENE_SCENARIO : "";
}

std::string eQualityType::ToString(e eType) {
  // `Low` is also the answer for `Max`.
  return EnumLookup::Map(eType, "Option_Graphic_Btn_Low",
                         {{Middle, "Option_Graphic_Btn_Mid"}, {High, "Option_Graphic_Btn_High"}});
}

// Keys follow the member order.
std::string CustomProp::GetKey(e eType) { return EnumLookup::TextAt(eType, {"rd", "ud", "vi", "ri", "lp"}); }
