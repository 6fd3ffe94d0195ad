#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ptr.h"
#include "engine/scene/SceneObject.h"

enum class SceneLoadMode { Single, Additive };

/// A scene load that has been asked for. It completes when a frame begins, never inside the call that asked.
class SceneLoad {
 public:
  /// 0, then 0.9 once the scene is ready to enter, then 1.
  float Progress() const { return _progress; }
  /// Also true for a load that failed or was superseded.
  bool IsDone() const { return _progress >= 1; }
  bool HasFailed() const { return _failed; }
  /// While false the load is held at 0.9. A later single load supersedes a held one.
  void SetAllowActivation(bool allow) { _allowActivation = allow; }

 private:
  friend class Scene;

  std::string _name;
  SceneLoadMode _mode = SceneLoadMode::Single;
  bool _inBackground = false;
  bool _allowActivation = true;
  bool _failed = false;
  float _progress = 0;
};

/// A loaded scene and its root objects. Scenes are the resources "Scenes/NAME". There is always an active one, which
/// receives new root objects.
class Scene final : public Tracked {
 public:
  /// Replaces or joins the loaded scenes when the next frame begins. The old scene dies before the new one wakes.
  /// A scene that is missing or malformed logs an error and leaves the world as it is.
  static Ptr<SceneLoad> Load(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
  static Ptr<SceneLoad> LoadInBackground(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
  /// Loads before it returns: for the first scene and for tests. Empty on failure.
  static Ref<Scene> LoadNow(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
  static bool Exists(std::string_view name);
  /// Destroys the scene's objects at once.
  void Unload();

  static Ref<Scene> Active();
  static void SetActive(Ref<Scene> scene);
  static Ref<Scene> Named(std::string_view name);
  /// In the order of loading, without the objects kept across scenes.
  static std::vector<Ref<Scene>> Loaded();

  /// Lets the object's whole tree survive single loads.
  static void KeepAcrossScenes(Ref<SceneObject> object);
  /// Makes the object a root of this scene.
  void Take(Ref<SceneObject> object);

  const std::string& Name() const { return _name; }
  std::vector<Ref<SceneObject>> Roots() const;

  // Searches of the whole world, kept objects first. Inactive objects are skipped unless asked for.
  static std::vector<Ref<SceneObject>> AllRoots();
  /// By name, or by a path as `SceneObject::FindDescendant` takes it.
  static Ref<SceneObject> FindObject(std::string_view path, bool includeInactive = false);
  static std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindComponent(bool includeInactive = false) {
    return SceneObject::Typed<T>(FindComponent(T::StaticType(), includeInactive));
  }
  template <class T>
  static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    return SceneObject::Typed<T>(Collect(T::StaticType(), includeInactive));
  }
  static Ref<Component> FindComponent(const ComponentType& type, bool includeInactive = false);

  /// After the scene's objects have woken.
  static inline Event<Ref<Scene>, SceneLoadMode> onLoaded;

 private:
  friend class FrameLoop;
  friend class SceneObject;

  explicit Scene(std::string name) : _name(std::move(name)) {}

  static Scene& Add(std::string name);
  static Scene& Kept();
  static Ptr<SceneLoad> Request(std::string name, SceneLoadMode mode, bool inBackground);
  static void AdvanceLoads();
  static void UnloadEverything();
  static std::vector<Handle> Collect(const ComponentType& type, bool includeInactive);
  void DestroyRoots();

  std::string _name;
  std::vector<SceneObject::Owned> _roots;
};
