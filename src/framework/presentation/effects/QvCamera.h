#pragma once

#include "engine/scene/Component.h"

namespace Qv {

/// Shakes and moves the camera it is added to. It puts the camera under a pivot of its own: shakes displace the camera
/// against the pivot and fade frame by frame, and moves carry the pivot. Each call replaces the one before of its kind.
class QvCamera : public Component {
  COMPONENT(QvCamera, Component)

  static constexpr const char* CameraPivotName = "QvGameCamera_Pivot";

  /// Multiplies every shake for a while, unless a larger ratio is in force.
  void AmplifyCamMove(float sec, float ratio);
  /// At random, in the world's x-y plane.
  void SetShake(float fRatio);
  /// Rolls by up to that many degrees, to either side in turn.
  void SetShakeRadial(float fRatio);
  /// Back and forth along a direction, backward first.
  void SetShakeDirection(float fRatio, Vector3 vDir);
  void MoveTo(Vector3 vPos, float fTime);

  void OnWake() override;
  void OnFrame() override;

 private:
  Routine Shake_Internal(float fRatio);
  Routine ShakeRadial_Internal(float fRatio);
  Routine ShakeDirection_Internal(float fRatio, Vector3 vDir);
  Routine MoveTo_Internal(Vector3 vPos, float fTime);
  void Displace(Vector3 offset);
  void SetRoll(float degrees);

  Ref<SceneObject> _cameraPivot;
  RoutineHandle _shakeProc, _shakeRadialProc, _shakeDirectionProc, _moveProc;
  float _amplifySec = 0;
  float _amplifyRatio = 1;
};

}  // namespace Qv
