/*
 * Converts text to numbers, lists, vectors, colors and bytes. Lists are cut by ToArray and each
 * piece goes through ToNumber, so one unreadable piece throws and no partial list is returned.
 * Vectors and colors are built on the float list.
 */
#include "framework/core/data/Extension_String.h"

#include "base/Crypto.h"
#include "base/Format.h"
#include "framework/core/data/Extention_ByteArray.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv::Extension_String {
namespace {

template <class Number>
std::vector<Number> ToNumbers(std::string_view text, char separator) {
  std::vector<Number> numbers;
  for (const std::string& piece : ToArray(text, separator)) numbers.push_back(ToNumber<Number>(piece));
  return numbers;
}

}  // namespace

void Detail::ThrowNotANumber(std::string_view text) {
  throw DataError(Format("'{0}' is not a number of the expected kind.", text));
}

void Detail::LogNotAMember(const EnumInfo& type, std::string_view text) {
  QvDebug::PrintLog(eMessageType::Error, Format("'{0}' is not a member of {1}.", text, type.Name()));
}

std::vector<std::string> ToArray(std::string_view text, char separator) {
  // Without this the empty text could reach the number parser as a piece and throw, instead of
  // giving an empty list.
  if (text.empty()) return {};
  return Strings::Split(Strings::Trimmed(text), separator);
}

bool ToBoolean(std::string_view text) {
  // "TRUE" and "2" give true; "0" and "no" give false, since text that parses as neither kind
  // counts as 0.
  return Strings::ParseBool(text).value_or(Strings::ParseInt(text).value_or(0) != 0);
}

std::vector<uint8_t> ToIntByte(std::string_view text, char separator) { return ToNumbers<uint8_t>(text, separator); }
std::vector<int> ToIntArray(std::string_view text, char separator) { return ToNumbers<int>(text, separator); }
std::vector<float> ToFloatArray(std::string_view text, char separator) { return ToNumbers<float>(text, separator); }

Vector2 ToVector2(std::string_view text) {
  const auto numbers = ToFloatArray(text, ',');
  // Numbers beyond those needed are ignored, here and in the two readers below.
  return {numbers.at(0), numbers.at(1)};
}

Vector3 ToVector3(std::string_view text) {
  const auto numbers = ToFloatArray(text, ',');
  return {numbers.at(0), numbers.at(1), numbers.at(2)};
}

Color ToColorRGBA(std::string_view text) {
  const auto numbers = ToFloatArray(text, ',');
  // All four channels are required: "255,51,0,255" becomes 1, 0.2, 0, 1. Values are not clamped.
  return {numbers.at(0) / 255, numbers.at(1) / 255, numbers.at(2) / 255, numbers.at(3) / 255};
}

Bytes FromBase64(std::string_view text) {
  auto bytes = Crypto::FromBase64(text);
  if (!bytes) throw DataError("the text is not Base64");
  return std::move(*bytes);
}

std::string Compress(std::string_view text) { return Crypto::ToBase64(Extention_ByteArray::Compress(AsBytes(text))); }

std::string Decompress(std::string_view text) {
  // Undoes Compress in reverse order: Base64 first, then the length and the gzip member. No key is
  // involved.
  return std::string(AsText(Extention_ByteArray::Decompress(FromBase64(text))));
}

}  // namespace Qv::Extension_String
