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

Ref<GameRule> Rule() { return RuleManager::RunningRule(); }

Ref<GameActor_PC> ControlTarget() { return GameController::Sets().ControlTarget(); }

bool IsNetworkPlay() { return Rule() && Rule()->IsNetworkPlay(); }

void SnapCamera() {
  const Ref<GameController> controller = GameController::Instanced();
  if (controller && controller->CameraRoot()) controller->CameraRoot()->SetCameraPositionToTarget();
}

void CountBossesAsKilled() {
  if (const Ref<GameRule> rule = Rule()) rule->statistics_KillBossCount = rule->statistics_SpawnBossCount;
}

}  // namespace ScriptWorld
