/*
 * Vector, line, plane and rotation arithmetic with no state of its own. Points are projected onto
 * infinite lines first, then sorted or clamped against the ends of a segment. Several functions
 * take directions and normals as they come and give true distances only for unit vectors, so the
 * callers here normalise where that matters.
 */
#include "framework/core/util/MathUtils.h"

#include "framework/core/util/LogicUtils.h"

namespace Qv::MathUtils {
namespace {

constexpr auto Dot = Vector3::Dot;
constexpr auto Cross = Vector3::Cross;

constexpr int kOnSegment = 0;
constexpr int kBeforeSegment = 1;
constexpr int kBeyondSegment = 2;

/// Turns the direction by angle and changes the length linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  t = Math::Clamp01(t);
  // A vector near zero has no direction to turn from or to, so the blend is a straight one.
  if (from.IsNearZero() || to.IsNearZero()) return Math::Lerp(from, to, t);
  const Quaternion turn = Quaternion::Slerp({}, Quaternion::FromToRotation(from, to), t);
  return turn * from.Normalized() * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

}  // namespace

Vector3 SetVectorLength(Vector3 vector, float size) { return vector.Normalized() * size; }

Vector3 AddVectorLength(Vector3 vector, float size) {
  // The factor is new length over old: a vector of length 5 with size -2 is scaled by 0.6. The
  // vector must not be zero, as its length is the divisor.
  return vector * ((vector.Magnitude() + size) / vector.Magnitude());
}

float MagnitudeInDirection(Vector3 vector, Vector3 direction, bool normalizeParameters) {
  return Dot(vector, normalizeParameters ? direction.Normalized() : direction);
}

bool IsParallel(Vector3 direction, Vector3 otherDirection, float precision) {
  // The cross product also vanishes for opposite directions, so they count as parallel. It grows
  // with the length of both vectors, and so does the strictness of the precision.
  return Cross(direction, otherDirection).SqrMagnitude() < precision;
}

bool IsInDirection(Vector3 direction, Vector3 otherDirection) { return Dot(direction, otherDirection) > 0; }

Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
  // The direction must have unit length, or the offset comes out scaled by its square.
  return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
  const Vector3 line = linePoint2 - linePoint1;
  const Vector3 toPoint = point - linePoint1;
  // The point is expected to lie on the line already, since only its direction and distance from
  // linePoint1 are compared. A point exactly at linePoint1 counts as before the segment, one at
  // linePoint2 as on it.
  if (!(Dot(toPoint, line) > 0)) return kBeforeSegment;
  return toPoint.Magnitude() <= line.Magnitude() ? kOnSegment : kBeyondSegment;
}

Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
  const Vector3 projected = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
  switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case kBeforeSegment: return linePoint1;
    case kBeyondSegment: return linePoint2;
    default: return projected;
  }
}

Vector3 ClampToSegment(Vector3 point, Vector3 linePoint1, Vector3 linePoint2) {
  const Vector3 line = linePoint2 - linePoint1;
  // Compares against planes through both ends, at right angles to the segment. A point between
  // them is returned unchanged, so it has to be on the line beforehand.
  if (Dot(point - linePoint1, line) <= 0) return linePoint1;
  return Dot(point - linePoint2, line) > 0 ? linePoint2 : point;
}

Vector3 ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
  // The negative length turns the normal round, which moves a point above the plane down and one
  // below it up.
  return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) {
  return vector - planeNormal * Dot(planeNormal, vector);
}

float SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
  return Dot(planeNormal, point - planePoint);
}

float LinePlaneDistance(Vector3 linePoint, Vector3 lineVec, Vector3 planePoint, Vector3 planeNormal) {
  const float approach = Dot(lineVec, planeNormal);
  // The result counts lengths of lineVec: with a plane 6 away and a lineVec of length 2 straight
  // towards it, it is 3.
  return approach == 0 ? 0 : Dot(planePoint - linePoint, planeNormal) / approach;
}

Vector3 LinePlaneIntersect(Vector3 linePoint, Vector3 lineVec, Vector3 planePoint, Vector3 planeNormal) {
  const float distance = LinePlaneDistance(linePoint, lineVec, planePoint, planeNormal);
  return distance == 0 ? Vector3::Zero() : linePoint + lineVec * distance;
}

