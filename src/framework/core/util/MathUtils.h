#pragma once

#include "base/Ref.h"
#include "base/Vector.h"

class SceneObject;

namespace Qv {

/// One point on each of two lines.
struct IntersectPoints {
  Vector3 first;
  Vector3 second;
};

/// The vector, plane, rotation and screen toolbox. Line vectors are unit vectors unless said otherwise.
namespace MathUtils {

inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float GRAVITY = 9.8f;
inline constexpr float GRAVITY_X2 = 19.6f;
inline constexpr float GRAVITY_HALF = 4.9f;
inline constexpr float PI = 3.1415927f;
inline constexpr float _2PI = 6.2831855f;
inline constexpr float _HALF_PI = 1.5707964f;

/// Makes the scratch objects of `TransformWithParent`.
void Init();

// Vectors and directions
constexpr Vector3 GetVectorRight(Vector3 vFront) { return {vFront.z, vFront.y, -vFront.x}; }
constexpr Vector3 GetVectorLeft(Vector3 vFront) { return {-vFront.z, vFront.y, vFront.x}; }
/// 0, 90 and 180 for equal, perpendicular and opposite unit vectors, and linear in the dot product in between: skill
/// areas are tuned to this measure, so it is not the true angle.
constexpr float GetInnerDegree(Vector3 vVec1, Vector3 vVec2) {
  return 180 - (Vector3::Dot(vVec1, vVec2) + 1) * 0.5f * 180;
}
Vector3 SetVectorLength(Vector3 vector, float size);
Vector3 AddVectorLength(Vector3 vector, float size);
float MagnitudeInDirection(Vector3 vector, Vector3 direction, bool normalizeParameters = true);
bool IsParallel(Vector3 direction, Vector3 otherDirection, float precision);
bool IsInDirection(Vector3 direction, Vector3 otherDirection);

// Projections
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
/// 0 on the segment, 1 at or before its first point, 2 beyond its second.
int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
/// A point beyond either end becomes that end; one in between is not projected.
Vector3 ClampToSegment(Vector3 point, Vector3 linePoint1, Vector3 linePoint2);
Vector3 ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point);
Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector);
float SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point);
float LinePlaneDistance(Vector3 linePoint, Vector3 lineVec, Vector3 planePoint, Vector3 planeNormal);
/// Zero when the line is parallel to the plane or starts on it.
Vector3 LinePlaneIntersect(Vector3 linePoint, Vector3 lineVec, Vector3 planePoint, Vector3 planeNormal);

// Closest points and crossings
/// Whether the common perpendicular of the two lines meets both segments.
bool AreLineSegmentsCrossing(Vector3 pointA1, Vector3 pointA2, Vector3 pointB1, Vector3 pointB2);
IntersectPoints ClosestPointsOnTwoLines(Vector3 point1, Vector3 point1Direction, Vector3 point2,
                                        Vector3 point2Direction);
IntersectPoints ClosestPointsOnSegmentToLine(Vector3 segment0, Vector3 segment1, Vector3 linePoint,
                                             Vector3 lineDirection);
/// The plane's point is the triangle's centroid.
void PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, Vector3 pointA, Vector3 pointB, Vector3 pointC);

// Angles
float SignedDotProduct(Vector3 vectorA, Vector3 vectorB, Vector3 normal);
/// In degrees; the next two are in radians.
float SignedVectorAngle(Vector3 referenceVector, Vector3 otherVector, Vector3 normal);
float AngleVectorPlane(Vector3 vector, Vector3 normal);
float DotProductAngle(Vector3 vec1, Vector3 vec2);

// Rotations and matrices
constexpr Quaternion SubtractRotation(Quaternion B, Quaternion A) { return A.Inverse() * B; }
constexpr Quaternion AddRotation(Quaternion A, Quaternion B) { return A * B; }
constexpr Vector3 TransformDirectionMath(Quaternion rotation, Vector3 vector) { return rotation * vector; }
constexpr Vector3 InverseTransformDirectionMath(Quaternion rotation, Vector3 vector) {
  return rotation.Inverse() * vector;
}
Vector3 RotateVectorFromTo(Quaternion from, Quaternion to, Vector3 vector);
constexpr Vector3 GetForwardVector(Quaternion q) { return q * Vector3::Forward(); }
constexpr Vector3 GetUpVector(Quaternion q) { return q * Vector3::Up(); }
constexpr Vector3 GetRightVector(Quaternion q) { return q * Vector3::Right(); }
Quaternion QuaternionFromMatrix(const Matrix4& m);
constexpr Vector3 PositionFromMatrix(const Matrix4& m) { return m.Translation(); }
/// Degrees a second about each axis.
Vector3 RotDiffToSpeedVec(Quaternion rotation, float deltaTime);

// Placing objects
/// Turns the object so that its own custom forward and up lie along the vector and the normal.
void LookRotationExtended(Ref<SceneObject> gameObjectInOut, Vector3 alignWithVector, Vector3 alignWithNormal,
                          Vector3 customForward, Vector3 customUp);
/// The same for one of the object's triangles, whose local position then comes to lie at `alignWithPosition`.
void PreciseAlign(Ref<SceneObject> gameObjectInOut, Vector3 alignWithVector, Vector3 alignWithNormal,
                  Vector3 alignWithPosition, Vector3 triangleForward, Vector3 triangleNormal, Vector3 trianglePosition);
void VectorsToTransform(Ref<SceneObject> gameObjectInOut, Vector3 positionVector, Vector3 directionVector,
                        Vector3 normalVector);
/// Where a child ends up when its parent moves from the start pose to the new one.
void TransformWithParent(Quaternion& childRotation, Vector3& childPosition, Quaternion parentRotation,
                         Vector3 parentPosition, Quaternion startParentRotation, Vector3 startParentPosition,
                         Quaternion startChildRotation, Vector3 startChildPosition);

// Screen and pointer, in pixels
float MouseDistanceToLine(Vector3 linePoint1, Vector3 linePoint2);
float MouseDistanceToCircle(Vector3 point, float radius);
/// Where the ray from the screen's centre toward a point meets the screen's edge, inset by `edgeBuffer`. The angle is
/// measured clockwise from up.
Vector3 ScreenPointEdgeClamp(Vector2 screenPos, float edgeBuffer, float& angleDeg);

// Interpolation and estimates
constexpr float LinearFunction2DBasic(float x, float Qx, float Qy) { return Qy / Qx * x; }
constexpr float LinearFunction2DFull(float x, float Px, float Py, float Qx, float Qy) {
  return (x - Px) * ((Qy - Py) / (Qx - Px)) + Py;
}
Vector3 SlerpPivot(Vector3 vPivot, Vector3 vA, Vector3 vB, float fT);
/// Each call adds a sample to a window that the whole process shares. False until it is full, and when two samples
/// were taken at the same time.
bool LinearAcceleration(Vector3& vector, Vector3 position, int samples);
bool AngularAcceleration(Vector3& vector, Quaternion rotation, int samples);
/// Empties both windows, as a program starts, so that the next call's window takes its length afresh.
void ForgetAccelerationSamples();

}  // namespace MathUtils
}  // namespace Qv
