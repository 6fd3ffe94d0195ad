/*
 * Chooses what a squad character goes for: the enemy or breakable object to attack, and the region
 * or leader to walk to. Enemies and objects are scored by the same rules, with distance and
 * turning angle as points, and the lower score wins. The cognition range decides how much is seen
 * at all, and a short-lived avoided direction, set after a dash, filters the candidates. Walking
 * goals depend on who processes the character in network play.
 */
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/TriggerPrefabInstance.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/util/MathUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"

namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kNegligible = 0.000001f;
/// A breakable object is worth a detour only this near.
constexpr float kObjectRange = 7;
/// After a dash, what lies within that angle behind is left alone for that long.
constexpr float kAvoidedDegrees = 70, kAvoidSeconds = 1;
/// A follower in a raid lets its leader get that far ahead, and each later one a little more.
constexpr float kFollowDistance = 4, kFollowSpacing = 2;

}  // namespace

/// A lower score is a better target.
struct GameActor_PC::ScoredTarget {
  Ref<GameActor> actor;
  float score = kLargest;
};

float GameActor_PC::GetCognitionRange() {
  // In manual play the controlled character gets a range of 0, which drops every candidate until
  // SetManualTargetingRefresh lifts it. Other squad members see the full range.
  const bool waitsForButton = GameController::Sets().ControlTarget() == this && !IsAutomatic() && !_manualTargeting;
  return waitsForButton ? 0 : GameDefine::ACTOR_PC_AUTOMATIC_COGNITIONRANGE;
}

Ref<GameActor> GameActor_PC::FindNearestEnemyActor(bool bIgnoreCognitionRange) {
  const Ref<ObjectManager> world = ObjectManager::Instance();
  const float range = bIgnoreCognitionRange ? kLargest : GetCognitionRange();
  const ScoredTarget enemy = FindNearestEnpcActor(world->CreatedActor_ENPC(), range);
  const ScoredTarget object = FindNearestEnpcActor(world->CreatedActor_OBJ(), std::min(range, kObjectRange));
  // On equal scores the object wins. When neither search finds anything, the enemy's null is
  // returned.
  return !object.actor || (enemy.actor && enemy.score < object.score) ? enemy.actor : object.actor;
}

GameActor_PC::ScoredTarget GameActor_PC::FindNearestEnpcActor(const std::vector<Ref<GameActor_ENPC>>& candidates,
                                                              float range) {
  const bool goesForBoss = IsAutomatic() && !ManualControlled();
  // Angles are measured from the steering direction if there is one, otherwise from where the
  // character faces.
  const Vector3 heading = _moveDirByExternal.SqrMagnitude() > 0 ? _moveDirByExternal : Object()->Forward();
  const bool isDarting = !_subActionInfo.subActionDir.IsNearZero();
  const float perMeter = GameTable_EnvVars::GetVarFloat(isDarting ? eGameEnvVar::AI_FINDACTOR_POINT_PER_METER_MANUAL
                                                                  : eGameEnvVar::AI_FINDACTOR_POINT_PER_METER);
  const float perDegree = GameTable_EnvVars::GetVarFloat(
      isDarting ? eGameEnvVar::AI_FINDACTOR_POINT_PER_DIRECTION_MANUAL : eGameEnvVar::AI_FINDACTOR_POINT_PER_DIRECTION);

  ScoredTarget best;
  for (const Ref<GameActor> candidate : candidates) {
    if (!candidate || candidate->IsDead() || !candidate->Object()->IsActiveInHierarchy() ||
        candidate->IsDissolveProcNow())
      continue;
    // A boss ends the search whatever its distance or the range. It carries the best score so far
    // instead of its own, and that is what gets compared with the objects.
    if (goesForBoss && candidate->IsBossENPC()) return {candidate, best.score};

    const float distance = DistanceTo(candidate);
    // Distance points alone must beat the best score, which spares the later checks. A target at
    // no distance has no usable direction and is skipped.
    if (distance < kNegligible || distance > range || !(distance * perMeter < best.score)) continue;
    const Vector3 direction = DirectionTo(candidate);
    if (!AutoTargetAvoidStartCheck(candidate, direction, distance)) continue;

    // The wounded are preferred, and the helpless above all.
    const float score = distance * perMeter + Qv::MathUtils::GetInnerDegree(heading, direction) * perDegree;
    const float health = candidate->IsDazed() ? 0 : candidate->GetStat_HPRatio();
    // Health weighs in squared, but the plain score is stored. Against a best of 10, a target with
    // 8 points for distance and 4 for angle at half health compares as 3; it wins, and 12 becomes
    // the score to beat.
    if (health * health * score < best.score) best = {candidate, score};
  }
  return best;
}

