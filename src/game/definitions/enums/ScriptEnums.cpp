/*
 * Translates the four `GVAR_` trigger parameters into level variable types; a parameter outside
 * those four gives `Max`, meaning no variable type.
 */
#include "game/definitions/enums/ScriptEnums.h"

#include "game/definitions/enums/EnumLookup.h"

eLevelGVarType::e eLevelGVarType::GetGVarType(eTriggerParam::e eParam) {
  return EnumLookup::Map(eParam, Max,
                         {{eTriggerParam::GVAR_ACTOR, ACTOR},
                          {eTriggerParam::GVAR_INT, INT},
                          {eTriggerParam::GVAR_BOOL, BOOL},
                          {eTriggerParam::GVAR_FLOAT, FLOAT}});
}
