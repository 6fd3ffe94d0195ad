/*
 * Renders a template's clone once, on demand, with a camera that is otherwise switched off. The
 * manager and the clone are both placed at -10000 on each axis, so that the clone is near the
 * camera during that one draw. All of it happens within a single call, after which the clone is
 * gone.
 */
#include "framework/presentation/effects/QvGPUPrecacheManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(QvGPUPrecacheManager)

Ref<QvGPUPrecacheManager> QvGPUPrecacheManager::Instance() {
  if (_instance) return _instance;
  const Ref<SceneObject> object =
      Utils::Instantiate(std::string(GEnv::QvPrefabFolder) + GEnv::Prefab_GPUPrecache, false);
  // The shared instance stays empty after a failure, so the next call tries to load again.
  if (!object) return nullptr;
  Scene::KeepAcrossScenes(object);
  return _instance = object->GetComponent<QvGPUPrecacheManager>();
}

void QvGPUPrecacheManager::Describe(Fields& f) { FIELDS(f, _camera); }

void QvGPUPrecacheManager::OnWake() {
  Utils::SafeActive(_camera, false);
  Object()->SetPosition(Vector3::One() * _managerRootPosDistance);
}

void QvGPUPrecacheManager::GPUPrecacheStart(Utils::AnyObject pCacheObject, Callback<> pOnComplete) {
  if (const Ref<SceneObject> clone = Utils::Instantiate(pCacheObject.Get(), false)) {
    clone->SetPosition(Vector3::One() * _managerRootPosDistance);
    Utils::SafeActive(_camera, true);
    _camera->RenderNow();
    Utils::SafeActive(_camera, false);
    clone->DestroyNow();
  }
  Utils::SafeInvoke(pOnComplete);
}

}  // namespace Qv