void GameActor_PC::AutoTargetAvoidStart(Vector3 dir) {
  if (!IsAutomatic()) return;
  _autoTargetAvoidDir = dir;
  _autoTargetAvoidDirSec = kAvoidSeconds;
}

void GameActor_PC::AutoTargetAvoidCancel() {
  _autoTargetAvoidDir = {};
  _autoTargetAvoidDirSec = 0;
}

// While the timer runs, a target 30 degrees from the avoided direction is refused unless the
// default attack already reaches it; one at 70 degrees or more passes.
bool GameActor_PC::AutoTargetAvoidStartCheck(Ref<GameActor> targetActor, Vector3 targetDir, float distance) {
  return AutoTargetAvoidMoveCheck() ||
         std::abs(Qv::MathUtils::GetInnerDegree(_autoTargetAvoidDir, targetDir)) >= kAvoidedDegrees ||
         CheckDefaultAttackCastable(targetActor, distance);
}

bool GameActor_PC::IsAutoPlayTarget(LevelRegion& pRegion) {
  // A region whose triggers have already been activated is not visited again.
  return pRegion.GetIsEnabled() && pRegion.IsAutoPlayTarget() &&
         !(pRegion.HasTriggerContainer() && pRegion.GetTriggerContainer()->IsActivated());
}

/// 0 for a character that finds its own way, from 1 for those that follow the master's; none for another player's.
std::optional<int> GameActor_PC::FollowIndex() {
  if (!_mNetworkView || !RuleManager::IsNetworkPlay()) return 0;
  if (_mNetworkView->Client().IsMasterClient()) {
    // The master client walks the dummies, so a dummy with number 2 takes place 3. A character
    // whose owner has left takes place 1.
    if (IsRaidDummyPlayer()) return _nRaidDummyPlayerNum + 1;
    if (_bIsOwnerDisconnected) return 1;
  }
  return _mNetworkView->IsMine() ? std::optional(0) : std::nullopt;
}

Ref<SceneObject> GameActor_PC::GetInteractingTarget() {
  const std::optional<int> place = FollowIndex();
  if (!place) return nullptr;
  if (*place == 0) return FindRegionToVisit();
  const Ref<GameActor> leader = ObjectManager::Instance()->RaidMasterChar();
  // Place 1 starts walking beyond 6 and place 3 beyond 10, which strings the followers out instead
  // of bunching them up.
  const float slack = kFollowDistance + kFollowSpacing * static_cast<float>(*place);
  return leader && leader != this && DistanceTo(leader) > slack ? leader->Object() : nullptr;
}

Ref<SceneObject> GameActor_PC::FindRegionToVisit() const {
  const Ptr<GameLevel> level = ObjectManager::Instance()->CreatedLevel();
  if (!level) return nullptr;
  const float range = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_AUTO_BUFF_CHECK_METER_VALUE);
  const auto findIn = [&](const std::vector<Ptr<LevelRegion>>& regions) -> Ref<SceneObject> {
    for (const Ptr<LevelRegion>& region : regions) {
      // The first region in range is taken, not the nearest, so the order of the lists decides.
      if (IsAutoPlayTarget(*region) && Vector3::Distance(region->GetPosition(), Position()) < range)
        return region->Object();
    }
    return nullptr;
  };
  // Regions of prefab instances are asked before the level's own.
  for (const Ptr<TriggerPrefabInstance>& group : level->PrefabInstances()) {
    if (const Ref<SceneObject> found = findIn(group->CreatedRegions())) return found;
  }
  return findIn(level->Regions());
}
