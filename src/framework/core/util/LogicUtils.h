#pragma once

#include "base/Ref.h"
#include "base/Vector.h"

class SceneObject;
struct NavHit;

/// The geometric questions of game logic: range, sight, areas on the ground, and where lines and planes meet.
namespace Qv::LogicUtils {

/// Whether the target is in range and within a sector `fMaxDegree` wide, by the measure of `GetInnerDegree`.
bool CheckSight(Vector3 vObjPos, Vector3 vForward, Vector3 vTgtPos, float fMaxDistance, float fMaxDegree);
bool CheckSight(Ref<SceneObject> pObject, Ref<SceneObject> pTarget, float fMaxDistance, float fMaxDegree);
/// Strictly nearer than the range.
bool IsInRange(Vector3 vObjPos, Vector3 vTargetPos, float fRange);
bool IsInRange(Ref<SceneObject> pObject, Ref<SceneObject> pTarget, float fRange);
/// Whether a body of that radius can stand at the position.
bool IsNavigationAvailable(Vector3 vPos, float fRadius, NavHit& hit);

/// A and C are opposite corners. The border is inside.
bool IsPointInRectangle(Vector3 point, Vector3 rectA, Vector3 rectC, Vector3 rectB, Vector3 rectD);
bool IsLineInRectangle(Vector3 linePoint1, Vector3 linePoint2, Vector3 rectA, Vector3 rectB, Vector3 rectC,
                       Vector3 rectD);
bool IsPointInRect(Vector3 point, const Rect& rect);

// Points are zero when the result is false.
bool PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVec, Vector3 plane1Normal, Vector3 plane1Position,
                            Vector3 plane2Normal, Vector3 plane2Position);
bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint);
bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2);
bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2);

}  // namespace Qv::LogicUtils
