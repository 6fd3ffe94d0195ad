#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/Ptr.h"

class Tracked;

/// The untyped heart of `Ref`: a slot and the generation that the slot had when its object took it.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  /// The object, destroyed or not, until its memory is freed.
  Tracked* Peek() const { return slots[index].generation == generation ? slots[index].object : nullptr; }
  bool IsAlive() const { return slots[index].generation == generation && slots[index].alive; }
  bool IsEmpty() const { return index == 0; }
  friend bool operator==(Handle, Handle) = default;

 private:
  friend class Tracked;
  struct Slot {
    Tracked* object;
    uint32_t generation;
    uint32_t nextFree;
    bool alive;
  };
  static Slot slots[];
};

/// Base of everything a `Ref` can refer to and that can own event handlers, callbacks and routines: scene objects,
/// components, singletons and any plain class that subscribes to something. A copy is a new identity.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Handle GetHandle() const { return _handle; }
  bool IsDestroyed() const { return !_handle.IsAlive(); }

 protected:
  /// From now on references test false and handlers are gone, but the data can still be read.
  void MarkDestroyed();

 private:
  Handle _handle;
};

/// A weak reference to a `Tracked` object. It tests false once the object is destroyed; `->` still reads a destroyed
/// object until it is freed, and throws after that or when empty. `T` may be incomplete where it is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : _handle(object ? object->GetHandle() : Handle{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(Ref<U> other) : _handle(other.GetHandle()) {}

  /// The caller vouches for the type.
  static Ref FromHandle(Handle handle) {
    Ref ref;
    ref._handle = handle;
    return ref;
  }

  T* operator->() const { return &**this; }
  T& operator*() const {
    Tracked* object = _handle.Peek();
    if (!object) ThrowNullAccess(__PRETTY_FUNCTION__);
    return *static_cast<T*>(object);
  }
  explicit operator bool() const { return _handle.IsAlive(); }

  /// The living object or null. Never store the result.
  T* Get() const { return _handle.IsAlive() ? static_cast<T*>(_handle.Peek()) : nullptr; }
  /// Whether `->` would succeed: the object is alive, or destroyed but not freed yet.
  bool IsReadable() const { return _handle.Peek() != nullptr; }
  Handle GetHandle() const { return _handle; }

  /// The same object as a `U`, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(_handle.Peek());
  }

  /// A destroyed object equals null; two references are equal when they were taken from the same object.
  bool operator==(std::nullptr_t) const { return !_handle.IsAlive(); }
  template <class U>
  bool operator==(Ref<U> other) const {
    return _handle == other.GetHandle();
  }
  bool operator==(const Tracked* object) const { return object ? _handle == object->GetHandle() : !*this; }

 private:
  Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
  size_t operator()(Ref<T> ref) const { return ref.GetHandle().index; }
};
