#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Fields.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

/// A behaviour attached to a scene object. A class names itself with `COMPONENT` in its header and with
/// `DEFINE_COMPONENT` in its source file, and overrides the hooks it needs; one it leaves alone costs nothing.
class Component : public Tracked {
 public:
  /// Set by the engine's own components, so that they are ready when the game's components wake beside them.
  static constexpr bool kWakesFirst = false;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  static const ComponentType& StaticType();
  virtual const ComponentType& Type() const { return StaticType(); }
  /// Lists the fields that templates set and clones copy, and the methods that can be called by name.
  virtual void Describe(Fields& f) {}
  /// Takes a template attribute that is no field, such as a shorthand for several. False when the name is unknown;
  /// throws when the value is malformed. What it sets must be listed in `Describe` to reach the clones.
  virtual bool SetAttribute(std::string_view name, std::string_view value) { return false; }

  /// The object that carries this component. Not yet set in the constructor.
  Ref<SceneObject> Object() const { return _object; }
  const std::string& ObjectName() const { return _object->Name(); }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _running; }

  template <class T>
  Ref<T> GetComponent() const {
    return _object->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return _object->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
  }

  /// Runs the routine to its first wait. It ends when the object is deactivated or this component destroyed, but not
  /// when it is disabled. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Takes this component off its object, at the end of the frame or at once.
  void DestroyComponent();
  void DestroyComponentNow();

  /// Once, inside the call that first makes the object active; also for a disabled component.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first of the three per-frame hooks.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. Its data stays readable afterwards, so heavy resources are let go here.
  virtual void OnDestroy() {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}

  // These reach every component of an object, awake or not, but for those of a template that is being built or cloned.
  /// The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  /// A direct child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  /// The object's own local position, rotation or scale was changed.
  virtual void OnPoseChanged() {}
  /// A clip has written to listed fields, past any setter. A component that caches what follows from them starts over.
  virtual void OnFieldsAnimated() {}

 protected:
  /// An idle component keeps its turn among the per-frame hooks but is passed by without a call, so one that has
  /// nothing to do until something wakes it costs its frames nothing. Disabling and enabling leave it as it is.
  void SetIdle(bool idle);
  bool IsIdle() const { return _idle; }

 private:
  friend class Lifecycle;
  friend class SceneObject;

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _running = false;
  bool _dying = false;
  bool _hasRoutines = false;
  bool _idle = false;
  int _tickSlots[ComponentType::kTickCount] = {-1, -1, -1};
};

#define COMPONENT(Class, BaseClass)         \
 public:                                    \
  using Base = BaseClass;                   \
  static const ComponentType& StaticType(); \
  const ComponentType& Type() const override { return StaticType(); }

/// Registers the class under its own name, without a namespace. Write it in the namespace of the class.
#define DEFINE_COMPONENT(Class)                                                  \
  const ComponentType& Class::StaticType() {                                     \
    static const ComponentType type(#Class, ComponentDetail::TraitsOf<Class>()); \
    return type;                                                                 \
  }                                                                              \
  [[maybe_unused]] static const ComponentType& k##Class##Type = Class::StaticType();

namespace ComponentDetail {

// A hook that nobody overrode is still a member of `Component`.
#define OVERRIDES_HOOK(Hook)                             \
  (!requires {                                           \
    { &T::Hook } -> std::same_as<void (Component::*)()>; \
  })

template <class T>
ComponentType::Traits TraitsOf() {
  ComponentType::Traits traits{
      .base = &T::Base::StaticType(),
      .ticks = {OVERRIDES_HOOK(OnFixedStep), OVERRIDES_HOOK(OnFrame), OVERRIDES_HOOK(OnLateFrame)},
      .starts = OVERRIDES_HOOK(OnStart),
      .watchesPose = OVERRIDES_HOOK(OnPoseChanged),
      .wakesFirst = T::kWakesFirst};
  if constexpr (!std::is_abstract_v<T>) traits.create = []() -> Component* { return new T; };
  return traits;
}

#undef OVERRIDES_HOOK

}  // namespace ComponentDetail
