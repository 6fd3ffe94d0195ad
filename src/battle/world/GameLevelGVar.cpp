/*
 * Makes level variables by type, reads and writes their names, and ties an actor variable to the
 * life of its actor through onDestroy.
 */
#include "battle/world/GameLevelGVar.h"

#include "battle/actors/GameActor_PC.h"
#include "battle/world/control/GameController.h"
#include "framework/core/data/JSONUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/actors/ActorTableData.h"

Ptr<GameLevelGVar> GameLevelGVar::CreateByType(eLevelGVarType::e eType) {
  switch (eType) {
    case eLevelGVarType::INT: return New<GameLevelGVar_Int>();
    case eLevelGVarType::FLOAT: return New<GameLevelGVar_Float>();
    case eLevelGVarType::BOOL: return New<GameLevelGVar_Bool>();
    case eLevelGVarType::ACTOR: return New<GameLevelGVar_Actor>();
    default: return nullptr;
  }
}

bool GameLevelGVar::ParseJSON(const Json& node) {
  if (node.IsNull()) return false;
  Qv::JSONUtils::GetValue(node, "NM", varName);
  return true;
}

Json GameLevelGVar::ToJSON() const {
  Json node = Json::Object();
  Qv::JSONUtils::AddValue(node, "NM", varName);
  return node;
}

// Rounds only the text: 1.5 reads "1.50", while GetFloat keeps the full value.
std::string GameLevelGVar_Float::GetString() const { return Format("{0:F2}", _value); }

void GameLevelGVar_Actor::SetActor(Ref<GameActor> pActor) {
  // Without this, the end of an actor held earlier would empty a variable that now holds another.
  if (_value) _value->onDestroy.Remove(this, &GameLevelGVar_Actor::OnActorDestroy);
  Store(_value, pActor);
  if (_value) _value->onDestroy.AddUnique(this, &GameLevelGVar_Actor::OnActorDestroy);
}

Ref<GameActor> GameLevelGVar_Actor::GetActor() const {
  // For this name the stored actor is ignored, though SetActor still stores one and raises the
  // change.
  if (varName == GameConstants::GVAR_DEF_ACTOR_CONTROLTARGET) return GameController::Sets().ControlTarget();
  return _value;
}

std::string GameLevelGVar_Actor::GetString() const {
  // Asks GetActor rather than _value, so the control target is named too.
  const Ref<GameActor> actor = GetActor();
  return actor ? actor->GetTableData()->TId() : std::string();
}
