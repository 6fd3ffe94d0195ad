#pragma once

#include "engine/scene/Component.h"

class Camera;
class MeshRenderer;

ENUM(DistortionAniType, counter, spawn, explosion, movingFadeOut, movingContinuously);

/// A plane between a character and the camera that makes the air ripple. It shows only at high quality.
class DistortionPlaneBillboard : public Component {
  COMPONENT(DistortionPlaneBillboard, Component)

  static Ref<DistortionPlaneBillboard> Create(Ref<SceneObject> target);

  /// False at any quality but high.
  bool Init();
  void PlayCounterAttack() { Play(DistortionAniType::counter, 1.0f); }
  void PlaySpawn() { Play(DistortionAniType::spawn, 0.3f); }
  void PlayExplosion() { Play(DistortionAniType::explosion, 0.8f); }
  void Stop();

  void Describe(Fields& f) override;
  void OnStart() override { Init(); }
  void OnFrame() override;

 private:
  static constexpr float kIdle = -1;

  void Play(DistortionAniType preset, float seconds);
  /// False when the preset has ended.
  bool Advance();
  void Pose(float progress);

  float distanceRatio = 0.9f;
  Ref<SceneObject> target;
  Ref<MeshRenderer> distortionPlane;
  DistortionAniType type = DistortionAniType::counter;
  float time = 1;
  bool play = false;
  float curPlayTime = kIdle;
  Ref<Camera> camera;
  bool initialized = false;
};
