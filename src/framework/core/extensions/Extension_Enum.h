#pragma once

/// Enumerations used as sets of flags.
namespace Qv::Extension_Enum {

template <class T>
constexpr T Add(T type, T value) {
  return static_cast<T>(static_cast<int>(type) | static_cast<int>(value));
}

template <class T>
constexpr T Remove(T type, T value) {
  return static_cast<T>(static_cast<int>(type) & ~static_cast<int>(value));
}

/// Whether every flag of `value` is set.
template <class T>
constexpr bool Has(T type, T value) {
  return Add(type, value) == type;
}

template <class T>
constexpr bool Is(T type, T value) {
  return type == value;
}

}  // namespace Qv::Extension_Enum