bool AreLineSegmentsCrossing(Vector3 pointA1, Vector3 pointA2, Vector3 pointB1, Vector3 pointB2) {
  Vector3 onA, onB;
  // Finds where the endless lines come closest and requires that spot to lie on both segments.
  // Parallel segments never cross by this test. The gap between the two spots is not compared, so
  // segments that pass above one another count as crossing.
  return LogicUtils::ClosestPointsOnTwoLines(onA, onB, pointA1, (pointA2 - pointA1).Normalized(), pointB1,
                                             (pointB2 - pointB1).Normalized()) &&
         PointOnWhichSideOfLineSegment(pointA1, pointA2, onA) == kOnSegment &&
         PointOnWhichSideOfLineSegment(pointB1, pointB2, onB) == kOnSegment;
}

IntersectPoints ClosestPointsOnTwoLines(Vector3 point1, Vector3 point1Direction, Vector3 point2,
                                        Vector3 point2Direction) {
  IntersectPoints points;
  if (LogicUtils::ClosestPointsOnTwoLines(points.first, points.second, point1, point1Direction, point2,
                                          point2Direction)) {
    return points;
  }
  // Parallel lines are equally close everywhere, so point1 is kept and projected onto the second
  // line. Dividing by the squared length allows a direction of any length but zero, where point2
  // itself is the answer.
  const float lengthSquared = point2Direction.SqrMagnitude();
  if (lengthSquared == 0) return {point1, point2};
  return {point1, point2 + point2Direction * (Dot(point2Direction, point1 - point2) / lengthSquared)};
}

IntersectPoints ClosestPointsOnSegmentToLine(Vector3 segment0, Vector3 segment1, Vector3 linePoint,
                                             Vector3 lineDirection) {
  const IntersectPoints points = ClosestPointsOnTwoLines(segment0, segment1 - segment0, linePoint, lineDirection);
  // Only the point on the segment is clamped. The one on the line still belongs to the unclamped
  // position.
  return {ClampToSegment(points.first, segment0, segment1), points.second};
}

void PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, Vector3 pointA, Vector3 pointB, Vector3 pointC) {
  // The order of the points decides which way the normal faces: swapping B and C reverses it.
  planeNormal = Cross(pointB - pointA, pointC - pointA).Normalized();
  const Vector3 middleAB = (pointA + pointB) / 2;
  const Vector3 middleAC = (pointA + pointC) / 2;
  // Two medians of the triangle meet at its centroid: (0, 0, 0), (3, 0, 0) and (0, 3, 0) give (1,
  // 1, 0).
  planePoint = ClosestPointsOnTwoLines(middleAB, pointC - middleAB, middleAC, pointB - middleAC).first;
}

float SignedDotProduct(Vector3 vectorA, Vector3 vectorB, Vector3 normal) {
  // Crossing the normal with A gives a vector at right angles to A, so the sign tells on which
  // side of A the other vector lies.
  return Dot(Cross(normal, vectorA), vectorB);
}

float SignedVectorAngle(Vector3 referenceVector, Vector3 otherVector, Vector3 normal) {
  const float angle = Vector3::Angle(referenceVector, otherVector);
  return SignedDotProduct(referenceVector, otherVector, normal) < 0 ? -angle : angle;
}

float AngleVectorPlane(Vector3 vector, Vector3 normal) { return _HALF_PI - std::acos(Dot(vector, normal)); }

// Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
float DotProductAngle(Vector3 vec1, Vector3 vec2) { return std::acos(Math::Clamp(Dot(vec1, vec2), -1, 1)); }

Vector3 RotateVectorFromTo(Quaternion from, Quaternion to, Vector3 vector) {
  // Read from the right: the vector goes into the local space of the first rotation, is turned
  // there, and comes back.
  return from * (SubtractRotation(to, from) * (from.Inverse() * vector));
}

Quaternion QuaternionFromMatrix(const Matrix4& m) {
  return Quaternion::LookRotation(m.MultiplyVector(Vector3::Forward()), m.MultiplyVector(Vector3::Up()));
}

Vector3 RotDiffToSpeedVec(Quaternion rotation, float deltaTime) {
  // Euler angles above 180 are taken the short way round, so 350 becomes -10 and a small backward
  // turn does not read as a fast forward one.
  const auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
  const Vector3 angles = rotation.EulerAngles();
  return Vector3{signedAngle(angles.x), signedAngle(angles.y), signedAngle(angles.z)} / deltaTime;
}

Vector3 SlerpPivot(Vector3 vPivot, Vector3 vA, Vector3 vB, float fT) {
  // Blends the offsets from the pivot, so the point swings around it in an arc while its distance
  // changes evenly.
  return vPivot + Slerp(vA - vPivot, vB - vPivot, fT);
}

}  // namespace Qv::MathUtils
