#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// Throws the `std::logic_error` of a null `Ptr` or an empty `Ref`.
[[noreturn]] void ThrowNullAccess(const char* what);

/// Shares a plain object: a record, a table row, a request, a script action. Reading through null throws.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(std::shared_ptr<T> shared) : _shared(std::move(shared)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ptr(const Ptr<U>& other) : _shared(other.Shared()) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_shared) ThrowNullAccess(__PRETTY_FUNCTION__);
    return *_shared;
  }
  explicit operator bool() const { return _shared != nullptr; }
  T* Get() const { return _shared.get(); }
  const std::shared_ptr<T>& Shared() const { return _shared; }

  /// The same object as a `U`, or null when it is none.
  template <class U>
  Ptr<U> As() const {
    return std::dynamic_pointer_cast<U>(_shared);
  }

  bool operator==(std::nullptr_t) const { return !_shared; }
  template <class U>
  bool operator==(const Ptr<U>& other) const {
    return Get() == other.Get();
  }

 private:
  std::shared_ptr<T> _shared;
};

template <class T, class... Args>
Ptr<T> New(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A back-pointer to a shared object.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  template <class U>
  WeakPtr(const Ptr<U>& strong) : _weak(strong.Shared()) {}

  Ptr<T> Lock() const { return _weak.lock(); }
  Ptr<T> operator->() const { return Lock(); }
  explicit operator bool() const { return !_weak.expired(); }

 private:
  std::weak_ptr<T> _weak;
};

/// The `Ptr` that owns an object derived from `std::enable_shared_from_this`.
template <class T>
Ptr<T> PtrTo(T* object) {
  return std::static_pointer_cast<T>(object->shared_from_this());
}
