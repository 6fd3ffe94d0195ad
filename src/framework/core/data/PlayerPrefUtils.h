#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/util/NEnum.h"

/// Texts, flags, numbers and enumeration members in the preference store, each as encrypted text. Saving the store is
/// left to the caller.
namespace Qv::PlayerPrefUtils {
namespace Detail {

void Store(std::string_view key, std::string_view text);
void LogUnreadable(std::string_view key);

template <class T>
std::optional<T> Parse(std::string_view text) {
  if constexpr (std::is_enum_v<T>) {
    return NEnum::TryParse<T>(text, false);
  } else if constexpr (std::is_same_v<T, bool>) {
    return std::optional<bool>(Strings::ParseInt(text));
  } else {
    return Strings::Parse<T>(text);
  }
}

}  // namespace Detail

template <class T>
void SetPref(std::string_view key, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    Detail::Store(key, value ? "1" : "0");
  } else {
    Detail::Store(key, ToText(value, std::is_floating_point_v<T> ? "R" : ""));
  }
}

/// Empty when the key is missing, and, with an error, when its value does not decrypt.
void GetPref(std::string_view key, std::string& value);

/// An empty text gives the default. A text of another kind is an error and gives zero, not the default.
template <class T>
void GetPref(std::string_view key, T& value, std::type_identity_t<T> defaultValue) {
  std::string text;
  GetPref(key, text);
  const std::optional<T> parsed = text.empty() ? defaultValue : Detail::Parse<T>(text);
  if (!parsed) Detail::LogUnreadable(key);
  value = parsed.value_or(T{});
}

}  // namespace Qv::PlayerPrefUtils
