#pragma once

#include "engine/scene/Component.h"

class DecalProjector;
class LevelRegion;
class SpriteRenderer;
namespace Qv {
class TweenBase;
}

/// The ring under the controlled character, with an arrow that points the way, and the marks under the rest of the
/// squad.
class GameSystem_Indicator : public Component {
  COMPONENT(GameSystem_Indicator, Component)

  void Describe(Fields& f) override { FIELDS(f, _rootMain, _indicatorArrow, _rootSub); }
  void OnWake() override;
  // Late, so that the ring does not trail behind the character.
  void OnLateFrame() override;

 private:
  void OnChangedIndicator(Ptr<LevelRegion> pRegion);

  Ref<SceneObject> _rootMain;
  Ref<SceneObject> _indicatorArrow;
  std::vector<Ref<SceneObject>> _rootSub;
  Ptr<LevelRegion> _indicatorTarget;
};

/// The frame and the balloon over the region that the player is to reach.
class GameSystem_IndicatorDest : public Component {
  COMPONENT(GameSystem_IndicatorDest, Component)

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;

 private:
  void OnChangedIndicator(Ptr<LevelRegion> pRegion);
  Routine Follow();
  void EndTweenOut();

  Ref<SceneObject> _root;
  Ref<SceneObject> _arrow;
  Ref<Qv::TweenBase> _tweenIn, _tweenOut;
  Ref<SceneObject> _balloon;
  RoutineHandle _indicatorMoveProc;
  Ptr<LevelRegion> _indicatorTarget;
};

/// An arrow on the ground of a region, which fades from one place to the next.
class GameSystem_IndicatorArrow : public Component {
  COMPONENT(GameSystem_IndicatorArrow, Component)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnChangedIndicator(Ptr<LevelRegion> pRegion);
  Routine MoveTo(Ref<SceneObject> target);
  Routine FadeOut();
  Routine Fade(float alpha, float goal);
  bool IsShowing() const;
  void Show(bool show);
  void SetProjectionRendererAlpha(float alpha);

  Ref<DecalProjector> _renderer;
  Ref<SpriteRenderer> _spriteRenderer;
  float _fadeTime = 1;
};
