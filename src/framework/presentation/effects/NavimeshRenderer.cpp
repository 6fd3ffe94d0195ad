/*
 * Streams the triangles of the navigation mesh into the render queue, one flat colour per area.
 * The triangulation is fetched on the first suitable draw and reused until the component is
 * disabled, so a rebuilt mesh shows up only after switching the component off and on.
 */
#include "framework/presentation/effects/NavimeshRenderer.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/RenderQueue.h"

namespace Qv {

DEFINE_COMPONENT(NavimeshRenderer)

namespace {

constexpr int kAfterEverything = 4000;
/// Clear of the ground that it was baked from.
constexpr Vector3 kLift{0, 0.05f, 0};

}  // namespace

void NavimeshRenderer::OnDisable() {
  Base::OnDisable();
  _triangulation.clear();
}

void NavimeshRenderer::Submit(RenderQueue& queue) {
  if (!queue.camera || queue.camera->Object() != Object()) return;
  if (_triangulation.empty() && Navigation::Mesh()) _triangulation = Navigation::Mesh()->Triangulate();

  queue.BeginStream(nullptr, kAfterEverything, Object()->Position());
  for (const auto& [corners, area] : _triangulation) {
    const Color color = area == 0 ? _walkableColor : area == 1 ? _nonWalkableColor : _unknownColor;
    uint32_t last = 0;
    for (const Vector3 corner : corners) last = queue.AddVertex(corner + kLift, {}, color, 0);
    // The stream shares no corners between triangles: three vertices are added for each, and the
    // index of the last one gives the other two.
    queue.AddTriangle(last - 2, last - 1, last);
  }
}

}  // namespace Qv
