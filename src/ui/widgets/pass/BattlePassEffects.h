#pragma once

#include <deque>

#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// The looping light of a chapter pass's banner: its lines light up in turn while a shadow slides across, the picture
/// fades in behind it, and a flash closes each round.
class UIElement_BattlePassEffect_ChapterPass : public Component {
  COMPONENT(UIElement_BattlePassEffect_ChapterPass, Component)

  /// Seconds between the steps of a slide or a fade.
  static constexpr float SMOOTHNESS = 0.03f;

  /// The lines.
  void Logic();
  /// The shadow.
  void Logic2();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Lines();
  Routine Shadow();

  Ref<RectTransform> _rect, _shadow;
  Ref<Image> _shadowImage;
  float _speed2 = 1;
  std::vector<Ref<SceneObject>> _lines;
  Vector3 _startShadowPositionVec, _endShadowPositionVec;
  Ref<SceneObject> _backEffect;
};

/// A gleam that glides across a season pass's banner and back, for as long as it is shown.
class UIElement_BattlePassEffect_Season1 : public Component {
  COMPONENT(UIElement_BattlePassEffect_Season1, Component)

  static constexpr float SMOOTHNESS = 0.033f;

  void Logic();
  /// Starts the next sweep, queueing one first when none waits.
  void NextFunc();
  /// At the end of a sweep: the gleam turns round.
  void EffectEnd();

  void Describe(Fields& f) override;
  void OnEnable() override { Logic(); }
  void OnDisable() override;

 private:
  Routine Sweep();

  float _speed = 1;
  Ref<RectTransform> _rect;
  Vector3 _startPositionVec, _endPositionVec;
  std::deque<Routine> _sweeps;
};
