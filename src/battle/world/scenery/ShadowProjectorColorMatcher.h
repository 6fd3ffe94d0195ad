#pragma once

#include "engine/scene/Component.h"

class Renderer;
class ShadowProjector;

/// Shows a shadow only while its target is there. The projector takes its colour and direction from the scene.
class ShadowProjectorColorMatcher : public Component {
  COMPONENT(ShadowProjectorColorMatcher, Component)

  Ref<SceneObject> StateSyncTarget() const { return _stateSyncTarget; }
  void SetStateSyncTarget(Ref<SceneObject> pTarget) { _stateSyncTarget = pTarget; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;

 private:
  Ref<ShadowProjector> _projector;
  Ref<SceneObject> _stateSyncTarget;
  Ref<Renderer> _renderStateTarget;
};
