#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Shows a character illustration that moves. Its data is a template: pictures hung on joints, with an `Animator` on
/// the root that has one state for each animation. Disabling the component hides it.
class JointedIllustration : public Component {
  COMPONENT(JointedIllustration, Component)

  Ref<SceneObject> Data() const { return _data; }
  /// Replaces what is shown; empty shows nothing.
  void SetData(Ref<SceneObject> data);
  void Clear() { SetData(nullptr); }
  /// Plays a state from its start. False without data or without such a state.
  bool SetAnimation(std::string_view name);
  void SetTimeScale(float scale);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Animator> FindAnimator() const;

  Ref<SceneObject> _data;
  Ref<SceneObject> _shown;
  std::string _animation;
  float _timeScale = 1;
};
