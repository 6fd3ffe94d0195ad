#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase& other);
  EventBase(EventBase&& other) noexcept : _handlers(std::exchange(other._handlers, nullptr)) {}
  EventBase& operator=(const EventBase& other);
  EventBase& operator=(EventBase&& other) noexcept;
  ~EventBase() { Release(std::exchange(_handlers, nullptr)); }

  /// Removes every handler of an owner, lambdas included.
  void RemoveAll(const Tracked* owner);
  void Clear() { Release(std::exchange(_handlers, nullptr)); }
  /// Whether any handler would run.
  explicit operator bool() const;

  /// Makes sure that lists of handlers wait for at least `count` events to be heard, so that the objects that a battle
  /// brings in its middle subscribe without allocating. A list comes back to wait when its event is gone.
  static void KeepLists(int count);
  /// How many lists wait for reuse.
  static int KeptLists();

  /// The handlers of one event, as a raise sees them.
  struct List;

 protected:
  using Key = std::array<std::byte, 2 * sizeof(void*)>;

  /// A function of the arguments' pack, held in place when it is as small as an object and a method, as most are.
  class Call {
   public:
    template <class Function>
    explicit Call(Function function) {
      if constexpr (kFitsInPlace<Function>) {
        new (_storage) Function(std::move(function));
      } else {
        *reinterpret_cast<Function**>(_storage) = new Function(std::move(function));
      }
      _kind = &kKindOf<Function>;
    }
    Call(const Call& other) : _kind(other._kind) { _kind->copy(other._storage, _storage); }
    Call(Call&& other) noexcept : _kind(other._kind) {
      if (_kind->inPlace) {
        _kind->copy(other._storage, _storage);
      } else {
        std::memcpy(_storage, other._storage, sizeof(void*));
        other._kind = &kNone;
      }
    }
    Call& operator=(const Call& other) {
      if (this != &other) {
        std::exchange(_kind, &kNone)->destroy(_storage);
        other._kind->copy(other._storage, _storage);
        _kind = other._kind;
      }
      return *this;
    }
    Call& operator=(Call&& other) noexcept {
      if (this != &other) {
        std::exchange(_kind, &kNone)->destroy(_storage);
        new (this) Call(std::move(other));
      }
      return *this;
    }
    ~Call() { _kind->destroy(_storage); }

    void operator()(void* arguments) const { _kind->call(const_cast<std::byte*>(_storage), arguments); }

   private:
    static constexpr size_t kInPlace = 3 * sizeof(void*);
    template <class Function>
    static constexpr bool kFitsInPlace = sizeof(Function) <= kInPlace && alignof(Function) <= alignof(void*) &&
                                         std::is_nothrow_copy_constructible_v<Function>;

    struct Kind {
      void (*call)(std::byte* storage, void* arguments);
      void (*copy)(const std::byte* from, std::byte* to);
      void (*destroy)(std::byte* storage);
      bool inPlace;
    };
    // What a call that was moved from is left with.
    static constexpr Kind kNone{[](std::byte*, void*) {}, [](const std::byte*, std::byte*) {}, [](std::byte*) {}, true};
    template <class Function>
    static Function& Of(std::byte* storage) {
      if constexpr (kFitsInPlace<Function>) {
        return *std::launder(reinterpret_cast<Function*>(storage));
      } else {
        return **reinterpret_cast<Function**>(storage);
      }
    }
    template <class Function>
    static constexpr Kind kKindOf{[](std::byte* storage, void* arguments) { Of<Function>(storage)(arguments); },
                                  [](const std::byte* from, std::byte* to) {
                                    const Function& function = Of<Function>(const_cast<std::byte*>(from));
                                    if constexpr (kFitsInPlace<Function>) {
                                      new (to) Function(function);
                                    } else {
                                      *reinterpret_cast<Function**>(to) = new Function(function);
                                    }
                                  },
                                  [](std::byte* storage) {
                                    if constexpr (kFitsInPlace<Function>) {
                                      Of<Function>(storage).~Function();
                                    } else {
                                      delete &Of<Function>(storage);
                                    }
                                  },
                                  kFitsInPlace<Function>};

    alignas(void*) std::byte _storage[kInPlace];
    const Kind* _kind;
  };

  struct Handler {
    Handle owner;
    Key key{};
    Call call;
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
  static List* Take();
  static void Release(List* list);
  std::vector<Handler>& HandlersForWriting();

  // Shared with the raises in progress and copied on write, so a raise sees a snapshot and allocates nothing.
  List* _handlers = nullptr;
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
    AddHandler({owner, key, Call([function = std::move(function)](void* arguments) mutable {
                  std::apply(function, *static_cast<Pack*>(arguments));
                })});
  }
};
