#pragma once

#include "engine/scene/Component.h"

struct AnimatorController;

/// The named points of a figure at which effects are attached, and the camera move of its ultimate.
class DummyContainer : public Component {
  COMPONENT(DummyContainer, Component)

  Ref<SceneObject> FindDummyObject(std::string_view szName) const;
  void Describe(Fields& f) override;

  Ptr<AnimatorController> camAni;

 private:
  std::vector<Ref<SceneObject>> _dummyObjects;
};
