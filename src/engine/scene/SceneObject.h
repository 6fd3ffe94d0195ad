#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Fields.h"
#include "base/Ref.h"
#include "base/Vector.h"
#include "engine/scene/ComponentType.h"

class Component;
class Scene;

/// A node of a scene: a name, a pose relative to its parent, ordered children, and components.
class SceneObject final : public Tracked {
 public:
  /// An empty, active object; without a parent it is a root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  ~SceneObject() override;

  /// Copies this object, its descendants and their listed fields. References within the copied tree point at the
  /// copies, others are kept. The copy keeps the name and the local pose, and wakes before this returns if it is
  /// active.
  Ref<SceneObject> Clone(Ref<SceneObject> parent = nullptr) const;
  /// The same, placed in the world before it wakes.
  Ref<SceneObject> Clone(Vector3 position, Quaternion rotation, Ref<SceneObject> parent = nullptr) const;

  /// Destroys the object and its descendants at the end of the frame, or of the first frame after `delay` game seconds.
  void Destroy(float delay = 0);
  void DestroyNow();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  /// Part of a loaded template: in no scene, never active, only there to be cloned.
  bool IsTemplate() const { return _scene == nullptr; }
  Ref<Scene> GetScene() const;

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  /// Wakes, enables or disables components before it returns.
  void SetActive(bool active);

  // Hierarchy

  Ref<SceneObject> Parent() const { return _parent; }
  Ref<SceneObject> Root() const;
  /// Becomes the last child of `parent`, or a root. A parent inside this object's own tree is refused.
  void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<SceneObject> Child(int index) const { return _children.at(index).get(); }
  /// A copy, so the hierarchy may change while it is walked. Per-frame code uses `Child`.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  /// True for the object itself too.
  bool IsDescendantOf(Ref<SceneObject> ancestor) const;
  /// A direct child by name, or a deeper one by "child/grandchild". Inactive objects count.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first descendant of that name, depth first. Each step of "a/b" may lie at any depth below the one before.
  Ref<SceneObject> FindDescendant(std::string_view path) const;

  // Pose

