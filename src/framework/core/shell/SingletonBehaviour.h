#pragma once

#include "engine/scene/Component.h"

namespace Qv {
namespace Detail {

/// The first live component of that class, whose object from now on survives scene loads.
Ref<Component> FindAndKeep(const ComponentType& type);
/// An inactive object that survives scene loads and carries a new component of that class; empty once the game closed.
Ref<Component> CreateKeptAsleep(const ComponentType& type);
void ReportSecondInstance(const ComponentType& type);

}  // namespace Detail

/// A component of which the game has one for the whole run: found in the loaded scenes or made on first use.
/// Declare it with `COMPONENT(GameManager, Qv::SingletonBehaviour<GameManager>)`.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static Ref<T> Instance() {
    if (!_instance) _instance = Detail::FindAndKeep(T::StaticType()).template As<T>();
    return CreateInstance();
  }
  /// The instance, without finding or creating one.
  static Ref<T> Instanced() { return _instance; }

  static Ref<T> CreateInstance() {
    if (_instance) return _instance;
    // Stored before it wakes, so that its own hooks can reach it.
    _instance = Detail::CreateKeptAsleep(T::StaticType()).template As<T>();
    if (_instance) _instance->Object()->SetActive(true);
    return _instance;
  }

  static void DestroyInstance() {
    if (_instance) _instance->Object()->Destroy();
    _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
};

/// A component of which a scene has one. It is registered from its wake to its destruction.
template <class T>
class LocalBehaviour : public Component {
 public:
  static Ref<T> Instanced() { return _instanced; }

  void OnWake() override {
    if (_instanced) Detail::ReportSecondInstance(T::StaticType());
    _instanced = static_cast<T*>(this);
    OnAwake();
  }

  void OnDestroy() override {
    if (_instanced.GetHandle() == GetHandle()) _instanced = nullptr;
    OnRelease();
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnRelease() {}

 private:
  static inline Ref<T> _instanced;
};

}  // namespace Qv
