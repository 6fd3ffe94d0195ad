#pragma once

#include <string>

#include "base/Enum.h"

/// Gives a class its nested enumeration `e`, whose real members are those before `Max`.
///
/// Member names are data: sheets, level documents, saved settings and server records spell them as they stand here.
#define GAME_ENUM(...)                                                         \
  PLAIN_ENUM(e, __VA_ARGS__);                                                  \
  static constexpr bool IsValid(e eType) { return eType >= 0 && eType < Max; } \
  static_assert(Max > 0)

/// What generic code can ask of any enumeration class.
struct IGameEnum {
  template <class T>
  static constexpr int GetEnumMax() {
    return T::Max;
  }

  /// The member's name, or the number of a value that is no member.
  template <class T>
  static std::string GetEnumName(int nIndex) {
    return Enums::ToString(static_cast<typename T::e>(nIndex));
  }
};