  Vector3 LocalPosition() const { return _localPosition; }
  Quaternion LocalRotation() const { return _localRotation; }
  Vector3 LocalScale() const { return _localScale; }
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalPosition(Vector3 position) { SetLocalPose(position, _localRotation, _localScale); }
  void SetLocalRotation(Quaternion rotation) { SetLocalPose(_localPosition, rotation, _localScale); }
  void SetLocalScale(Vector3 scale) { SetLocalPose(_localPosition, _localRotation, scale); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

  Vector3 Position() const { return LocalToWorld().Translation(); }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  /// The product of the scales from the root down, which ignores skew.
  Vector3 WorldScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  /// A zero direction changes nothing.
  void SetForward(Vector3 direction, Vector3 up = Vector3::Up());
  void LookAt(Vector3 point, Vector3 up = Vector3::Up()) { SetForward(point - Position(), up); }

  const Matrix4& LocalToWorld() const {
    if (_checkedAt != poseEpoch) CheckMatrix();
    return _localToWorld;
  }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Changes whenever the world pose may have.
  uint32_t PoseVersion() const {
    LocalToWorld();
    return _poseVersion;
  }

  /// Counts the times that something other than an object's animation changed the pose it had been given, so that an
  /// animation whose values stand still can trust that the poses it set last are still there.
  static uint32_t PoseTakeovers() { return poseTakeovers; }

  // Components. Searches match the class and those derived from it, and begin with this object.

  /// The component wakes before this returns if the object is active.
  template <class T>
  Ref<T> AddComponent() {
    return Typed<T>(AddComponent(T::StaticType()));
  }
  template <class T>
  Ref<T> GetComponent() const {
    return Typed<T>(GetComponent(T::StaticType()));
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  /// Depth first. Inactive descendants are skipped unless asked for.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return Typed<T>(GetComponentInChildren(T::StaticType(), includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Typed<T>(GetComponentInParent(T::StaticType()));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Typed<T>(Collect(T::StaticType(), Depth::Self));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Typed<T>(Collect(T::StaticType(), includeInactive ? Depth::All : Depth::Active));
  }
  /// Visits what GetComponentsInChildren would list, in the same order, without making the list. The visit may change
  /// the components, but must not add or remove objects or components.
  template <class T, class Visit>
  void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const {
    VisitComponents(T::StaticType(), includeInactive ? Depth::All : Depth::Active,
                    [&visit](Component& component) { visit(static_cast<T&>(component)); });
  }

  Ref<Component> AddComponent(const ComponentType& type);
  Ref<Component> GetComponent(const ComponentType& type) const;
  Ref<Component> GetComponentInChildren(const ComponentType& type, bool includeInactive) const;
  Ref<Component> GetComponentInParent(const ComponentType& type) const;
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Ref<Component> ComponentAt(int index) const;
  /// Makes room for so many more components, so that adding them later allocates only the components themselves.
  void KeepRoomForComponents(int more);

  /// Calls the listed method of that name on each component that has one; false when none has.
  bool CallMethod(std::string_view name, Arguments arguments = {});

 private:
  friend class AnimationBinding;
  friend class Cloner;
  friend class Lifecycle;
  friend class Scene;
  friend class TemplateBuilder;

  enum class Depth { Self, Active, All };
  using Owned = std::unique_ptr<SceneObject>;

  SceneObject();

  template <class T>
  static Ref<T> Typed(Ref<Component> component) {
    return Ref<T>::FromHandle(component.GetHandle());
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Handle>& handles) {
    std::vector<Ref<T>> typed;
    typed.reserve(handles.size());
    for (const Handle handle : handles) typed.push_back(Ref<T>::FromHandle(handle));
    return typed;
  }
  /// Valid until the next search.
  const std::vector<Handle>& Collect(const ComponentType& type, Depth depth) const;
  template <class Visit>
  void VisitComponents(const ComponentType& type, Depth depth, const Visit& visit) const {
    VisitComponents(
        type, depth,
        [](const void* context, Component& component) { (*static_cast<const Visit*>(context))(component); }, &visit);
  }
  void VisitComponents(const ComponentType& type, Depth depth, void (*call)(const void*, Component&),
                       const void* context) const;
  void Collect(const ComponentType& type, Depth depth, std::vector<Handle>& found) const;

  // These three change the tree without running any hook.
  static Owned NewDetached();
  SceneObject& Adopt(Owned child);
  Component& Attach(const ComponentType& type);

  /// Hangs a finished tree under a parent or in the active scene, and wakes it.
  static Ref<SceneObject> Enter(Owned tree, Ref<SceneObject> parent);
  std::vector<Owned>* Siblings() const;
  Owned Detach();
  void SetSceneOfTree(Scene* scene);
  void NotifyComponents(void (Component::*hook)());
  void NotifyTreeOfNewParent();
  void MarkMatrixStale();
  /// Brings the matrix up to date with the poses of this object and its ancestors.
  void CheckMatrix() const;
  void RefreshMatrix() const;
  /// Sets the pose on behalf of an animation, identified by a number other than 0, which then owns it.
  void SetLocalPoseFor(uint32_t animation, Vector3 position, Quaternion rotation, Vector3 scale);
  void ApplyLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

  static inline uint32_t poseTakeovers = 0;
  /// Moves on whenever any pose or parent changes. A matrix checked since then is up to date without looking at its
  /// ancestors.
  static inline uint64_t poseEpoch = 1;

  // What posing and activating touch comes first, so that posing a figure's bones reads as few cache lines as it can.
  // A change of pose marks only the object's own matrix stale: its descendants see that their parent's version moved
  // when they are next read, so that moving a figure does not walk the tree of its bones.
  /// The animation that set the pose last, or 0 when anything else did.
  uint32_t _poseOwner = 0;
  /// The parent's version that the matrix was made from.
  mutable uint32_t _parentVersion = 0;
  mutable uint64_t _checkedAt = 0;
  mutable bool _matrixStale = true;
  bool _watchesPose = false;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  SceneObject* _parent = nullptr;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  mutable uint32_t _poseVersion = 0;
  std::vector<Owned> _children;
  bool _dying = false;
  int _layer = 0;
  mutable Matrix4 _localToWorld;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
  std::string _tag;
};

/// Clones the object that carries `original` and gives the copy of that component.
template <class T>
Ref<T> CloneWithObject(Ref<T> original, Ref<SceneObject> parent = nullptr) {
  return original->Object()->Clone(parent)->template GetComponent<T>();
}
