#pragma once

#include "engine/scene/Component.h"

struct AnimatorController;

/// The named points of a figure at which effects are attached, and the camera move of its ultimate.
class DummyContainer : public Component {
  COMPONENT(DummyContainer, Component)

  /// The figure's own container. One without it gets a container in which every joint is such a point.
  static Ref<DummyContainer> Of(Ref<SceneObject> figure);

  Ref<SceneObject> FindDummyObject(std::string_view szName) const;
  /// The camera move of the figure's ultimate: its own, or the common one.
  Ptr<AnimatorController> CameraAnimation();
  /// The common camera move of an ultimate, read from its file the first time it is asked for.
  static Ptr<AnimatorController> CommonCameraAnimation();
  void Describe(Fields& f) override;

  Ptr<AnimatorController> camAni;

 private:
  void AddDescendantsOf(Ref<SceneObject> joint);

  std::vector<Ref<SceneObject>> _dummyObjects;
};
