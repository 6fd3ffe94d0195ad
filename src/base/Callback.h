#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/Ref.h"

/// A function to call later, optionally bound to an owner. Calling an empty callback, or one whose owner is gone, does
/// nothing. The call works on a copy, so the function may reassign or destroy the callback it was called through.
///
///     Request({this, &UIPopup_Shop::OnBought});
///     Request({this, [this, count](eServerResult result) { ... }});
///     Request([](eServerResult result) { ... });      // no owner, so it must not capture `this`
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, Callback> && std::invocable<Function&, Args...>)
  Callback(Function function) : _function(std::move(function)) {}

  template <class Function>
    requires std::invocable<Function&, Args...>
  Callback(const Tracked* owner, Function function) : _owner(owner->GetHandle()), _function(std::move(function)) {}

  template <class Class, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Class* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return _function && (_owner.IsEmpty() || _owner.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = _function;
    function(std::forward<Args>(args)...);
  }

  Handle Owner() const { return _owner; }

  /// Empties the callback, then calls what it held.
  void CallOnce(Args... args) { std::exchange(*this, nullptr)(std::forward<Args>(args)...); }

 private:
  Handle _owner;
  std::function<void(Args...)> _function;
};
