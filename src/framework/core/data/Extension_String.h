#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Color.h"
#include "base/Text.h"
#include "base/Vector.h"
#include "framework/core/util/NEnum.h"

/// Texts read as values. A text that is not the number asked for throws DataError.
namespace Qv::Extension_String {
namespace Detail {

[[noreturn]] void ThrowNotANumber(std::string_view text);
void LogNotAMember(const EnumInfo& type, std::string_view text);

}  // namespace Detail

/// The trimmed text cut at the separator, empty pieces kept; no pieces for the empty text.
std::vector<std::string> ToArray(std::string_view text, char separator);
/// "true" in any letter case or a whole number other than 0; never fails.
bool ToBoolean(std::string_view text);

template <class Number>
Number ToNumber(std::string_view text) {
  const auto value = Strings::Parse<Number>(text);
  if (!value) Detail::ThrowNotANumber(text);
  return *value;
}
inline int ToInt(std::string_view text) { return ToNumber<int>(text); }
inline uint8_t ToByte(std::string_view text) { return ToNumber<uint8_t>(text); }
inline float ToFloat(std::string_view text) { return ToNumber<float>(text); }

std::vector<uint8_t> ToIntByte(std::string_view text, char separator);
std::vector<int> ToIntArray(std::string_view text, char separator);
std::vector<float> ToFloatArray(std::string_view text, char separator);

// The numbers are parted by commas; too few throw std::out_of_range.
Vector2 ToVector2(std::string_view text);
Vector3 ToVector3(std::string_view text);
/// Channels from 0 to 255.
Color ToColorRGBA(std::string_view text);

/// The member with exactly this name, or with this number; the default otherwise. The empty text is no error.
template <class T>
T ToEnum(std::string_view text, T defaultValue = {}, bool showError = true) {
  const auto member = NEnum::TryParse<T>(text, false);
  if (!member && showError && !text.empty()) Detail::LogNotAMember(Enums::Info<T>(), text);
  return member.value_or(defaultValue);
}

Bytes FromBase64(std::string_view text);
/// Base64 of the container's inner layer.
std::string Compress(std::string_view text);
std::string Decompress(std::string_view text);

}  // namespace Qv::Extension_String
