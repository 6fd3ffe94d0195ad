#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/DateTime.h"
#include "base/Enum.h"

/// A value ready for formatting: text, number, flag ("True"), member of an `ENUM` (its name), date, time span, or
/// anything that has a `ToString()`.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) : _value(Convert(value)) {}

  std::string ToText(std::string_view format) const;

 private:
  struct EnumMember {
    std::string name;
    int64_t number;
  };
  using Value = std::variant<std::string, int64_t, uint64_t, float, double, EnumMember, DateTime, TimeSpan>;

  template <class T>
  static Value Convert(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      return std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::signed_integral<T>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::unsigned_integral<T>) {
      return static_cast<uint64_t>(value);
    } else if constexpr (std::floating_point<T> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
      return value;
    } else if constexpr (std::is_enum_v<T>) {
      return EnumMember{std::string(Enums::Name(value)), static_cast<int64_t>(value)};
    } else if constexpr (std::constructible_from<std::string, T>) {
      return std::string(value);
    } else if constexpr (requires { value.string(); }) {
      return value.string();
    } else {
      return value.ToString();
    }
  }

  Value _value;
};

/// Format for arguments that are gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

/// Replaces each "{index[,alignment][:format]}"; "{{" and "}}" stand for braces. The process locale plays no part.
///
/// Numbers take D2, F1, N0, P2, X4, E3, G, R and custom patterns such as "00", "#,###" or "+0.0;-0.0"; halves round
/// away from zero. Dates and time spans take the patterns of their ToString. Formats come from translations, so
/// nothing throws: an item that is malformed or names no argument stays as it is written.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

/// One value as `Format` would write it: `ToText(1234, "N0")` is "1,234".
inline std::string ToText(const FormatArg& value, std::string_view format = {}) { return value.ToText(format); }
