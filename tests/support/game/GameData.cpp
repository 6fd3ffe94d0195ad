/*
 * Readies the game's data in a fixed order: the content is mounted before anything is loaded from
 * it.
 */
#include "support/game/GameData.h"

#include "engine/assets/Resources.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/GameTable.h"

void LoadGameData() {
  Resources::MountPackedBundles();
  Qv::QvLocaleTable::Initialize();
  GameTable::LoadDesignTables();
}
