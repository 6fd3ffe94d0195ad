// The part of the toolbox that touches scene objects, the screen or the clock.

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/MathUtils.h"

namespace Qv::MathUtils {
namespace {

// Both stay empty until Init runs. The child hangs under the parent, so the scene hierarchy does
// the arithmetic for TransformWithParent.
Ref<SceneObject> tempChild;
Ref<SceneObject> tempParent;

/// The last few samples of a value. Its length is set by the first call and never changes.
template <class T>
class SampleWindow {
 public:
  // Shifts the new sample in at the back and averages the change between neighbouring speeds,
  // which the caller's function computes. The result stays zero whenever the answer is false.
  template <class Speed>
  bool Estimate(Vector3& acceleration, T value, int samples, Speed speedBetween) {
    // One change of speed takes two speeds, and two speeds take three samples.
    constexpr int kMinSamples = 3;
    acceleration = {};
    samples = std::max(samples, kMinSamples);
    if (_window.empty()) _window.resize(samples);
    std::shift_left(_window.begin(), _window.end(), 1);
    _window.back() = {value, static_cast<float>(Time::Now())};
    if (++_taken < samples) return false;

    Vector3 sum;
    for (size_t i = 0; i + 2 < _window.size(); ++i) {
      const Sample &a = _window[i], &b = _window[i + 1], &c = _window[i + 2];
      // Equal times would divide by zero below. Calls keep failing until one of the two samples
      // has left the window.
      if (b.time == a.time || c.time == b.time) return false;
      sum += speedBetween(b.value, c.value, c.time - b.time) - speedBetween(a.value, b.value, b.time - a.time);
    }
    acceleration = sum / static_cast<float>(_window.size() - 2) / (_window.back().time - _window.front().time);
    return true;
  }

 private:
  struct Sample {
    T value;
    float time = 0;
  };
  std::vector<Sample> _window;
  int64_t _taken = 0;
};

SampleWindow<Vector3> positionRegister;
SampleWindow<Quaternion> rotationRegister;

Vector3 OnScreen(Vector3 point) { return QvFramework::LastCamera()->WorldToScreenPoint(point); }

void SetWorldPose(Ref<SceneObject> object, Vector3 position, Quaternion rotation) {
  object->SetPosition(position);
  object->SetRotation(rotation);
}

}  // namespace

void Init() {
  if (tempParent) return;
  tempParent = SceneObject::Create("Math3d_TempParent");
  tempChild = SceneObject::Create("Math3d_TempChild", tempParent);
  Scene::KeepAcrossScenes(tempParent);
}

// Read the product from right to left: the inverse brings the custom axes onto the standard
// forward and up, and the look rotation takes those to the wanted ones. With custom forward (1, 0,
// 0) and vector (0, 0, 1), both with up (0, 1, 0), the object's local X ends along world Z.
void LookRotationExtended(Ref<SceneObject> gameObjectInOut, Vector3 alignWithVector, Vector3 alignWithNormal,
                          Vector3 customForward, Vector3 customUp) {
  gameObjectInOut->SetRotation(Quaternion::LookRotation(alignWithVector, alignWithNormal) *
                               Quaternion::LookRotation(customForward, customUp).Inverse());
}

void PreciseAlign(Ref<SceneObject> gameObjectInOut, Vector3 alignWithVector, Vector3 alignWithNormal,
                  Vector3 alignWithPosition, Vector3 triangleForward, Vector3 triangleNormal,
                  Vector3 trianglePosition) {
  LookRotationExtended(gameObjectInOut, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
  // Measured after the turn, which moves the triangle too. A point now at (2, 0, 0) that belongs
  // at (5, 0, 0) moves the object by (3, 0, 0).
  const Vector3 shift = alignWithPosition - gameObjectInOut->TransformPoint(trianglePosition);
  gameObjectInOut->SetPosition(gameObjectInOut->Position() + shift);
}

void VectorsToTransform(Ref<SceneObject> gameObjectInOut, Vector3 positionVector, Vector3 directionVector,
                        Vector3 normalVector) {
  SetWorldPose(gameObjectInOut, positionVector, Quaternion::LookRotation(directionVector, normalVector));
}

void TransformWithParent(Quaternion& childRotation, Vector3& childPosition, Quaternion parentRotation,
                         Vector3 parentPosition, Quaternion startParentRotation, Vector3 startParentPosition,
                         Quaternion startChildRotation, Vector3 startChildPosition) {
  Init();
  // The parent must stand in its start pose before the child is placed, or this move would drag
  // the child along. The next parent move then carries it: with a parent at (0, 0, 0) and a child
  // at (1, 0, 0), a new parent at (5, 0, 0), all unrotated, gives (6, 0, 0).
  SetWorldPose(tempParent, startParentPosition, startParentRotation);
  SetWorldPose(tempChild, startChildPosition, startChildRotation);
  SetWorldPose(tempParent, parentPosition, parentRotation);
  childRotation = tempChild->Rotation();
  childPosition = tempChild->Position();
}

float MouseDistanceToLine(Vector3 linePoint1, Vector3 linePoint2) {
  const Vector2 pointer = Input::PointerPosition();
  const Vector3 nearest = ProjectPointOnLineSegment(OnScreen(linePoint1), OnScreen(linePoint2), Vector3::From(pointer));
  return Vector2::Distance(nearest.XY(), pointer);
}

// Negative inside the circle: a pointer 30 pixels from the centre, with a radius of 50, gives -20.
float MouseDistanceToCircle(Vector3 point, float radius) {
  return Vector2::Distance(OnScreen(point).XY(), Input::PointerPosition()) - radius;
}

Vector3 ScreenPointEdgeClamp(Vector2 screenPos, float edgeBuffer, float& angleDeg) {
  const Vector2 centre = Screen::Size() / 2;
  const Vector2 direction = (screenPos - centre).Normalized();
  // With x passed first, straight up is 0 and right is 90 degrees.
  const float angle = std::atan2(direction.x, direction.y);
  angleDeg = angle * Rad2Deg;
  // The shorter of the two distances along the ray is where it meets the inset edge. On a 1920 by
  // 1080 screen with a buffer of 40, a ray at 45 degrees has about 707 and 1301 pixels to go, so
  // the result is (1460, 1040). A point well inside the screen is pushed out to the edge as well.
  const float toTopOrBottom = std::abs((centre.y - edgeBuffer) / std::cos(angle));
  const float toSide = std::abs((centre.x - edgeBuffer) / std::cos(angle + _HALF_PI));
  return Vector3::From(centre + direction * std::min(toTopOrBottom, toSide));
}

bool LinearAcceleration(Vector3& vector, Vector3 position, int samples) {
  return positionRegister.Estimate(vector, position, samples,
                                   [](Vector3 from, Vector3 to, float seconds) { return (to - from) / seconds; });
}

bool AngularAcceleration(Vector3& vector, Quaternion rotation, int samples) {
  // The turn is from.Inverse() * to, so it is measured about the axes of the earlier rotation.
  return rotationRegister.Estimate(vector, rotation, samples, [](Quaternion from, Quaternion to, float seconds) {
    return RotDiffToSpeedVec(SubtractRotation(to, from), seconds);
  });
}

void ForgetAccelerationSamples() {
  positionRegister = {};
  rotationRegister = {};
}

}  // namespace Qv::MathUtils
