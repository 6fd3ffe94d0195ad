#include "engine/physics/ShapeGap.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>

namespace {

using Kind = ShapeCore::Kind;

Vector3 Origin(const btTransform& pose) { return {pose.getOrigin().x(), pose.getOrigin().y(), pose.getOrigin().z()}; }

Vector3 Axis(const btTransform& pose, int axis) {
  const btMatrix3x3& basis = pose.getBasis();
  return {basis[0][axis], basis[1][axis], basis[2][axis]};
}

/// A point in the pose's own axes.
Vector3 Local(const btTransform& pose, Vector3 point) {
  const Vector3 offset = point - Origin(pose);
  return {Vector3::Dot(Axis(pose, 0), offset), Vector3::Dot(Axis(pose, 1), offset),
          Vector3::Dot(Axis(pose, 2), offset)};
}

/// A segment in the world, from `centre` - `half` to `centre` + `half`.
struct Segment {
  Vector3 centre;
  Vector3 half;
};

Segment SegmentOf(const ShapeCore& core, const btTransform& pose) {
  return {Origin(pose), Axis(pose, 1) * core.half.y};
}

float PointToSegment(Vector3 point, const Segment& segment) {
  const float length2 = segment.half.SqrMagnitude();
  const Vector3 offset = point - segment.centre;
  const float along = length2 > 0 ? std::clamp(Vector3::Dot(offset, segment.half) / length2, -1.0f, 1.0f) : 0.0f;
  return (offset - segment.half * along).Magnitude();
}

/// The closest points of two segments, found as a parameter from -1 to 1 along each.
float SegmentToSegment(const Segment& first, const Segment& second) {
  const float a = first.half.SqrMagnitude(), e = second.half.SqrMagnitude();
  if (a <= SIMD_EPSILON) return PointToSegment(first.centre, second);
  if (e <= SIMD_EPSILON) return PointToSegment(second.centre, first);
  const Vector3 between = first.centre - second.centre;
  const float b = Vector3::Dot(first.half, second.half);
  const float c = Vector3::Dot(first.half, between), f = Vector3::Dot(second.half, between);
  // Parallel segments have closest points all along their overlap, and any point of the first leads to one of them.
  const float denominator = a * e - b * b;
  float s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, -1.0f, 1.0f) : 0.0f;
  float t = (b * s + f) / e;
  if (t < -1 || t > 1) {
    t = std::clamp(t, -1.0f, 1.0f);
    s = std::clamp((b * t - c) / a, -1.0f, 1.0f);
  }
  return (between + first.half * s - second.half * t).Magnitude();
}

bool IsUpright(const btTransform& pose) { return pose.getBasis()[0][1] == 0 && pose.getBasis()[2][1] == 0; }

/// Figures stand upright, so that most segments are vertical, and the distance between two of them is found from the
/// distance between their lines and the overlap of their heights.
float UprightSegments(const ShapeCore& first, const btTransform& firstPose, const ShapeCore& second,
                      const btTransform& secondPose) {
  const Vector3 between = Origin(firstPose) - Origin(secondPose);
  const float firstHalf = std::abs(firstPose.getBasis()[1][1] * first.half.y);
  const float secondHalf = std::abs(secondPose.getBasis()[1][1] * second.half.y);
  const float above = std::max(std::abs(between.y) - firstHalf - secondHalf, 0.0f);
  return Vector3{between.x, above, between.z}.Magnitude();
}

/// The square of the distance from a point to a box about the origin with these half sizes, in the box's own axes.
float PointToBox2(Vector3 point, Vector3 half) {
  const Vector3 beyond{std::max(std::abs(point.x) - half.x, 0.0f), std::max(std::abs(point.y) - half.y, 0.0f),
                       std::max(std::abs(point.z) - half.z, 0.0f)};
  return beyond.SqrMagnitude();
}

