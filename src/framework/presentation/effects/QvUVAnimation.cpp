/*
 * Gives the object's renderers one shared copy of a material and moves its texture offset by the
 * speed times the game time in each frame. Without a renderer or material the list stays empty,
 * and OnFrame does nothing.
 */
#include "framework/presentation/effects/QvUVAnimation.h"

#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/core/time/TimeUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvUVAnimation)

void QvUVAnimation::OnWake() {
  std::vector<Ref<Renderer>> renderers{GetComponent<MeshRenderer>(), GetComponent<SkinnedMeshRenderer>(),
                                       GetComponent<LineRenderer>()};
  std::erase(renderers, nullptr);
  if (renderers.empty() || !renderers.back()->material) return;
  // The copy keeps the scrolling off other objects that use the same material.
  _materials = {renderers.back()->material->Copy()};
  for (const Ref<Renderer> renderer : renderers) renderer->material = _materials.front();
}

void QvUVAnimation::OnFrame() {
  for (const Ptr<Material>& material : _materials) {
    const Vector2 offset = material->GetTextureOffset(_targetTextureParamName);
    material->SetTextureOffset(_targetTextureParamName, offset + _uvAnimationSpeed * TimeUtils::GameTime());
  }
}

}  // namespace Qv
