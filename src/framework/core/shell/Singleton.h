#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Ptr.h"
#include "base/Ref.h"

namespace Qv {

enum class eSingletonMethod { CreateInstance, DestroyInstance };

/// What the container knows of a plain singleton.
class ISingleton : public Tracked {
 public:
  virtual void CallMethod(eSingletonMethod method) = 0;
  // The plain hooks mark themselves as unused, so that the container calls them no more.
  virtual void Update(float /*fDelta*/) { _unusedHooks |= kUpdate; }
  virtual void FixedUpdate(float /*fDelta*/) { _unusedHooks |= kFixedUpdate; }
  virtual void OnApplicationPause(bool /*bPause*/) {}

 private:
  friend class SingletonContainer;
  static constexpr uint8_t kUpdate = 1;
  static constexpr uint8_t kFixedUpdate = 2;
  uint8_t _unusedHooks = 0;
};

/// Owns the live plain singletons, ticks them in the order they were created and releases them in the reverse order.
/// One that keeps the plain `Update` or `FixedUpdate` is passed by from its first call of it on.
class SingletonContainer {
 public:
  static const std::vector<Ptr<ISingleton>>& Instances();
  static void AddInstance(Ptr<ISingleton> instance);
  static void RemoveInstance(const Ptr<ISingleton>& instance);

  static void Update(float fDelta);
  static void FixedUpdate(float fDelta);
  static void OnApplicationPause(bool bPause);
  static void Release();

 private:
  template <class Argument>
  static void Tick(std::vector<Ptr<ISingleton>>& list, uint8_t unused, std::string_view where,
                   void (ISingleton::*hook)(Argument), Argument argument);
};

/// A plain object made on first use: `class GameTable_Item : public Qv::Singleton<GameTable_Item>`. It needs neither a
/// scene nor the shell, and is already visible through `Instance` while its own `Initialize` runs.
template <class T>
class Singleton : public ISingleton {
 public:
  static Ref<T> Instance() { return CreateInstance(); }
  /// The instance, without creating one.
  static Ref<T> Instanced() { return _instance; }

  static Ref<T> CreateInstance() {
    if (!_instance) Create();
    return _instance;
  }

  static void DestroyInstance() {
    if (!_instance) return;
    const Ptr<Singleton> owner = _instance->_self.Lock();
    SingletonContainer::RemoveInstance(owner);
    owner->Release();
    _instance = nullptr;
  }

  void CallMethod(eSingletonMethod method) final {
    if (method == eSingletonMethod::CreateInstance) CreateInstance();
    if (method == eSingletonMethod::DestroyInstance) DestroyInstance();
  }

 protected:
  virtual void Initialize() {}
  virtual void Release() {}

 private:
  // Should `Initialize` throw, the half-made object dies with `created` and the next access tries again.
  static void Create() {
    const Ptr<T> created = New<T>();
    Singleton& singleton = *created;
    singleton._self = created;
    _instance = created.Get();
    singleton.Initialize();
    SingletonContainer::AddInstance(created);
  }

  static inline Ref<T> _instance;
  WeakPtr<Singleton> _self;
};

}  // namespace Qv
