#pragma once

#include "engine/scene/Component.h"

/// Restarts an effect that plays whenever its object is shown.
class UIElement_LevelUpEffect : public Component {
  COMPONENT(UIElement_LevelUpEffect, Component)

  void PlayEffect();

  void Describe(Fields& f) override { FIELDS(f, _effectRoot); }

 private:
  Ref<SceneObject> _effectRoot;
};
