#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Ptr.h"
#include "base/Ref.h"

class Fields;

/// What a loader, writer or copier needs to know of a C++ type to work on a `void*` to it. There is one for each type,
/// `kValueType<T>`; only the operations of its kind are set.
struct ValueType {
  enum class Kind {
    Bool,
    Integer,    ///< Any width: `getInteger`, `setInteger`.
    Real,       ///< float or double, told apart by `size`: `getReal`, `setReal`.
    String,     ///< std::string.
    Bytes,      ///< std::vector<uint8_t>.
    Enum,       ///< `enumInfo`, `getInteger`, `setInteger`.
    Parsed,     ///< Has `bool ParseValue(std::string_view, T&)`, or is a `Ptr` to an asset with `static Load(address)`.
    Record,     ///< Has `void Describe(Fields&)`: `describe`.
    List,       ///< std::vector or std::array: `element`, `count`, `resize`, `at`. A `NullableList` is an optional too.
    Map,        ///< `key`, `element`, `count`, `clear`, `insert`, `forEach`.
    Optional,   ///< std::optional: `element`, `get`, `create`, `clear`.
    Pointer,    ///< `Ptr` to a record: `element`, `get`, `create`, `clear`.
    Reference,  ///< A `Ref`, which is stored as a `Handle`: `accepts`.
  };

  Kind kind{};
  size_t size = 0;
  void (*assign)(void* to, const void* from) = nullptr;

  int64_t (*getInteger)(const void*) = nullptr;
  /// False, and no change, when the number does not fit.
  bool (*setInteger)(void*, int64_t) = nullptr;
  double (*getReal)(const void*) = nullptr;
  void (*setReal)(void*, double) = nullptr;
  const EnumInfo& (*enumInfo)() = nullptr;
  bool (*parse)(std::string_view, void*) = nullptr;
  /// Set for a parsed type that also has `std::string ValueToText(const T&)`.
  std::string (*toText)(const void*) = nullptr;
  void (*describe)(void*, Fields&) = nullptr;

  const ValueType* element = nullptr;
  const ValueType* key = nullptr;
  size_t (*count)(const void*) = nullptr;
  /// Null for a std::array, whose length is fixed.
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;
  /// The value under a key given as text, made if absent; null when the text is no key.
  void* (*insert)(void*, std::string_view key) = nullptr;
  void (*forEach)(void*, const std::function<void(const void* key, void* value)>&) = nullptr;
  /// The content, or null.
  void* (*get)(void*) = nullptr;
  /// Replaces the content with a default one and returns it.
  void* (*create)(void*) = nullptr;
  void (*clear)(void*) = nullptr;
  /// Set for a pointer: points it at a shallow copy of its record.
  void (*unshare)(void*) = nullptr;
  /// Set for a pointer to a record that has a `Copy` of its own: points it at that copy.
  void (*copyRecord)(void*) = nullptr;
  bool (*accepts)(const Tracked&) = nullptr;

  /// Reads a value from text. Lists are separated by ";", or by spaces when they hold numbers or enumerations. False
  /// when the text is malformed or the kind has no text form.
  bool Parse(std::string_view text, void* value) const;
  /// The text of a bool, number, string or enumeration, and of a parsed type that has one.
  std::string ToText(const void* value) const;
};

/// A `std::vector<bool>` has no element addresses, so a described list of flags is a `std::vector<Flag>`.
struct Flag {
  bool value = false;

  Flag() = default;
  Flag(bool flag) : value(flag) {}
  operator bool() const { return value; }
};

namespace ValueTypeDetail {
template <class T>
constexpr ValueType Make();

template <class T>
struct Holder {
  static const ValueType type;
};
template <class T>
constinit const ValueType Holder<T>::type = Make<T>();
}  // namespace ValueTypeDetail

template <class T>
inline constexpr const ValueType& kValueType = ValueTypeDetail::Holder<T>::type;

namespace ValueTypeDetail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

template <class T>
constexpr void AddInteger(ValueType& type) {
  type.getInteger = [](const void* v) { return static_cast<int64_t>(As<T>(v)); };
  type.setInteger = [](void* v, int64_t number) {
    if (static_cast<int64_t>(static_cast<T>(number)) != number) return false;
    As<T>(v) = static_cast<T>(number);
    return true;
  };
}

template <class T>
constexpr void AddList(ValueType& type) {
  static_assert(!std::same_as<T, std::vector<bool>>, "use std::vector<Flag>");
  type.kind = ValueType::Kind::List;
  type.element = &Holder<typename T::value_type>::type;
  type.count = [](const void* v) { return As<T>(v).size(); };
  type.at = [](void* v, size_t index) -> void* { return &As<T>(v).at(index); };
  if constexpr (requires(T list) { list.resize(0); }) type.resize = [](void* v, size_t n) { As<T>(v).resize(n); };
  if constexpr (requires(T list) { list.IsNull(); }) {
    type.get = [](void* v) { return As<T>(v).IsNull() ? nullptr : v; };
    type.create = [](void* v) -> void* { return &(As<T>(v) = T::Empty()); };
    type.clear = [](void* v) { As<T>(v) = nullptr; };
  }
}

