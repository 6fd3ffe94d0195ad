#pragma once

#include <cstdint>
#include <optional>

#include "base/Vector.h"

class btCollisionShape;
class btTransform;

/// A sphere, capsule or box of the collision world as Bullet takes it: the points within a margin of a core, which is
/// a sphere's centre, a capsule's segment along its y axis, or a box shrunk by the margin, whose edges are therefore
/// rounded.
struct ShapeCore {
  enum class Kind : uint8_t { Point, Segment, Box, Other };
  Kind kind = Kind::Other;
  /// Half a segment's length along y, or a box's half sizes.
  Vector3 half;
  float margin = 0;

  static ShapeCore Of(const btCollisionShape& shape);
};

/// The gap between two shapes in these poses, worked out directly rather than by the general search for convex
/// shapes: the distance between them while they are apart, and once they overlap a negative number, though not their
/// depth. Two boxes, a box thinner than 8 cm, and any other shape, are left to the general search.
std::optional<float> ShapeGap(const ShapeCore& first, const btTransform& firstPose, const ShapeCore& second,
                              const btTransform& secondPose);
/// How far from that gap the general search may find it, near where the two touch: by the rounding of either, but for a
/// capsule and a box by as much as 4.4 mm in three million placements, since its search may end early. Farther apart,
/// it may find such a pair much farther apart than it is.
inline float ShapeGapTolerance(const ShapeCore& first, const ShapeCore& second) {
  using Kind = ShapeCore::Kind;
  const auto either = [&](Kind kind) { return first.kind == kind || second.kind == kind; };
  return either(Kind::Segment) && either(Kind::Box) ? 0.01f : 0.001f;
}
