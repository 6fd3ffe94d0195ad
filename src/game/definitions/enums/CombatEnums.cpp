/*
 * Holds the combat rules that hang on an enum value: element advantage, resistance stats,
 * component names and airborne time.
 */
#include "game/definitions/enums/CombatEnums.h"

#include <cmath>

#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/EnumLookup.h"

using namespace EnumLookup;

float eActorElementType::GetDamageRatio(e eAttacker, e eTarget) {
  const auto beats = [](e winner, e loser) {
    // A winner without an entry maps to Max, so without the first test it would beat a target of
    // Max.
    return loser != Max &&
           Map(winner, Max, {{Water, Fire}, {Fire, Wood}, {Wood, Water}, {Light, Dark}, {Dark, Light}}) == loser;
  };
  const float advantage = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_PROPERTIES_DAMAGE_PERCENT_VALUE);
  // With an advantage of 0.25, Water deals 1.25 to Fire and Fire 0.75 to Water. Light and Dark
  // both get 1.25, as this test comes first.
  if (beats(eAttacker, eTarget)) return 1 + advantage;
  return beats(eTarget, eAttacker) ? 1 - advantage : 1;
}

std::string eActorElementType::GetLocalstring(e eType) {
  return TextAt(eType, {"UI_Fighter", "UI_professional", "UI_Assassin", "UI_Light", "UI_Dark"});
}

eActorStatType::e eBuffType::GetRegistStatType(e eType) {
  // Needs the resistance stats to follow REGIST_STUN in the order of eBuffType.
  return IsValid(eType) ? static_cast<eActorStatType::e>(eActorStatType::REGIST_STUN + int{eType})
                        : eActorStatType::Max;
}

std::string_view eActorType::GetActorType(e eType) {
  return Map(eType, "GameActor", {{PC, "GameActor_PC"}, {NPC, "GameActor_NPC"}, {ENPC, "GameActor_ENPC"}});
}

float eActorSubActionType::CalculateAirboneTime(float fHeight, float fFloatUpSpeed) {
  // A speed of zero would divide by zero below, so gravity stands in.
  const float riseSpeed = fFloatUpSpeed == 0 ? GameConstants::GAME_GRAVITY : fFloatUpSpeed;
  return fHeight / std::abs(riseSpeed) + fHeight / std::abs(GameConstants::GAME_GRAVITY);
}