template <class T>
constexpr void AddMap(ValueType& type) {
  using Key = typename T::key_type;
  using Value = typename T::mapped_type;
  type.kind = ValueType::Kind::Map;
  type.key = &Holder<Key>::type;
  type.element = &Holder<Value>::type;
  type.count = [](const void* v) { return As<T>(v).size(); };
  type.clear = [](void* v) { As<T>(v).clear(); };
  type.insert = [](void* v, std::string_view text) -> void* {
    Key key{};
    return Holder<Key>::type.Parse(text, &key) ? &As<T>(v)[key] : nullptr;
  };
  type.forEach = [](void* v, const std::function<void(const void*, void*)>& visit) {
    for (const auto& [key, value] : As<T>(v)) visit(&key, const_cast<Value*>(&value));
  };
}

template <class T>
constexpr void AddPointer(ValueType& type, Ptr<T>*) {
  static_assert(sizeof(T) != 0, "include the header of the class that this field points to");
  if constexpr (requires {
                  { T::Load(std::string_view{}) } -> std::convertible_to<Ptr<T>>;
                }) {
    type.kind = ValueType::Kind::Parsed;
    type.parse = [](std::string_view address, void* v) {
      As<Ptr<T>>(v) = address.empty() ? Ptr<T>() : Ptr<T>(T::Load(address));
      return address.empty() || As<Ptr<T>>(v);
    };
  } else {
    type.kind = ValueType::Kind::Pointer;
    type.element = &Holder<T>::type;
    type.get = [](void* v) -> void* { return As<Ptr<T>>(v).Get(); };
    type.clear = [](void* v) { As<Ptr<T>>(v) = nullptr; };
    type.create = [](void* v) -> void* { return (As<Ptr<T>>(v) = New<T>()).Get(); };
    if constexpr (std::copy_constructible<T>) type.unshare = [](void* v) { As<Ptr<T>>(v) = New<T>(*As<Ptr<T>>(v)); };
    if constexpr (requires(Ptr<T> record) { record = record->Copy(); }) {
      type.copyRecord = [](void* v) { As<Ptr<T>>(v) = As<Ptr<T>>(v)->Copy(); };
    }
  }
}

template <class T>
constexpr void AddReference(ValueType& type, Ref<T>*) {
  static_assert(sizeof(T) != 0, "include the header of the class that this field refers to");
  type.kind = ValueType::Kind::Reference;
  type.accepts = [](const Tracked& object) { return dynamic_cast<const T*>(&object) != nullptr; };
}

template <class T>
constexpr ValueType Make() {
  using Kind = ValueType::Kind;
  ValueType type{.size = sizeof(T)};
  if constexpr (std::is_copy_assignable_v<T>) type.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };

  if constexpr (std::same_as<T, bool> || std::same_as<T, Flag>) {
    type.kind = Kind::Bool;
  } else if constexpr (std::integral<T>) {
    type.kind = Kind::Integer;
    AddInteger<T>(type);
  } else if constexpr (std::floating_point<T>) {
    type.kind = Kind::Real;
    type.getReal = [](const void* v) -> double { return As<T>(v); };
    type.setReal = [](void* v, double number) { As<T>(v) = static_cast<T>(number); };
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Kind::Enum;
    type.enumInfo = &Enums::Info<T>;
    AddInteger<T>(type);
  } else if constexpr (std::same_as<T, std::string>) {
    type.kind = Kind::String;
  } else if constexpr (std::same_as<T, std::vector<uint8_t>>) {
    type.kind = Kind::Bytes;
  } else if constexpr (requires(T& value) { ParseValue(std::string_view{}, value); }) {
    type.kind = Kind::Parsed;
    type.parse = [](std::string_view text, void* v) -> bool { return ParseValue(text, As<T>(v)); };
    if constexpr (requires(const T& value) { ValueToText(value); }) {
      type.toText = [](const void* v) -> std::string { return ValueToText(As<T>(v)); };
    }
  } else if constexpr (kIs<T, Ref>) {
    AddReference(type, static_cast<T*>(nullptr));
  } else if constexpr (kIs<T, Ptr>) {
    AddPointer(type, static_cast<T*>(nullptr));
  } else if constexpr (kIs<T, std::optional>) {
    type.kind = Kind::Optional;
    type.element = &Holder<typename T::value_type>::type;
    type.get = [](void* v) -> void* { return As<T>(v) ? &*As<T>(v) : nullptr; };
    type.create = [](void* v) -> void* { return &As<T>(v).emplace(); };
    type.clear = [](void* v) { As<T>(v).reset(); };
  } else if constexpr (requires { typename T::mapped_type; }) {
    AddMap<T>(type);
  } else if constexpr (requires { typename T::value_type; }) {
    AddList<T>(type);
  } else {
    type.kind = Kind::Record;
    type.describe = [](void* v, Fields& fields) { As<T>(v).Describe(fields); };
  }
  return type;
}

}  // namespace ValueTypeDetail
