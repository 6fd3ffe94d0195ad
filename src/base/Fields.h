#pragma once

#include <any>
#include <initializer_list>
#include <span>
#include <tuple>

#include "base/ValueType.h"

/// One field of one object.
struct Field {
  void* value = nullptr;
  const ValueType* type = nullptr;
  std::string_view name;
  /// Listed with `OPTIONAL_FIELDS`: a template may leave this reference unbound.
  bool optional = false;

  explicit operator bool() const { return value != nullptr; }
};

/// The arguments of a call by name. Text and numbers are converted to what the method takes, missing arguments are
/// defaults, and surplus ones are ignored.
using Arguments = std::span<const std::any>;

/// One method of one object.
struct Method {
  void* object = nullptr;
  void (*call)(void* object, Arguments arguments) = nullptr;

  explicit operator bool() const { return call != nullptr; }
  /// Throws `std::invalid_argument` when an argument cannot be converted.
  void operator()(Arguments arguments = {}) const { call(object, arguments); }
};

/// Visits the field list of a class. That one list drives template loading, cloning, JSON and deep copies.
///
///     void UIPopup_Toast::Describe(Fields& f) {
///       Base::Describe(f);
///       FIELDS(f, _text, _seconds);
///       OPTIONAL_FIELDS(f, _icon);
///       METHODS(f, OnClickClose);
///     }
class Fields {
 public:
  virtual void Visit(const Field& field) {}
  virtual void VisitMethod(std::string_view name, const Method& method) {}
  /// Gives the fields their names, which stand in one comma-separated text, and visits each.
  virtual void VisitAll(std::string_view names, std::initializer_list<Field> fields, bool optional);

  /// Lists a field under a name other than its own.
  template <class T>
  void Add(std::string_view name, T& value, bool optional = false) {
    VisitAll(name, {Field{&value, &kValueType<T>}}, optional);
  }

  template <class... T>
  void AddAll(std::string_view names, bool optional, T&... values) {
    VisitAll(names, {Field{&values, &kValueType<T>}...}, optional);
  }

  template <auto kMethod, class Class>
  void AddMethod(std::string_view name, Class* object) {
    VisitMethod(name,
                {object, [](void* self, Arguments arguments) { Call(static_cast<Class*>(self), kMethod, arguments); }});
  }

 protected:
  ~Fields() = default;

 private:
  static void Convert(const std::any& argument, void* value, const ValueType* type);

  template <class T>
  static T Take(Arguments arguments, size_t index) {
    if (index >= arguments.size() || !arguments[index].has_value()) return T{};
    if (const T* exact = std::any_cast<T>(&arguments[index])) return *exact;
    T value{};
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>) {
      Convert(arguments[index], &value, &kValueType<T>);
    } else {
      Convert(arguments[index], &value, nullptr);
    }
    return value;
  }

  template <class Class, class Declaring, class Result, class... Parameters>
  static void Call(Class* object, Result (Declaring::*method)(Parameters...), Arguments arguments) {
    [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      (object->*method)(Take<std::remove_cvref_t<Parameters>>(arguments, kIndex)...);
    }(std::index_sequence_for<Parameters...>{});
  }
};

#define FIELDS(f, ...) (f).AddAll(#__VA_ARGS__, false, __VA_ARGS__)
#define OPTIONAL_FIELDS(f, ...) (f).AddAll(#__VA_ARGS__, true, __VA_ARGS__)

/// Lists up to 16 methods that templates, animation events or remote calls name. They may not be overloaded.
#define METHODS(f, ...) METHODS_SCAN(METHODS_SCAN(METHODS_SCAN(METHODS_SCAN(METHODS_EACH(f, __VA_ARGS__)))))
#define METHODS_SCAN(...) METHODS_SAME(METHODS_SAME(METHODS_SAME(__VA_ARGS__)))
#define METHODS_SAME(...) __VA_ARGS__
#define METHODS_NEXT() METHODS_EACH
#define METHODS_CALL ()
#define METHODS_EACH(f, name, ...)                                         \
  (f).AddMethod<&std::remove_pointer_t<decltype(this)>::name>(#name, this) \
      __VA_OPT__(, METHODS_NEXT METHODS_CALL(f, __VA_ARGS__))

/// Calls `visit` with each field of a record.
void ForEachField(void* record, const ValueType& type, const std::function<void(const Field&)>& visit);
/// The field or method of that name, or an empty one.
Field FindField(void* record, const ValueType& type, std::string_view name);
Method FindMethod(void* record, const ValueType& type, std::string_view name);

template <class Record>
void ForEachField(Record& record, const std::function<void(const Field&)>& visit) {
  ForEachField(&record, kValueType<Record>, visit);
}
template <class Record>
Field FindField(Record& record, std::string_view name) {
  return FindField(&record, kValueType<Record>, name);
}
template <class Record>
Method FindMethod(Record& record, std::string_view name) {
  return FindMethod(&record, kValueType<Record>, name);
}

/// Replaces every record that `value` points to, at any depth, with a copy of its own.
void Unshare(void* value, const ValueType& type);

/// Whether two values of one type hold the same in every listed field, at any depth, as their JSON would: absent
/// differs from empty, and text stands for a parsed value.
bool SameValue(const void* a, const void* b, const ValueType& type);

template <class T>
bool SameValue(const T& a, const T& b) {
  return SameValue(&a, &b, kValueType<T>);
}

/// A copy that shares no listed record with its source.
template <class T>
T DeepCopy(const T& source) {
  T copy = source;
  Unshare(&copy, kValueType<T>);
  return copy;
}
