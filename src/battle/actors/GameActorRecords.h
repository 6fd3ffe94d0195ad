#pragma once

#include "base/Vector.h"
#include "game/definitions/skills/AbilData.h"

class AppliedAbilParam;
class GameActor;
class SceneObject;

/// An effect that is glued to an actor for a while.
struct GameActorAttachedObject {
  Ref<SceneObject> attachObj;
  /// The actor itself when empty.
  Ref<SceneObject> followTarget;
  Vector3 offset;
  Vector3 eular;
  bool enableRotation = false;
  float leastTime = 0;
  /// Updated by the battle's frame step instead of the actor's own tick.
  bool updateOnFrame = false;
  /// Dispelling this ability removes the object.
  Ptr<AppliedAbilParam> linked;
};

/// An ability that is on its way to an actor.
struct GameActorApplyDelayedAbility {
  float leastDelay = 0;
  Ref<GameActor> caster;
  Ptr<SkillTableData> skillData;
  Ptr<IconTableData> iconData;
  Ptr<AbilData> ability;
  CalculatedAbilParam param;
  float duringTime = 0;
  float tickTime = 0;
  bool ignoreFirstTick = false;
  bool createEffect = false;
};

/// A forced movement: a dash, a knock-back, a flight through the air or a slam.
struct GameActorSubActionInfo {
  bool IsActivated() const { return curActionType != eActorSubActionType::Max; }
  /// It was done to the actor, not by it.
  bool IsHostile() const { return IsActivated() && !isPositiveInfluence; }
  void Reset() { *this = {}; }

  eActorSubActionType::e curActionType = eActorSubActionType::Max;
  /// The average speed along `subActionDir`, signed.
  float parameter = 0;
  /// The speed of the rise, or of the slide after a slam.
  float parameterUp = 0;
  float parameterHeight = 0;
  /// Seconds during which it may not end early.
  float leastBlendTime = 0;
  float totalActionTime = 0;
  /// Seconds left.
  float subActionTime = 0;
  Vector3 subActionDir;
  bool isPositiveInfluence = false;
};
