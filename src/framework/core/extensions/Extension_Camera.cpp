/*
 * Passes shakes and moves on to the `QvCamera` beside a camera, and tests or projects world points
 * through the camera's view. The effects check for a missing camera before they call `Mover`,
 * which relies on that.
 */
#include "framework/core/extensions/Extension_Camera.h"

#include "engine/render/Camera.h"
#include "framework/presentation/effects/QvCamera.h"

namespace Qv::Extension_Camera {
namespace {

/// Takes a point from behind the camera's plane to just in front of it.
constexpr float kJustPastThePlane = 1.01f;

Ref<QvCamera> Mover(Ref<Camera> camera) { return camera->Object()->GetOrAddComponent<QvCamera>(); }

}  // namespace

void Amplify(Ref<Camera> pCamera, float sec, float ratio) {
  if (pCamera) Mover(pCamera)->AmplifyCamMove(sec, ratio);
}

void SetShake(Ref<Camera> pCamera, float fRatio) {
  if (pCamera) Mover(pCamera)->SetShake(fRatio);
}

void SetShakeRadial(Ref<Camera> pCamera, float fRatio) {
  if (pCamera) Mover(pCamera)->SetShakeRadial(fRatio);
}

void SetShakeDirection(Ref<Camera> pCamera, float fRatio, Vector3 vDir) {
  if (pCamera) Mover(pCamera)->SetShakeDirection(fRatio, vDir.WithY(0));
}

void MoveTo(Ref<Camera> pCamera, Vector3 vTargetPos, float fTime) {
  if (pCamera) Mover(pCamera)->MoveTo(vTargetPos, fTime);
}

bool IsInCamera(Ref<Camera> pCamera, Vector3 vWorldPoint) {
  if (!pCamera) return false;
  const auto [x, y, depth] = pCamera->WorldToViewportPoint(vWorldPoint);
  // The viewport runs from 0 to 1 both ways. Depth is tested too, since a point behind the camera
  // can project into that range.
  return x >= 0 && x <= 1 && y >= 0 && y <= 1 && depth >= 0;
}

// Tests the object's position only, not its extent; a missing object is not seen.
bool IsInCamera(Ref<Camera> pCamera, Utils::AnyObject pObject) {
  return pObject.Get() && IsInCamera(pCamera, pObject.Get()->Position());
}

Vector2 WorldToScreenPointProjected(Ref<Camera> camera, Vector3 worldPos) {
  return camera ? WorldToScreenPointProjected(camera->ViewOfScreen(), worldPos) : Vector2{};
}

Vector2 WorldToScreenPointProjected(const View& view, Vector3 worldPos) {
  const Vector3 forward = view.forward;
  const float depth = Vector3::Dot(forward, worldPos - view.position);
  // Shifts the point along the view direction only, which keeps its sideways offset: a depth of -2
  // becomes 0.02.
  if (depth <= 0) worldPos -= forward * (depth * kJustPastThePlane);
  return view.WorldToScreen(worldPos).XY();
}

}  // namespace Qv::Extension_Camera
