#pragma once

#include "engine/scene/Component.h"

class Animator;
struct AnimatorController;
class GameCamera;
class PostVolume;

/// Plays an animated move around the focus target, taking the camera from the rig meanwhile. The clips animate this
/// component's fields, from `offset` to `Vinetting`.
class GameCameraAnimation : public Component {
  COMPONENT(GameCameraAnimation, Component)

  void Play(Ptr<AnimatorController> pController);
  void Stop();

  // Each does nothing in a scene without post effects.
  void SetMotionBlur(float fValue);
  void SetVignette(float fValue);
  void SetColorAdjust(float fContrast);
  void SetDofActive(bool bActive);

  float InitialMotionBlur() const { return _initialMotionBlur; }
  float MaxMotionBlur() const { return _maxMotionBlur; }

  static std::string v3s(Vector3 v);

  void Describe(Fields& f) override;
  void OnStart() override;
  // Late, so that it sees what the clip has written in this frame.
  void OnLateFrame() override;

 private:
  void FollowSimulationSwitch();
  void PinAtSimulationTime();
  void PlaceCamera(Ref<SceneObject> target);

  Ref<GameCamera> gameCamera;
  Ref<Animator> animator;
  Ref<PostVolume> _volume;
  float _initialVignette = 0.2f, _maxVignette = 1;
  float _initialContrast = 16, _maxContrast = 35;
  float _initialMotionBlur = 0.12f, _maxMotionBlur = 1;
  Ptr<AnimatorController> curAni;

  /// An editing aid: holds the focus target's own move at `_simulationSec`.
  bool _simulationMode = false;
  bool _isSimulatingNow = false;
  float _simulationSec = 0;

  /// The point looked at, from the target's feet and turned with it.
  Vector3 offset;
  float distance = 0;
  /// Both 0 for a camera straight in front of the target.
  float horizontalAngle = 0, verticalAngle = 0;
  float camRotAngle = 0;
  float shakingFrontBack = 0, shakingLeftRight = 0, shakingUpDown = 0;
  /// From 0 to 1: darkens the corners and raises the contrast.
  float Vinetting = 0;
};
