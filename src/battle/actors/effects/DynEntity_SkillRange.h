#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

class DecalProjector;
class SpriteRenderer;

/// The marker on the ground that shows where a skill will land. Its timing indicator goes from yellow to red.
class DynEntity_SkillRange : public Component {
  COMPONENT(DynEntity_SkillRange, Component)

  /// Called once, when the marker is released.
  Callback<> onRelease;

  /// A negative time is no limit. Otherwise the marker vanishes its fade time before that.
  void SetLifeTime(float fLifeTime) { _totalLifeTime = _lifeTime = fLifeTime; }
  float TotalLifeTime() const { return _totalLifeTime; }
  float LifeTime() const { return _lifeTime; }
  /// The share of its life that will have passed in the next frame.
  float UiGaugeRatio() const;

  /// The cast has ended or been cancelled.
  virtual void ReadyToRelease(bool bForced, bool bInstantly) { Release(true); }
  void Release(bool bInstantly);
  void ReleaseBySceneChange() { Release(true); }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnFixedStep() override;

 protected:
  virtual void OnUpdate();

 private:
  Color TimingColor() const;
  void StartFadeMaterial(bool bShow);
  Routine Fade(bool show);
  void UpdateDecalAlpha();

  Ref<DecalProjector> _decalRenderer;
  Ref<SpriteRenderer> _spriteRenderer;
  float _fadeTime = 0.5f;
  Vector2 _uvFlow;
  std::vector<Ref<DecalProjector>> _timingDecalRederer;
  std::vector<Ref<SpriteRenderer>> _timingSpriteRederer;
  RoutineHandle _fadeProc;
  Color _color = Color::White();
  float _totalLifeTime = 0;
  float _lifeTime = 0;
};

/// A marker whose indicator grows from the centre. It runs to its end unless it is forced away.
class DynEntity_SkillRange_Scale : public DynEntity_SkillRange {
  COMPONENT(DynEntity_SkillRange_Scale, DynEntity_SkillRange)

  void ReadyToRelease(bool bForced, bool bInstantly) override;
  void Describe(Fields& f) override;

 protected:
  void OnUpdate() override;

 private:
  Ref<SceneObject> _timingIndicator;
};

/// A marker whose indicator widens along its own x axis. It runs to its end unless it is forced away.
class DynEntity_SkillRange_Transform : public DynEntity_SkillRange {
  COMPONENT(DynEntity_SkillRange_Transform, DynEntity_SkillRange)

  void ReadyToRelease(bool bForced, bool bInstantly) override;
  void Describe(Fields& f) override;

 protected:
  void OnUpdate() override;

 private:
  Ref<SceneObject> _timingIndicator_R;
};
