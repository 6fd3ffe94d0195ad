#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

/// The small look-ups that the rules of the enumeration classes are written with.
namespace EnumLookup {

template <class E>
bool IsOneOf(E value, std::initializer_list<std::type_identity_t<E>> members) {
  return std::ranges::find(members, value) != members.end();
}

template <class E, class Result>
Result Map(E value, Result fallback, std::initializer_list<std::type_identity_t<std::pair<E, Result>>> pairs) {
  for (const auto& [member, result] : pairs) {
    if (member == value) return result;
  }
  return fallback;
}

/// The text that stands at the member's position.
inline std::string TextAt(int value, std::initializer_list<const char*> texts, std::string fallback = {}) {
  return value >= 0 && value < std::ssize(texts) ? texts.begin()[value] : fallback;
}

}  // namespace EnumLookup
