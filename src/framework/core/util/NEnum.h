#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"

/// Enumeration members from and to text.
namespace Qv::NEnum {

inline constexpr int InvalidValue = -1;
inline constexpr std::string_view InvalidKey = "";

/// A member's name or a decimal number, with white space around it allowed.
std::optional<int> TryParse(const EnumInfo& type, std::string_view text, bool ignoreCase);

template <class T>
std::optional<T> TryParse(std::string_view text, bool ignoreCase) {
  const auto value = TryParse(Enums::Info<T>(), text, ignoreCase);
  return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <class T>
T Parse(std::string_view text, bool ignoreCase, T defaultValue) {
  return TryParse<T>(text, ignoreCase).value_or(defaultValue);
}

/// The value of the member with that name in any letter case, or `InvalidValue`.
template <class T>
int GetValue(std::string_view key) {
  return Enums::Info<T>().Find(key, true).value_or(InvalidValue);
}

/// The name of the member with that value, or `InvalidKey`.
template <class T>
std::string GetKey(int value) {
  return std::string(Enums::Info<T>().NameOf(value));
}

template <class T>
bool ContainsKey(int value) {
  return GetKey<T>(value) != InvalidKey;
}

/// Every member, in the order of declaration.
template <class T>
std::vector<T> ToList() {
  std::vector<T> members;
  for (const auto& member : Enums::Info<T>().Members()) members.push_back(static_cast<T>(member.value));
  return members;
}

template <class T>
std::map<int, std::string> ToDictionary_IS() {
  std::map<int, std::string> names;
  for (const auto& member : Enums::Info<T>().Members()) names.emplace(member.value, member.name);
  return names;
}

}  // namespace Qv::NEnum