/// The distance from a segment to a box, both in the box's own axes. Along the segment the square of the distance is
/// convex and, between the points where the segment crosses the planes of the faces, a quadratic: the least of their
/// least values is the answer.
float SegmentToBox(Vector3 start, Vector3 end, Vector3 half) {
  const Vector3 run = end - start;
  std::array<float, 8> cuts{0, 1};
  size_t count = 2;
  for (int i = 0; i < 3; ++i) {
    if (run[i] == 0) continue;
    for (const float plane : {-half[i], half[i]}) {
      const float t = (plane - start[i]) / run[i];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  std::sort(cuts.begin(), cuts.begin() + count);
  float least = PointToBox2(start, half);
  for (size_t k = 0; k + 1 < count; ++k) {
    const float low = cuts[k], high = cuts[k + 1];
    const Vector3 middle = start + run * ((low + high) / 2);
    // Within the piece each axis is either inside its slab or beyond one of its faces, and adds (a + b t)^2.
    float bb = 0, ab = 0;
    for (int i = 0; i < 3; ++i) {
      const float side = middle[i] > half[i] ? 1.0f : middle[i] < -half[i] ? -1.0f : 0.0f;
      if (side == 0) continue;
      const float a = side * start[i] - half[i], b = side * run[i];
      bb += b * b;
      ab += a * b;
    }
    const float t = bb > 0 ? std::clamp(-ab / bb, low, high) : low;
    least = std::min(least, PointToBox2(start + run * t, half));
  }
  return std::sqrt(least);
}

/// The distance between the cores of two shapes, the first of a kind no later than the second's.
std::optional<float> CoreDistance(const ShapeCore& first, const btTransform& firstPose, const ShapeCore& second,
                                  const btTransform& secondPose) {
  switch (second.kind) {
    case Kind::Point: return (Origin(firstPose) - Origin(secondPose)).Magnitude();
    case Kind::Segment:
      if (first.kind == Kind::Point) return PointToSegment(Origin(firstPose), SegmentOf(second, secondPose));
      if (IsUpright(firstPose) && IsUpright(secondPose)) return UprightSegments(first, firstPose, second, secondPose);
      return SegmentToSegment(SegmentOf(first, firstPose), SegmentOf(second, secondPose));
    case Kind::Box:
      if (first.kind == Kind::Point) return std::sqrt(PointToBox2(Local(secondPose, Origin(firstPose)), second.half));
      if (first.kind == Kind::Segment) {
        const Segment segment = SegmentOf(first, firstPose);
        return SegmentToBox(Local(secondPose, segment.centre - segment.half),
                            Local(secondPose, segment.centre + segment.half), second.half);
      }
      return std::nullopt;
    case Kind::Other: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

ShapeCore ShapeCore::Of(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return {Kind::Point, {}, static_cast<const btSphereShape&>(shape).getRadius()};
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      if (capsule.getUpAxis() != 1) return {};
      return {Kind::Segment, {0, capsule.getHalfHeight(), 0}, capsule.getRadius()};
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      // Bullet narrows the margin of a thin box, and its search on one thinner than this may then end millimetres off.
      constexpr float kThinBox = 0.08f;
      const btVector3& outer = box.getHalfExtentsWithMargin();
      if (2 * outer[outer.minAxis()] < kThinBox) return {};
      const btVector3& half = box.getHalfExtentsWithoutMargin();
      return {Kind::Box, {half.x(), half.y(), half.z()}, box.getMargin()};
    }
    default: return {};
  }
}

std::optional<float> ShapeGap(const ShapeCore& first, const btTransform& firstPose, const ShapeCore& second,
                              const btTransform& secondPose) {
  const bool inOrder = first.kind <= second.kind;
  const std::optional<float> distance =
      inOrder ? CoreDistance(first, firstPose, second, secondPose) : CoreDistance(second, secondPose, first, firstPose);
  if (!distance) return std::nullopt;
  return *distance - (first.margin + second.margin);
}
