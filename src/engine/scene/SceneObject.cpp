/*
 * Moves objects between owners, works out their world poses and searches their components. Detach
 * and Adopt shift ownership from one list to another without running hooks; the methods built on
 * them finish the tree and its scene first and only then let Lifecycle and the notifications run.
 * A pose change marks one matrix stale and moves a shared counter on, and world matrices are
 * rebuilt when next read. Loops that call hooks go by index and read the size afresh, since a hook
 * may lengthen the list.
 */
#include "engine/scene/SceneObject.h"

#include "base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

// Defined here with the destructor because destroying the component pointers needs the complete
// Component type, which the header only declares.
SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject::Owned SceneObject::NewDetached() { return Owned(new SceneObject); }

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  Owned object = NewDetached();
  object->_name = std::move(name);
  return Enter(std::move(object), parent);
}

Ref<SceneObject> SceneObject::Enter(Owned tree, Ref<SceneObject> parent) {
  // Ownership moves on below, but the object stays where it is in memory, so this pointer remains
  // good.
  SceneObject* object = tree.get();
  if (parent) {
    parent->Adopt(std::move(tree));
  } else {
    Scene::Active()->_roots.push_back(std::move(tree));
  }
  // Must precede RefreshActive, because an object without a scene counts as a template. Under a
  // template parent the scene is null, and the new tree becomes part of that template.
  object->SetSceneOfTree(parent ? parent->_scene : Scene::Active().Get());
  Lifecycle::RefreshActive(object);
  if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
  return object;
}

void SceneObject::Destroy(float delay) { Lifecycle::DestroyLater(GetHandle(), delay); }

void SceneObject::DestroyNow() { Lifecycle::Destroy(*this); }

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

Ref<Scene> SceneObject::GetScene() const { return _scene; }

void SceneObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  // Only the object's own flag is stored here. It has to be in place before RefreshActive compares
  // it with the state of the tree.
  _activeSelf = active;
  Lifecycle::RefreshActive(this);
  if (_parent) _parent->NotifyComponents(&Component::OnChildrenChanged);
}

// Hierarchy

Ref<SceneObject> SceneObject::Root() const { return _parent ? _parent->Root() : const_cast<SceneObject*>(this); }

// Leaves the child's scene as it was, so the caller must follow with SetSceneOfTree where that
// differs.
SceneObject& SceneObject::Adopt(Owned child) {
  child->_parent = this;
  child->MarkMatrixStale();
  return *_children.emplace_back(std::move(child));
}

// The list that owns this object, or null for the top of a template or of a tree not yet entered.
std::vector<SceneObject::Owned>* SceneObject::Siblings() const {
  if (_parent) return &_parent->_children;
  return _scene ? &_scene->_roots : nullptr;
}

// Needs an owning list, so it must not be called on the top of a template. The pointer is moved
// out before its slot is erased, or erasing would delete the object. The scene is left set, which
// SetParent uses to file the object among the roots.
SceneObject::Owned SceneObject::Detach() {
  std::vector<Owned>& siblings = *Siblings();
  const auto slot = std::ranges::find(siblings, this, &Owned::get);
  Owned self = std::move(*slot);
  siblings.erase(slot);
  _parent = nullptr;
  MarkMatrixStale();
  return self;
}

void SceneObject::SetSceneOfTree(Scene* scene) {
  // Stopping here relies on a whole tree sharing one scene: if the top has it already, so do all
  // below.
  if (_scene == scene) return;
  _scene = scene;
  for (const Owned& child : _children) child->SetSceneOfTree(scene);
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
  if (parent.Get() == _parent || _dying || (parent && parent->_dying)) return;
  // IsDescendantOf is true for the object itself, so this also refuses making it its own parent.
  if (IsTemplate() || (parent && (parent->IsTemplate() || parent->IsDescendantOf(this)))) {
    Log::Error("cannot move " + Path() + " under " + (parent ? parent->Path() : "the scene"));
    return;
  }
  // Read before the move, since afterwards these would be worked out from the new parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  SceneObject* oldParent = _parent;

  if (parent) {
    parent->Adopt(Detach());
    SetSceneOfTree(parent->_scene);
  } else {
    _scene->_roots.push_back(Detach());
  }
  if (keepWorldPose && parent) {
    Vector3 localScale = _localScale;
    const Vector3 parentScale = parent->WorldScale();
    // World scale is the product of the scales above, so it is divided by the parent's: world 6
    // under a parent of 2 gives local 3. An axis on which the parent's scale is 0 keeps its local
    // scale.
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
    }
    SetLocalPose(parent->InverseTransformPoint(position), parent->Rotation().Inverse() * rotation, localScale);
  } else if (keepWorldPose) {
    SetLocalPose(position, rotation, scale);
  }

  NotifyTreeOfNewParent();
  Lifecycle::RefreshActive(this);
  if (oldParent) oldParent->NotifyComponents(&Component::OnChildrenChanged);
  if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

