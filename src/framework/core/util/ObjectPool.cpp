/*
 * Hands out clones of template objects and takes them back inactive for reuse. One map lists the
 * waiting clones of each template; another records a clone's template and the number of its
 * current use, 0 while it waits. InstantiateObject gives the clone a fresh number, ReturnToPool
 * clears it, and PooledUse compares the number it remembered, so that a delayed return cannot end
 * a later use. Around a scene change, TakeSnapshot drops all records and
 * ClearObjectPoolsUsingSnapshot lets the game fill the pools again.
 */
#include "framework/core/util/ObjectPool.h"

#include <map>
#include <unordered_map>

#include "engine/scene/Scene.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/shell/ShellState.h"
#include "framework/core/time/StopWatch.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/PooledUse.h"

namespace Qv {
namespace {

struct Clone {
  Ref<SceneObject> original;
  /// Tells one use of the clone from the next; 0 while it waits in its pool.
  uint64_t use = 0;
};

Ref<SceneObject> _poolObject;
std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> _objectPool;
// An entry stays when its clone returns, so that reuse allocates nothing.
std::unordered_map<Ref<SceneObject>, Clone> _activatedObject;
std::map<std::string, Ref<SceneObject>, std::less<>> _poolByAddress;
// Raised before each use, so the first is 1. It is not reset when the pools are cleared, so a
// number remembered from an earlier scene never matches a new use.
uint64_t lastUse = 0;

uint64_t UseOf(Ref<SceneObject> object) {
  const auto found = _activatedObject.find(object);
  return object && found != _activatedObject.end() ? found->second.use : 0;
}

void Store(Ref<SceneObject> clone, Ref<SceneObject> original) {
  if (!_poolObject) {
    _poolObject = SceneObject::Create(GEnv::QvPrefab_ObjectPoolName);
    _poolObject->SetAsFirstSibling();
  }
  clone->SetParent(_poolObject);
  clone->SetActive(false);
  _objectPool[original].push_back(clone);
}

bool SurvivesSceneLoads(Ref<SceneObject> original) {
  for (int i = 0; i < original->ComponentCount(); ++i) {
    const auto* marker = dynamic_cast<IPooledAcrossScenes*>(original->ComponentAt(i).Get());
    if (marker && marker->SurvivesSceneLoads()) return true;
  }
  return false;
}

}  // namespace

PooledUse::PooledUse(Ref<SceneObject> clone) : _clone(clone), _use(UseOf(clone)) {}

// The zero test matters for objects outside the pools, whose use is 0 both times. A clone taken as
// use 7, returned and taken again as use 8 fails the comparison.
bool PooledUse::IsCurrent() const { return _use != 0 && UseOf(_clone) == _use; }

Ref<SceneObject> ObjectPool::InstantiateObject(Ref<SceneObject> pOriginal, Ref<SceneObject> pInheritTransform,
                                               bool bInheritPos, bool bInheritRot) {
  if (!pOriginal) {
    QvDebug::PrintLog(eMessageType::Error, "canot instanciate original. pOriginal is null.");
    return nullptr;
  }
  Ref<SceneObject> clone;
  if (std::vector<Ref<SceneObject>>& waiting = _objectPool[pOriginal]; !waiting.empty()) {
    clone = waiting.back();
    waiting.pop_back();
  }
  // Reached with an empty pool, and also when the reference taken from the pool is empty.
  if (!clone) clone = pOriginal->Clone();

  clone->SetParent(nullptr);
  clone->SetAsLastSibling();
  // Done before activation, so that the clone is already in place when it becomes active. Scale
  // and parent are not inherited, and nothing here resets a reused clone to its template's state.
  Utils::InheritTransform(clone, pInheritTransform, bInheritPos, bInheritRot, false, false);
  clone->SetActive(true);
  _activatedObject[clone] = {pOriginal, ++lastUse};
  if (SurvivesSceneLoads(pOriginal)) Scene::KeepAcrossScenes(clone);
  return clone;
}

Ref<SceneObject> ObjectPool::InstantiateObject(std::string_view szPrefabAddr, Ref<SceneObject> pInheritTransform,
                                               bool bInheritPos, bool bInheritRot) {
  const Ref<SceneObject> original = InstantiateOriginalFromResource(szPrefabAddr);
  return original ? InstantiateObject(original, pInheritTransform, bInheritPos, bInheritRot) : nullptr;
}

Ref<SceneObject> ObjectPool::InstantiateObject(Ref<SceneObject> pInheritTransform, bool bInheritPos, bool bInheritRot) {
  return InstantiateObject(SceneObject::Create("Object"), pInheritTransform, bInheritPos, bInheritRot);
}

Ref<SceneObject> ObjectPool::InstantiateOriginalFromResource(std::string_view szPrefabAddr) {
  const auto known = _poolByAddress.find(szPrefabAddr);
  // A template that is gone is loaded again. A failed load is not remembered, so the next call
  // tries once more.
  if (known != _poolByAddress.end() && known->second) return known->second;
  const Ref<SceneObject> original = ResourceUtils::Load(szPrefabAddr);
  if (original) _poolByAddress[std::string(szPrefabAddr)] = original;
  return original;
}

void ObjectPool::InstantiateCacheFromOriginal(Ref<SceneObject> pOriginal, int instanceCount) {
  for (int i = 0; i < instanceCount; ++i) InsertToObjectPool(pOriginal);
}

void ObjectPool::InstantiateCacheFromResource(std::string_view szPrefabAddr, int instanceCount) {
  InstantiateCacheFromOriginal(InstantiateOriginalFromResource(szPrefabAddr), instanceCount);
}

Ref<SceneObject> ObjectPool::InsertToObjectPool(Ref<SceneObject> pOriginal) {
  if (!pOriginal) return nullptr;
  const Ref<SceneObject> clone = pOriginal->Clone();
  Store(clone, pOriginal);
  // Its entry is made now, waiting, so that handing it out in the middle of a fight allocates nothing.
  _activatedObject.try_emplace(clone, Clone{pOriginal});
  return clone;
}

bool ObjectPool::ReturnToPool(Ref<SceneObject> pObject) {
  if (ShellState::gameClosed) return true;
  // Also refuses a clone that is already waiting, which would otherwise enter its pool twice and
  // be handed to two users.
  if (!IsPoolObject(pObject)) return false;
  Clone& clone = _activatedObject.at(pObject);
  // Cleared before Store deactivates the clone, so that a second return made during that call is
  // refused.
  clone.use = 0;
  Store(pObject, clone.original);
  return true;
}

void ObjectPool::ReturnToPoolLater(Ref<SceneObject> pObject, float seconds, bool realTime) {
  // The use alone is small enough for the callback to hold without allocating.
  StopWatch::CreateNewStopWatch(seconds, realTime, [use = PooledUse(pObject)] {
    if (use.IsCurrent()) ReturnToPool(use.Clone());
  });
}

bool ObjectPool::IsPoolObject(Ref<SceneObject> pObject) { return UseOf(pObject) != 0; }

void ObjectPool::ClearAllObjectPools() {
  for (const auto& [original, waiting] : _objectPool) {
    // Waiting clones have use 0, so SafeDestroy cannot push them back into the list being walked.
    for (const Ref<SceneObject> clone : waiting) Utils::SafeDestroy(clone);
  }
  for (const auto& [clone, record] : _activatedObject) {
    // Destroyed directly, since SafeDestroy would put a clone in use back into its pool.
    if (clone) clone->Destroy();
  }
  _objectPool.clear();
  _activatedObject.clear();
  _poolByAddress.clear();
}

void ObjectPool::TakeSnapshot() {
  // The next Store makes a new container. Clones kept across scenes lose their record here too, so
  // SafeDestroy later destroys them instead of pooling them.
  _poolObject = nullptr;
  _objectPool.clear();
  _activatedObject.clear();
  _poolByAddress.clear();
}

void ObjectPool::ClearObjectPoolsUsingSnapshot(std::string_view szSceneName) {
  if (!szSceneName.empty()) GameHooks::Get().PrecacheForScene(szSceneName);
}

}  // namespace Qv
