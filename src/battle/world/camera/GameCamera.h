#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

struct AnimatorController;
class Camera;
class GameCameraAnimation;
namespace Qv {
class QvRadialBlur;
}

/// The battle camera. A root pivot follows the focus target and turns; a zoom pivot below it keeps the distance at
/// which the enemies stay in the picture. It sleeps until a `GameCameraActivator` has woken.
class GameCamera : public Component {
  COMPONENT(GameCamera, Component)

  // With the strength.
  static inline Event<float> onCamShake;
  static inline Event<float> onCamShake_Radial;
  static inline Event<float, Vector3> onCamShake_Direction;

  Ref<SceneObject> RootPivot() const { return _gameCamera_RootPivot; }
  Ref<SceneObject> ZoomPivot() const { return _gameCamera_ZoomPivot; }
  Ref<Camera> CurCamera() const { return _curCamera; }

  /// An animated move has the camera, and the rig leaves it alone.
  bool IsFreeCamMode() const { return _isFreeCamMode; }
  void SetIsFreeCamMode(bool bFree) { _isFreeCamMode = bFree; }
  /// The camera closes in and turns to the focus target's front, at that many degrees a second.
  bool LookActorFoward() const { return _lookActorFoward; }
  void SetLookActorFoward(bool bLook) { _lookActorFoward = bLook; }
  float LookActorFowardSpeed() const { return _lookActorFowardSpeed; }
  void SetLookActorFowardSpeed(float fSpeed) { _lookActorFowardSpeed = fSpeed; }

  void SetCameraEnabledByActivator();
  /// Jumps to the focus target.
  void SetCameraPositionToTarget();
  void SetCameraHighterTemporary(bool bHigher);
  void PlayGameCameraAnimation(Ptr<AnimatorController> pController);
  void MotionBlurMax();
  void MotionBlurMin();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Late, so that it follows where the target has ended up in this frame.
  void OnLateFrame() override;
  void OnFixedStep() override;

 private:
  void OnCamShake(float strength);
  void OnCamShake_Radial(float strength);
  void OnCamShake_Direction(float strength, Vector3 direction);

  void PlaceZoomPivot();
  void TurnRootPivot();
  void UpdateRadialBlur();
  void UpdateBackground();

  Ref<SceneObject> _gameCamera_RootPivot;
  Ref<SceneObject> _gameCamera_ZoomPivot;
  Ref<Camera> _curCamera;
  bool _isFreeCamMode = false;
  Ref<Qv::QvRadialBlur> _radialBlur;
  bool _enabledByCamActivator = false;
  float _gameCamera_ZoomDef = 10.5f;
  float _gameCamera_ZoomMin = -5;
  float _gameCamera_ZoomMax = 2;
  float _gameCamera_ZoomSpeed = 3;
  /// How much nearer than its default the camera stands.
  float _gameCamera_ZoomDistance = 0;
  bool _lookActorFoward = false;
  float _lookActorFowardSpeed = 0;
  Ref<GameCameraAnimation> _gameCamAni;
};

/// Switches the rig on.
class GameCameraActivator : public Component {
  COMPONENT(GameCameraActivator, Component)

  void Describe(Fields& f) override { FIELDS(f, _gameCamera); }
  void OnWake() override { _gameCamera->SetCameraEnabledByActivator(); }

 private:
  Ref<GameCamera> _gameCamera;
};
