/*
 * Looks up the battle's current level, controlled character, camera and rule on each call and
 * keeps none of them, so a caller does not hold on to something from an earlier battle.
 */
#include "battle/scripting/ScriptWorld.h"

#include "battle/modes/GameRule.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"

namespace ScriptWorld {

Ptr<GameLevel> Level() {
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  return world ? world->CreatedLevel() : nullptr;
}

Ref<GameActor_PC> ControlTarget() { return GameController::Sets().ControlTarget(); }

void SnapCamera() {
  const Ref<GameController> controller = GameController::Instanced();
  if (controller && controller->GameCameraRoot()) controller->GameCameraRoot()->SetCameraPositionToTarget();
}

void CountBossesAsKilled() {
  // Copies the spawn count as it stands now: with 3 spawned and 1 killed, the kill count becomes
  // 3.
  if (const Ref<GameRule> rule = RuleManager::RunningRule())
    rule->statistics_KillBossCount = rule->statistics_SpawnBossCount;
}

}  // namespace ScriptWorld
