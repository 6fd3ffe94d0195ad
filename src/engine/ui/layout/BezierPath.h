#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A smooth path through anchor points, given in its object's local space.
class BezierPath final : public Component {
  COMPONENT(BezierPath, Component)

  /// The handles are relative to the position.
  struct Anchor {
    Vector3 position, handleIn, handleOut;

    void Describe(Fields& f) { FIELDS(f, position, handleIn, handleOut); }
  };

  /// The point at a share of the way, measured by length or by giving every segment an equal part.
  /// 1 is the last anchor; shares beyond either end wrap around.
  Vector3 LocalPointAt(float share, bool byLength) const;
  Vector3 PointAt(float share, bool byLength) const { return Object()->TransformPoint(LocalPointAt(share, byLength)); }

  void Describe(Fields& f) override { FIELDS(f, _anchors); }

 private:
  Vector3 PointOnSegment(size_t segment, float t) const;
  float SegmentLength(size_t segment) const;

  std::vector<Anchor> _anchors;
};