// Each hook is guarded by itself, so one that throws does not keep the others from being told.
// Components added by a hook are called in the same walk.
void SceneObject::NotifyComponents(void (Component::*hook)()) {
  if (IsTemplate()) return;
  for (size_t i = 0; i < _components.size(); ++i) {
    Guarded(_components[i]->Type().Name(), [&] { (_components[i].get()->*hook)(); });
  }
}

void SceneObject::NotifyTreeOfNewParent() {
  NotifyComponents(&Component::OnParentChanged);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyTreeOfNewParent();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (const Owned& child : _children) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const std::vector<Owned>* siblings = IsDestroyed() ? nullptr : Siblings();
  return siblings ? static_cast<int>(std::ranges::find(*siblings, this, &Owned::get) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (_dying || !Siblings()) return;
  std::vector<Owned>& siblings = *Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  // Clamping lets SetAsLastSibling pass the largest int and end up at the last place.
  const auto to = siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Shifts the siblings in between by one place and keeps their order. In A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (_parent) _parent->NotifyComponents(&Component::OnChildrenChanged);
}

bool SceneObject::IsDescendantOf(Ref<SceneObject> ancestor) const {
  for (const SceneObject* object = this; object; object = object->_parent) {
    if (ancestor == object) return true;
  }
  return false;
}

// Settles on the first child with the name. Given two children called "a", "a/b" is looked for
// under the first only.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const Owned& child : _children) {
    if (child->_name == path.substr(0, slash))
      return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const Owned& child : _children) {
    const bool matches = child->_name == path.substr(0, slash);
    if (matches && slash == path.npos) return child.get();
    // A match uses up one step, any other child gets the whole path, and a miss goes on to the
    // next sibling. So "a/b" finds b in a/x/b, because "b" is then searched for at any depth below
    // a.
    if (const Ref<SceneObject> found = child->FindDescendant(matches ? path.substr(slash + 1) : path)) return found;
  }
  return nullptr;
}

// Pose

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Returns before the owner is cleared: the animation's pose is still in place, so nothing was
  // taken over.
  if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
  if (std::exchange(_poseOwner, 0) != 0) ++poseTakeovers;
  ApplyLocalPose(position, rotation, scale);
}

void SceneObject::SetLocalPoseFor(uint32_t animation, Vector3 position, Quaternion rotation, Vector3 scale) {
  // Two animations that take turns on one object keep every animation from trusting its last poses.
  const uint32_t previous = std::exchange(_poseOwner, animation);
  // Going from no owner to an animation is not counted, nor is the same animation setting a pose
  // again. Owner 1 followed by animation 2 is.
  if (previous != 0 && previous != animation) ++poseTakeovers;
  // Ownership has changed hands above even if the values are equal.
  if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
  ApplyLocalPose(position, rotation, scale);
}

void SceneObject::ApplyLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  _localPosition = position;
  _localRotation = rotation;
  _localScale = scale;
  // Comes before the hook, so that a component reading its world pose there gets the new one.
  MarkMatrixStale();
  if (_watchesPose) NotifyComponents(&Component::OnPoseChanged);
}

void SceneObject::MarkMatrixStale() {
  _matrixStale = true;
  // Descendants are not marked, so this is what makes their next read look at their ancestors
  // again.
  ++poseEpoch;
}

void SceneObject::CheckMatrix() const {
  // PoseVersion brings the parent's matrix up to date first, and so on up to the root. If this
  // matrix was made from version 4 and the parent is now at 5, it is stale.
  if (_parent && _parent->PoseVersion() != _parentVersion) _matrixStale = true;
  if (_matrixStale) RefreshMatrix();
  _checkedAt = poseEpoch;
}

// Reads the parent's matrix as it stands, so it relies on CheckMatrix having refreshed the parent.
// The new version number is how children notice the change.
void SceneObject::RefreshMatrix() const {
  const Matrix4 local = Matrix4::Compose(_localPosition, _localRotation, _localScale);
  _localToWorld = _parent ? _parent->_localToWorld * local : local;
  _parentVersion = _parent ? _parent->_poseVersion : 0;
  _matrixStale = false;
  ++_poseVersion;
}

