#pragma once

#include "engine/scene/Component.h"

namespace Qv {

class QvEntity;

/// Keeps its object on another, and an indicator on a second one: the marker over a boss and the ring at its feet.
/// Disabling it lets go of the target.
class GameObjectFollower : public Component {
  COMPONENT(GameObjectFollower, Component)

  /// Follows the actor's "HP_PIVOT", with the indicator on its "ROOT_PIVOT".
  void Init(Ref<QvEntity> actor);
  void Init(Ref<SceneObject> target) { _followTarget = target; }
  /// Fits an entity's `onDestroy`.
  void CallDestroy(Ref<QvEntity> entity);
  Vector3 FollowPosition() const;

  void Describe(Fields& f) override;
  void OnFrame() override;
  void OnDisable() override { _followTarget = nullptr; }

 private:
  Ref<SceneObject> _indicatorBase;
  Ref<SceneObject> _followTarget;
  Vector3 _followOffset;
  bool _followRotation = false;
  Ref<SceneObject> _indicatorTarget;
};

}  // namespace Qv
