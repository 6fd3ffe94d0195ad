#pragma once

#include "base/Fields.h"
#include "base/Json.h"

/// Field lists to and from JSON. Each field is a key of the same name, byte arrays are Base64, and whatever is absent
/// (a `Ptr`, an optional, a `NullableList`, an empty text or byte array listed with `OPTIONAL_FIELDS`) is null.
///
/// Reading fills records in place and replaces lists. Unknown keys are ignored and missing ones leave their fields as
/// they are. A value of the wrong type or range throws `DataError`, and may leave the target half filled.
///
/// A computed key is a local variable that `Describe` adds and, if it can be set, stores afterwards.
namespace JsonMapping {

enum class EnumStyle { CamelCaseName, Name, Number };

struct Dialect {
  /// How enumerations are written. All three forms are read, in any letter case.
  EnumStyle enums = EnumStyle::CamelCaseName;
  /// Whether a key that matches no field exactly may match one in another letter case.
  bool ignoreKeyCase = true;
  /// Whether null leaves a number, flag or enumeration as it is, rather than being an error.
  bool skipNullScalars = false;
};

/// Server packets and the saved settings.
inline constexpr Dialect kPackets{};
/// Login records, the gateway document and the patch list.
inline constexpr Dialect kDocuments{.enums = EnumStyle::Number, .ignoreKeyCase = false, .skipNullScalars = true};

Json Write(const void* value, const ValueType& type, const Dialect& dialect);
/// Appends the text of `Write (...).Dump ()`, without building the document first.
void WriteText(std::string& out, const void* value, const ValueType& type, const Dialect& dialect);
void Read(const Json& json, void* value, const ValueType& type, const Dialect& dialect);

template <class T>
Json ToJson(const T& value, const Dialect& dialect = kPackets) {
  return Write(&value, kValueType<T>, dialect);
}

template <class T>
void FromJson(const Json& json, T& value, const Dialect& dialect = kPackets) {
  Read(json, &value, kValueType<T>, dialect);
}

template <class T>
std::string ToText(const T& value, const Dialect& dialect = kPackets) {
  std::string text;
  WriteText(text, &value, kValueType<T>, dialect);
  return text;
}

template <class T>
void FromText(std::string_view text, T& value, const Dialect& dialect = kPackets) {
  FromJson(Json::Parse(text), value, dialect);
}

/// Lowers the leading capitals but for one that starts the next word: "DailyDungeon" gives "dailyDungeon", "DAILY"
/// gives "daily" and "ACTIVE_1" gives "activE_1".
std::string CamelCase(std::string_view name);

}  // namespace JsonMapping