// Multiplies the rotations from the root down instead of taking them from the matrix, which has
// scale mixed in. Each call walks up to the root.
Quaternion SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

Vector3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
  SetLocalRotation((_parent ? _parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void SceneObject::SetForward(Vector3 direction, Vector3 up) {
  if (!direction.IsNearZero()) SetRotation(Quaternion::LookRotation(direction, up));
}

// Undoes the poses from the root down, each time position, then rotation, then scale. Without
// rotation, world x 16 in a root at x 10 with scale 2 gives (16 - 10) / 2 = 3. An axis of scale 0
// gives 0 instead of a division by zero.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  Vector3 local = _localRotation.Inverse() * (inParent - _localPosition);
  for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
  return local;
}

// Components

Component& SceneObject::Attach(const ComponentType& type) {
  const ComponentType::Traits& traits = type.GetTraits();
  if (!traits.create) throw std::logic_error(std::string(type.Name()) + " is abstract");
  Component& component = *_components.emplace_back(traits.create());
  component._object = this;
  // Set once a component that watches the pose is attached, which spares other objects the
  // notification on each move.
  _watchesPose |= traits.watchesPose;
  return component;
}

Ref<Component> SceneObject::AddComponent(const ComponentType& type) {
  // A dying object takes no new components, so callers must expect an empty result.
  if (_dying) return nullptr;
  Component& component = Attach(type);
  Lifecycle::RefreshRunning(component);
  return &component;
}

Ref<Component> SceneObject::ComponentAt(int index) const { return _components.at(index).get(); }

void SceneObject::KeepRoomForComponents(int more) { _components.reserve(_components.size() + more); }

Ref<Component> SceneObject::GetComponent(const ComponentType& type) const {
  for (const auto& component : _components) {
    if (component->Type().IsA(type)) return component.get();
  }
  return nullptr;
}

// Only descendants are tested for being active; this object's own components are searched in any
// case.
Ref<Component> SceneObject::GetComponentInChildren(const ComponentType& type, bool includeInactive) const {
  if (const Ref<Component> own = GetComponent(type)) return own;
  for (const Owned& child : _children) {
    if (!includeInactive && !child->_activeSelf) continue;
    if (const Ref<Component> found = child->GetComponentInChildren(type, includeInactive)) return found;
  }
  return nullptr;
}

Ref<Component> SceneObject::GetComponentInParent(const ComponentType& type) const {
  if (const Ref<Component> own = GetComponent(type)) return own;
  return _parent ? _parent->GetComponentInParent(type) : nullptr;
}

// Into one list that outlives the call, from which the caller's typed copy is sized, so that a search allocates once.
const std::vector<Handle>& SceneObject::Collect(const ComponentType& type, Depth depth) const {
  static thread_local std::vector<Handle> found;
  found.clear();
  Collect(type, depth, found);
  return found;
}

void SceneObject::Collect(const ComponentType& type, Depth depth, std::vector<Handle>& found) const {
  for (const auto& component : _components) {
    if (component->Type().IsA(type)) found.push_back(component->GetHandle());
  }
  if (depth == Depth::Self) return;
  for (const Owned& child : _children) {
    // Tests the child's own flag, so an inactive child hides its whole subtree from an Active
    // search.
    if (depth == Depth::All || child->_activeSelf) child->Collect(type, depth, found);
  }
}

void SceneObject::VisitComponents(const ComponentType& type, Depth depth, void (*call)(const void*, Component&),
                                  const void* context) const {
  // Walks the live lists, which is why a visit that adds or removes anything would invalidate the
  // iteration.
  for (const auto& component : _components) {
    if (component->Type().IsA(type)) call(context, *component);
  }
  if (depth == Depth::Self) return;
  for (const Owned& child : _children) {
    if (depth == Depth::All || child->_activeSelf) child->VisitComponents(type, depth, call, context);
  }
}

bool SceneObject::CallMethod(std::string_view name, Arguments arguments) {
  bool received = false;
  // A called method may destroy this object, which ends the walk, or add components, which are
  // then asked too.
  for (size_t i = 0; i < _components.size() && !IsDestroyed(); ++i) {
    const Method method = FindMethod(*_components[i], name);
    if (!method) continue;
    // Set before the call, so a method that throws still counts as having received it.
    received = true;
    Guarded(name, [&] { method(arguments); });
  }
  return received;
}
