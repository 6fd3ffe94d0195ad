#pragma once

#include "engine/scene/Component.h"

/// Shows a shadow only while its target is there.
class ShadowProjectorColorMatcher : public Component {
  COMPONENT(ShadowProjectorColorMatcher, Component)

 public:
  void SetStateSyncTarget(Ref<SceneObject> pTarget);
};
