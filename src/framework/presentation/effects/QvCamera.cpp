/*
 * Splits camera motion over two objects, so that shaking and travelling can run together. Waking
 * builds the pivot, and everything else relies on it: shake routines write the camera's offset or
 * roll, while a move writes the pivot's position. Each routine does one step a frame and ends by
 * putting its own part at rest. The amplifying ratio is shared by all shakes and is read at every
 * step, so a change also affects a shake that is already running.
 */
#include "framework/presentation/effects/QvCamera.h"

#include "engine/scene/Time.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/RandomUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvCamera)

namespace {

constexpr float kDecayPerFrame = 0.7f, kWeakestShake = 0.01f;

// Cuts the tail to exactly zero, since multiplying alone would never end a shake. A strength of 1
// goes 0.7, 0.49 and so on, and falls below 0.01 at the thirteenth step, which makes thirteen
// shaken frames at any frame rate.
float Decayed(float strength) {
  strength *= kDecayPerFrame;
  return strength < kWeakestShake ? 0 : strength;
}

}  // namespace

void QvCamera::OnWake() {
  _cameraPivot = SceneObject::Create(CameraPivotName, Object()->Parent());
  _cameraPivot->SetPosition(Object()->Position());
  _cameraPivot->SetRotation(Object()->Rotation());
  Object()->SetParent(_cameraPivot);
  // The pivot has already taken the camera's pose, so a zero local pose leaves the view where it
  // was.
  Object()->SetLocalPose(Vector3::Zero(), Quaternion::Identity(), Object()->LocalScale());
}

void QvCamera::OnFrame() {
  if (_amplifySec > 0) {
    _amplifySec -= Time::Delta();
  } else {
    _amplifyRatio = 1;
  }
}

void QvCamera::AmplifyCamMove(float sec, float ratio) {
  // An equal ratio passes and restarts the time. One below 1 is ignored, because 1 is the resting
  // value.
  if (ratio < _amplifyRatio) return;
  _amplifySec = sec;
  _amplifyRatio = ratio;
}

void QvCamera::SetShake(float fRatio) {
  _shakeProc.Stop();
  _shakeProc = StartRoutine(Shake_Internal(fRatio));
}

void QvCamera::SetShakeRadial(float fRatio) {
  _shakeRadialProc.Stop();
  _shakeRadialProc = StartRoutine(ShakeRadial_Internal(fRatio));
}

void QvCamera::SetShakeDirection(float fRatio, Vector3 vDir) {
  _shakeDirectionProc.Stop();
  _shakeDirectionProc = StartRoutine(ShakeDirection_Internal(fRatio, vDir));
}

void QvCamera::MoveTo(Vector3 vPos, float fTime) {
  _moveProc.Stop();
  _moveProc = StartRoutine(MoveTo_Internal(vPos, fTime));
}

// Measured from the pivot and not from the camera's last place, so offsets never add up.
void QvCamera::Displace(Vector3 offset) { Object()->SetPosition(_cameraPivot->Position() + offset * _amplifyRatio); }

void QvCamera::SetRoll(float degrees) {
  Object()->SetEulerAngles(Vector3::From(Object()->EulerAngles().XY(), degrees));
}

Routine QvCamera::Shake_Internal(float fRatio) {
  for (; fRatio > 0; fRatio = Decayed(fRatio)) {
    Displace(Vector3{RandomUtils::Range(-1.0f, 1.0f), RandomUtils::Range(-1.0f, 1.0f), 0}.Normalized() * fRatio);
    co_await EndOfFrame();
  }
  Displace(Vector3::Zero());
}

Routine QvCamera::ShakeRadial_Internal(float fRatio) {
  for (float side = 1; fRatio > 0; fRatio = Decayed(fRatio), side = -side) {
    SetRoll(side * RandomUtils::Range(fRatio * _amplifyRatio, false));
    co_await EndOfFrame();
  }
  SetRoll(0);
}

Routine QvCamera::ShakeDirection_Internal(float fRatio, Vector3 vDir) {
  for (float side = -1; fRatio > 0; fRatio = Decayed(fRatio), side = -side) {
    Displace(vDir.Normalized() * (side * fRatio));
    co_await EndOfFrame();
  }
  Displace(Vector3::Zero());
}

Routine QvCamera::MoveTo_Internal(Vector3 vPos, float fTime) {
  const Vector3 vStart = _cameraPivot->Position();
  for (float fElapsed = 0; fElapsed < fTime;) {
    fElapsed += TimeUtils::GameTime();
    _cameraPivot->SetPosition(Math::Lerp(vStart, vPos, fElapsed / fTime));
    co_await EndOfFrame();
  }
  // Lands exactly on the target whatever the last step's length; a time of zero or less jumps
  // straight here.
  _cameraPivot->SetPosition(vPos);
}

}  // namespace Qv
