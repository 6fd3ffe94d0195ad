/*
 * Draws lines and trails as flat strips turned to the viewer. Both renderers hand `AddRibbon` a
 * count and a function that makes the point at an index, and it builds the vertices afresh at each
 * submit. A trail gathers its points late in the frame, oldest first.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(LineRenderer)
DEFINE_COMPONENT(TrailRenderer)

namespace {

struct RibbonPoint {
  Vector3 position;
  float width = 0;
  Color color;
};

void AddRibbon(RenderQueue& queue, const Material& material, int count, const std::invocable<int> auto& pointAt) {
  // Also keeps `count - 1`, which is divided by here and in the line's callback, from being zero.
  if (count < 2) return;
  const Color tint = material.MainColor();
  const bool additive = material.blend == BlendMode::Additive;
  queue.BeginStream(material.texture.Get(), material.EffectiveQueue(), pointAt(count / 2).position);
  for (int i = 0; i < count; ++i) {
    const RibbonPoint point = pointAt(i);
    // Taken between both neighbours, which smooths the bends; an end point uses its one neighbour.
    const Vector3 heading = pointAt(std::min(i + 1, count - 1)).position - pointAt(std::max(i - 1, 0)).position;
    // Square to both the line and the view direction, so the strip shows its full width.
    const Vector3 side = Vector3::Cross(heading, queue.view.forward).Normalized() * (point.width / 2);
    const Vector2 uv = Vector2{float(i) / (count - 1), 0} * material.textureScale + material.textureOffset;
    const uint32_t left = queue.AddVertex(point.position - side, uv, point.color * tint, additive);
    queue.AddVertex(point.position + side, uv + Vector2{0, 1}, point.color * tint, additive);
    if (i == 0) continue;
    // Each point adds two vertices, so `left - 2` and `left - 1` are the previous pair. The second
    // point joins 0, 1 to 2, 3 with triangles 0, 2, 1 and 2, 3, 1.
    queue.AddTriangle(left - 2, left, left - 1);
    queue.AddTriangle(left, left + 1, left - 1);
  }
}

}  // namespace

void LineRenderer::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, points, useWorldSpace, startWidth, endWidth, startColor, endColor);
}

void LineRenderer::Submit(RenderQueue& queue) {
  if (!material) return;
  AddRibbon(queue, *material, points.size(), [&](int i) {
    const float along = float(i) / (points.size() - 1);
    return RibbonPoint{useWorldSpace ? points[i] : Object()->TransformPoint(points[i]),
                       Math::Lerp(startWidth, endWidth, along), Math::Lerp(startColor, endColor, along)};
  });
}

void TrailRenderer::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, seconds, width, colors, minDistance, emitting);
}

void TrailRenderer::OnLateFrame() {
  std::erase_if(_marks, [&](const Mark& mark) { return Time::Now() - mark.time >= seconds; });
  const Vector3 position = Object()->Position();
  // A trail with no marks takes one at once, however little the object has moved.
  if (emitting && (_marks.empty() || Vector3::Distance(_marks.back().position, position) >= minDistance)) {
    _marks.push_back({position, Time::Now()});
  }
}

void TrailRenderer::OnDisable() {
  Base::OnDisable();
  // Otherwise a trail enabled again soon elsewhere would stretch from its old place.
  Clear();
}

void TrailRenderer::Submit(RenderQueue& queue) {
  if (!material) return;
  AddRibbon(queue, *material, _marks.size(), [&](int i) {
    const float age = Math::Clamp01((Time::Now() - _marks[i].time) / seconds);
    return RibbonPoint{_marks[i].position, width * (1 - age), colors.Evaluate(age)};
  });
}
