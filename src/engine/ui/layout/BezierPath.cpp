/*
 * Turns a share of the way into a point on a chain of cubic curves, by finding the segment that
 * holds it and evaluating that segment there.
 */
#include "engine/ui/layout/BezierPath.h"

DEFINE_COMPONENT(BezierPath)

Vector3 BezierPath::LocalPointAt(float share, bool byLength) const {
  if (_anchors.empty()) return {};
  // 1.25 becomes 0.25 and -0.25 becomes 0.75; 1 is exempt, or it would land on the first anchor.
  if (share != 1) share -= std::floor(share);
  const auto weightOf = [&](size_t segment) { return byLength ? SegmentLength(segment) : 1.f; };

  float remaining = 0;
  for (size_t segment = 0; segment + 1 < _anchors.size(); ++segment) remaining += weightOf(segment) * share;
  for (size_t segment = 0; segment + 1 < _anchors.size(); ++segment) {
    const float weight = weightOf(segment);
    // With lengths 10 and 30, share 0.5 leaves 20, then 10, so a third into the second segment.
    // The strict comparison skips segments of no length, avoiding a division by zero.
    if (remaining < weight) return PointOnSegment(segment, remaining / weight);
    remaining -= weight;
  }
  return _anchors.back().position;
}

Vector3 BezierPath::PointOnSegment(size_t segment, float t) const {
  const Anchor &from = _anchors[segment], &to = _anchors[segment + 1];
  const float u = 1 - t;
  return from.position * (u * u * u) + (from.position + from.handleOut) * (3 * u * u * t) +
         (to.position + to.handleIn) * (3 * u * t * t) + to.position * (t * t * t);
}

float BezierPath::SegmentLength(size_t segment) const {
  // A float, so that step / kSteps keeps its fraction.
  constexpr float kSteps = 16;
  float length = 0;
  for (int step = 0; step < kSteps; ++step) {
    length += Vector3::Distance(PointOnSegment(segment, step / kSteps), PointOnSegment(segment, (step + 1) / kSteps));
  }
  return length;
}
