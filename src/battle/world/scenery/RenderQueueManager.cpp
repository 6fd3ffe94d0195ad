/*
 * Shifts the draw order of the meshes below an object, inactive ones included, by changing their
 * materials.
 */
#include "battle/world/scenery/RenderQueueManager.h"

#include "engine/render/renderers/MeshRenderer.h"

DEFINE_COMPONENT(RenderQueueManager)

void RenderQueueManager::Set(Ref<SceneObject> pObject, RenderQueueType eType) {
  const int offset = static_cast<int>(eType);
  for (const Ref<MeshRenderer> renderer : pObject->GetComponentsInChildren<MeshRenderer>(true)) {
    const Ptr<Material>& material = renderer->material;
    if (!material) continue;
    if (material->HasProperty(QUEUE_OFFSET_PROPERTY_NAME)) {
      material->SetFloat(QUEUE_OFFSET_PROPERTY_NAME, static_cast<float>(offset));
    } else {
      // Terrain gives 2000 - 2 = 1998, which draws before indicators at 1999 and characters at
      // 2000.
      material->renderQueue = BASE_RENDER_QUEUE + offset;
    }
  }
}
