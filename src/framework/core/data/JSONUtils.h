#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Ptr.h"
#include "base/Text.h"
#include "base/Vector.h"
#include "framework/core/util/NEnum.h"

namespace Qv {

enum class JSONSerializationMode { Normal };

/// An object that turns itself into JSON and back.
class IJSONSerialization {
 public:
  virtual ~IJSONSerialization() = default;
  virtual bool ParseJSON(const Json& node, JSONSerializationMode mode = JSONSerializationMode::Normal) = 0;
  virtual Json ToJSON(JSONSerializationMode mode = JSONSerializationMode::Normal) const = 0;
};

/// Typed values in design data, level documents and local files. Every value is written as a JSON string: numbers as
/// their digits, flags as "True" or "False", members by name, vectors and colours as "1,2,3", dates as
/// "yyyy-MM-dd HH:mm:ss". Readers take the same text quoted or not; each answers whether the key was there and gives
/// the default when it was not.
namespace JSONUtils {
namespace Detail {

std::string TextOf(Vector2 value);
std::string TextOf(Vector3 value);
std::string TextOf(Quaternion value);
std::string TextOf(Color value);
template <class T>
std::string TextOf(const T& value) {
  return ToText(value, std::is_floating_point_v<T> ? "R" : "");
}

bool IsSame(Vector2 a, Vector2 b);
bool IsSame(Vector3 a, Vector3 b);
bool IsSame(Quaternion a, Quaternion b);
template <class T>
bool IsSame(const T& a, const T& b) {
  return a == b;
}

// `value` holds the default on entry.
bool Convert(std::string_view text, std::string& value);
bool Convert(std::string_view text, bool& value);
bool Convert(std::string_view text, Vector2& value);
bool Convert(std::string_view text, Vector3& value);
bool Convert(std::string_view text, Quaternion& value);
bool Convert(std::string_view text, Color& value);
bool Convert(std::string_view text, DateTime& value);
template <class Number>
  requires std::is_arithmetic_v<Number>
bool Convert(std::string_view text, Number& value) {
  value = Strings::Parse<Number>(text).value_or(0);
  return true;
}
template <class T>
  requires std::is_enum_v<T>
bool Convert(std::string_view text, T& value) {
  const auto member = NEnum::TryParse<T>(text, true);
  value = member.value_or(value);
  return member.has_value();
}

/// Appends what `read` makes of each element; a value that is not an array has none.
template <class T, class Read>
bool ReadList(const Json& node, std::string_view key, std::vector<T>& list, bool clear, Read read) {
  if (clear) list.clear();
  for (const Json& element : node[key].Items()) list.push_back(read(element));
  return node.Contains(key);
}

}  // namespace Detail

template <class T>
void AddValue(Json& node, std::string_view key, const T& value) {
  node.Set(key, Detail::TextOf(value));
}
template <class T>
void AddValue(Json& node, std::string_view key, const std::vector<T>& values) {
  Json& array = node.Set(key, Json::Array());
  for (const T& value : values) array.Add(Detail::TextOf(value));
}
inline void AddValue(Json& array, Json child) { array.Add(std::move(child)); }

/// Writes nothing for a value that equals its default; vectors and rotations need only be very close.
template <class T>
void AddValueDefaultNoAdd(Json& node, std::string_view key, const T& value,
                          const std::type_identity_t<T>& defaultValue) {
  if (!Detail::IsSame(value, defaultValue)) AddValue(node, key, value);
}

/// Sets an object, array or value; a null child is left out.
void AddNode(Json& node, std::string_view key, Json child);

void AddValueSerialize(Json& node, std::string_view key, const IJSONSerialization& object,
                       JSONSerializationMode mode = JSONSerializationMode::Normal);
template <class T>
void AddValueSerialize(Json& node, std::string_view key, const std::vector<Ptr<T>>& objects,
                       JSONSerializationMode mode = JSONSerializationMode::Normal) {
  Json& array = node.Set(key, Json::Array());
  for (const auto& object : objects) array.Add(object->ToJSON(mode));
}

/// A number that does not parse reads as 0, and a vector component keeps its default. A flag is false only for "false"
/// and the empty text, so "0" reads as true. A date that does not parse gives false and the smallest date.
template <class T>
bool GetValue(const Json& node, std::string_view key, T& value, std::type_identity_t<T> defaultValue = {}) {
  value = std::move(defaultValue);
  const Json* child = node.Find(key);
  return child && Detail::Convert(child->AsString(), value);
}
/// White by default. Fewer than four channels throw std::out_of_range.
inline bool GetValue(const Json& node, std::string_view key, Color& value) {
  return GetValue<Color>(node, key, value, Color{1, 1, 1, 1});
}

/// Letter case is ignored; a text that names no member gives false and the default.
template <class T>
bool GetValueEnum(const Json& node, std::string_view key, T& value, std::type_identity_t<T> defaultValue = {}) {
  return GetValue<T>(node, key, value, defaultValue);
}

/// `child` points into `node`, or is null when the key is missing.
bool GetNode(const Json& node, std::string_view key, const Json*& child);
/// The same, but a child of another kind is null too.
bool GetNode(const Json& node, std::string_view key, Json::Kind kind, const Json*& child);

/// Texts, numbers, flags or enumeration members; the default stands in for a name that is no member.
template <class T>
bool GetValueList(const Json& node, std::string_view key, std::vector<T>& list,
                  std::type_identity_t<T> defaultValue = {}, bool clear = true) {
  return Detail::ReadList(node, key, list, clear, [&](const Json& element) {
    T value = defaultValue;
    Detail::Convert(element.AsString(), value);
    return value;
  });
}

bool GetValueSerialize(const Json& node, int index, IJSONSerialization& object,
                       JSONSerializationMode mode = JSONSerializationMode::Normal);
bool GetValueSerialize(const Json& node, std::string_view key, IJSONSerialization& object,
                       JSONSerializationMode mode = JSONSerializationMode::Normal);
template <class T>
bool GetValueSerialize(const Json& node, std::string_view key, std::vector<Ptr<T>>& list, bool clear = true,
                       JSONSerializationMode mode = JSONSerializationMode::Normal) {
  return Detail::ReadList(node, key, list, clear, [&](const Json& element) {
    Ptr<T> object = New<T>();
    object->ParseJSON(element, mode);
    return object;
  });
}

/// The text with every bracket and every member on a line of its own. It does not look inside strings.
std::string PrettyPrint(std::string_view json);

}  // namespace JSONUtils
}  // namespace Qv
