/*
 * Answers yes-or-no questions about positions, areas, lines and planes, and hands back the meeting
 * points where there are any. The object overloads fetch positions and pass them to the vector
 * versions. The rectangle tests build on each other and on the projections in MathUtils, which in
 * turn calls ClosestPointsOnTwoLines here, so a change to that one reaches the segment tests of
 * both.
 */
#include "framework/core/util/LogicUtils.h"

#include "engine/navigation/Navigation.h"
#include "framework/core/util/MathUtils.h"

namespace Qv::LogicUtils {
namespace {

constexpr auto Dot = Vector3::Dot;
constexpr auto Cross = Vector3::Cross;

constexpr float kParallelPlanes = 0.006f;
constexpr float kLineTolerance = 0.0001f;

}  // namespace

bool CheckSight(Vector3 vObjPos, Vector3 vForward, Vector3 vTgtPos, float fMaxDistance, float fMaxDegree) {
  // The sector is centred on the forward direction, so 90 allows 45 to either side.
  return IsInRange(vObjPos, vTgtPos, fMaxDistance) &&
         MathUtils::GetInnerDegree(vForward, (vTgtPos - vObjPos).Normalized()) <= fMaxDegree * 0.5f;
}

bool CheckSight(Ref<SceneObject> pObject, Ref<SceneObject> pTarget, float fMaxDistance, float fMaxDegree) {
  // A null object or target is never in sight.
  return pObject && pTarget &&
         CheckSight(pObject->Position(), pObject->Forward(), pTarget->Position(), fMaxDistance, fMaxDegree);
}

bool IsInRange(Vector3 vObjPos, Vector3 vTargetPos, float fRange) {
  return Vector3::Distance(vObjPos, vTargetPos) < fRange;
}

bool IsInRange(Ref<SceneObject> pObject, Ref<SceneObject> pTarget, float fRange) {
  return pObject && pTarget && IsInRange(pObject->Position(), pTarget->Position(), fRange);
}

bool IsNavigationAvailable(Vector3 vPos, float fRadius, NavHit& hit) {
  // Probes the full width of the body along two axes. An edge met on either one fails the test and
  // is returned in the hit; otherwise the hit holds the sampled ground, or a default value if
  // there is none.
  for (const Vector3 axis : {Vector3::Right(), Vector3::Forward()}) {
    if (const auto edge = Navigation::Raycast(vPos + axis * fRadius, vPos - axis * fRadius)) {
      hit = *edge;
      return false;
    }
  }
  const std::optional<NavHit> ground = Navigation::SamplePosition(vPos, fRadius);
  hit = ground.value_or(NavHit{});
  return ground.has_value();
}

bool IsPointInRectangle(Vector3 point, Vector3 rectA, Vector3 rectC, Vector3 rectB, Vector3 rectD) {
  const Vector3 diagonal = rectC - rectA;
  // Shortening the diagonal by half its length leads from A to the centre.
  const Vector3 centre = rectA + MathUtils::AddVectorLength(diagonal, -diagonal.Magnitude() * 0.5f);
  const auto isWithin = [&](Vector3 side, Vector3 otherSide) {
    // Measures how far the point is from the line through the centre along one side, and allows
    // half the length of the other side. In a rectangle of 4 by 2 that is 1 from the long middle
    // line and 2 from the short one. The distance is spatial, so height above the rectangle counts
    // too.
    const Vector3 onMiddleLine = MathUtils::ProjectPointOnLine(centre, side.Normalized(), point);
    return Vector3::Distance(onMiddleLine, point) <= otherSide.Magnitude() * 0.5f;
  };
  return isWithin(rectD - rectA, rectB - rectA) && isWithin(rectB - rectA, rectD - rectA);
}

bool IsLineInRectangle(Vector3 linePoint1, Vector3 linePoint2, Vector3 rectA, Vector3 rectB, Vector3 rectC,
                       Vector3 rectD) {
  const auto isInside = [&](Vector3 point) { return IsPointInRectangle(point, rectA, rectC, rectB, rectD); };
  const auto crosses = [&](Vector3 from, Vector3 to) {
    return MathUtils::AreLineSegmentsCrossing(linePoint1, linePoint2, from, to);
  };
  // The end points are tested because a segment wholly inside crosses no side. The sides are
  // tested because one that passes right through has both ends outside.
  return isInside(linePoint1) || isInside(linePoint2) || crosses(rectA, rectB) || crosses(rectB, rectC) ||
         crosses(rectC, rectD) || crosses(rectD, rectA);
}

bool IsPointInRect(Vector3 point, const Rect& rect) {
  return point.x >= rect.x && point.x <= rect.Max().x && point.y >= rect.y && point.y <= rect.Max().y;
}

bool PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVec, Vector3 plane1Normal, Vector3 plane1Position,
                            Vector3 plane2Normal, Vector3 plane2Position) {
  linePoint = {};
  lineVec = Cross(plane1Normal, plane2Normal);
  // This direction lies in plane 2 at right angles to the common line, so following it from
  // plane2Position is sure to reach plane 1 unless the planes are parallel.
  const Vector3 towardLine = Cross(plane2Normal, lineVec);
  const float approach = Dot(plane1Normal, towardLine);
  // For unit normals the value is the squared sine of the angle between the planes, which rejects
  // angles below about 4.4 degrees. The negated comparison rejects NaN as well. The direction in
  // lineVec stays set even then.
  if (!(std::abs(approach) > kParallelPlanes)) return false;
  linePoint = plane2Position + towardLine * (Dot(plane1Normal, plane1Position - plane2Position) / approach);
  return true;
}

bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint) {
  intersection = {};
  // A line parallel to the plane has no single meeting point, even if it lies in the plane.
  if (Dot(lineVec, planeNormal) == 0) return false;
  intersection =
      linePoint + lineVec.Normalized() * MathUtils::LinePlaneDistance(linePoint, lineVec, planePoint, planeNormal);
  return true;
}

bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2) {
  intersection = {};
  const Vector3 between = linePoint2 - linePoint1;
  const Vector3 normal = Cross(lineVec1, lineVec2);
  // Two lines meet only if they share a plane, which means that the vector between them has no
  // part along their common normal.
  const bool coplanar = std::abs(Dot(between, normal)) < kLineTolerance;
  if (!coplanar || !(normal.SqrMagnitude() > kLineTolerance)) return false;
  // For a line from the origin along x and one from (3, -1, 0) along y, the factor is 3 and the
  // point (3, 0, 0).
  intersection = linePoint1 + lineVec1 * (Dot(Cross(between, lineVec2), normal) / normal.SqrMagnitude());
  return true;
}

bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2) {
  closestPointLine1 = closestPointLine2 = {};
  const float a = Dot(lineVec1, lineVec1), b = Dot(lineVec1, lineVec2), e = Dot(lineVec2, lineVec2);
  // Equals the squared length of the cross product of the directions, so it is zero for parallel
  // lines and for a direction of zero length. The directions need not be unit vectors, since the
  // division makes up for their length.
  const float determinant = a * e - b * b;
  if (determinant == 0) return false;
  const float c = Dot(lineVec1, linePoint1 - linePoint2), f = Dot(lineVec2, linePoint1 - linePoint2);
  closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / determinant);
  closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / determinant);
  return true;
}

}  // namespace Qv::LogicUtils
