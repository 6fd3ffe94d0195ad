#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Qv {

/// A component whose object, when it comes from a pool, may have to outlive the scene.
class IPooledAcrossScenes {
 public:
  virtual bool SurvivesSceneLoads() const { return true; }

 protected:
  ~IPooledAcrossScenes() = default;
};

/// Pools of inactive clones, one for each template, last in first out. The clones belong to the scene: the pools only
/// refer to them, and forget them all at a scene change.
class ObjectPool {
 public:
  /// An active root object. `pInheritTransform` may be empty.
  static Ref<SceneObject> InstantiateObject(Ref<SceneObject> pOriginal, Ref<SceneObject> pInheritTransform,
                                            bool bInheritPos, bool bInheritRot);
  static Ref<SceneObject> InstantiateObject(std::string_view szPrefabAddr, Ref<SceneObject> pInheritTransform,
                                            bool bInheritPos, bool bInheritRot);
  /// A clone of a new, empty object.
  static Ref<SceneObject> InstantiateObject(Ref<SceneObject> pInheritTransform, bool bInheritPos, bool bInheritRot);

  /// The clone's `T`; a clone without one goes back to its pool.
  template <class T, class Source>
  static Ref<T> InstantiateObject(const Source& source, Ref<SceneObject> pInheritTransform, bool bInheritPos,
                                  bool bInheritRot) {
    const Ref<SceneObject> clone = InstantiateObject(source, pInheritTransform, bInheritPos, bInheritRot);
    const Ref<T> component = clone ? clone->template GetComponent<T>() : nullptr;
    if (!component) ReturnToPool(clone);
    return component;
  }
  template <class T>
  static Ref<T> InstantiateObject(Ref<SceneObject> pInheritTransform, bool bInheritPos, bool bInheritRot) {
    return InstantiateObject(pInheritTransform, bInheritPos, bInheritRot)->AddComponent<T>();
  }

  static Ref<SceneObject> InstantiateOriginalFromResource(std::string_view szPrefabAddr);
  /// A missing template adds nothing.
  static void InstantiateCacheFromOriginal(Ref<SceneObject> pOriginal, int instanceCount);
  static void InstantiateCacheFromResource(std::string_view szPrefabAddr, int instanceCount);
  /// Answers the clone, or null without an original.
  static Ref<SceneObject> InsertToObjectPool(Ref<SceneObject> pOriginal);

  /// False for anything but a pooled clone in use. While the game is closing it does nothing and reports success.
  static bool ReturnToPool(Ref<SceneObject> pObject);
  /// Ends this use of the clone, not a later one.
  static void ReturnToPoolLater(Ref<SceneObject> pObject, float seconds, bool realTime);
  static bool IsPoolObject(Ref<SceneObject> pObject);

  /// Destroys every clone, pooled or in use.
  static void ClearAllObjectPools();
  /// Forgets every clone without destroying any: the old scene is about to take them along.
  static void TakeSnapshot();
  /// Lets the game fill the pools for the scene that has just been loaded.
  static void ClearObjectPoolsUsingSnapshot(std::string_view szSceneName);
};

}  // namespace Qv
