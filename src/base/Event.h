#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  /// Removes every handler of an owner, lambdas included.
  void RemoveAll(const Tracked* owner);
  void Clear() { _handlers.reset(); }
  /// Whether any handler would run.
  explicit operator bool() const;

 protected:
  using Key = std::array<std::byte, 2 * sizeof(void*)>;
  struct Handler {
    Handle owner;
    Key key{};
    std::function<void(void* arguments)> call;
  };

  template <class Function>
  static Key KeyOf(Function function) {
    static_assert(sizeof function <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &function, sizeof function);
    return key;
  }

  void AddHandler(Handler handler);
  void RemoveHandler(Handle owner, const Key& key);
  bool HasHandler(Handle owner, const Key& key) const;
  void Raise(void* arguments) const;

 private:
  std::vector<Handler>& HandlersForWriting();

  // Shared with the raises in progress and copied on write, so a raise sees a snapshot and allocates nothing.
  std::shared_ptr<std::vector<Handler>> _handlers;
};

/// A multicast callback. Handlers run in the order they were added, over a snapshot, and vanish with their owner.
/// One that throws is logged and the rest still run. A handler added twice runs twice.
///
///     onMoneyChanged.Add(this, &TopBar::Refresh);
///     onMoneyChanged.Remove(this, &TopBar::Refresh);
///     onMoneyChanged(amount);
template <class... Args>
class Event : public EventBase {
 public:
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Attach(owner->GetHandle(), KeyOf(method), [owner, method](Args&... args) { (owner->*method)(args...); });
  }
  template <std::invocable<Args&...> Function>
  void Add(const Tracked* owner, Function function) {
    Attach(owner->GetHandle(), Key{}, std::move(function));
  }
  void Add(void (*function)(Args...)) { Attach(Handle{}, KeyOf(function), function); }
  void Add(const Callback<Args...>& callback) {
    if (callback) Attach(callback.Owner(), Key{}, callback);
  }

  /// Adds the handler unless it is there already.
  template <class Owner, class Method>
  void AddUnique(Owner* owner, Method method) {
    if (!HasHandler(owner->GetHandle(), KeyOf(method))) Add(owner, method);
  }

  /// Removes the last handler that matches, if any.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Tracked* owner, Method method) {
    RemoveHandler(owner->GetHandle(), KeyOf(method));
  }
  void Remove(void (*function)(Args...)) { RemoveHandler(Handle{}, KeyOf(function)); }

  void operator()(Args... args) const {
    Pack arguments{args...};
    Raise(&arguments);
  }

 private:
  using Pack = std::tuple<Args&...>;

  template <class Function>
  void Attach(Handle owner, Key key, Function function) {
    AddHandler({owner, key, [function = std::move(function)](void* arguments) mutable {
                  std::apply(function, *static_cast<Pack*>(arguments));
                }});
  }
};
