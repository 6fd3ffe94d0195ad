#pragma once

#include "base/Vector.h"
#include "framework/core/util/ObjectUtils.h"

class Camera;
class View;

/// Shakes, moves and sight tests. A missing camera does nothing and sees nothing.
namespace Qv::Extension_Camera {

// These go to the camera's `QvCamera`, which is added on first use.
void Amplify(Ref<Camera> pCamera, float sec, float ratio);
void SetShake(Ref<Camera> pCamera, float fRatio);
void SetShakeRadial(Ref<Camera> pCamera, float fRatio);
/// Only the level part of the direction counts.
void SetShakeDirection(Ref<Camera> pCamera, float fRatio, Vector3 vDir);
void MoveTo(Ref<Camera> pCamera, Vector3 vTargetPos, float fTime);

bool IsInCamera(Ref<Camera> pCamera, Vector3 vWorldPoint);
bool IsInCamera(Ref<Camera> pCamera, Utils::AnyObject pObject);

/// A point behind the camera lands on the side of the screen where it really is, and not mirrored.
Vector2 WorldToScreenPointProjected(Ref<Camera> camera, Vector3 worldPos);
/// The same with the camera's `ViewOfScreen`, for a caller that has it at hand.
Vector2 WorldToScreenPointProjected(const View& view, Vector3 worldPos);

}  // namespace Qv::Extension_Camera
