/*
 * Converts between text and typed values through the function pointers of a ValueType. Parse
 * switches on the kind and hands lists to ParseList, which cuts the text into items, sizes the
 * list and calls Parse again on the element type; an optional recurses the same way. ToText covers
 * fewer kinds and gives an empty string for the rest.
 */
#include "base/ValueType.h"

#include <fmt/core.h>

#include <charconv>

using Kind = ValueType::Kind;

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

// The whole text must be used up: "12px" stops at the p and fails. from_chars takes no leading
// space or plus sign.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

// Single-word elements also split at commas and white space. Others split only at ";", so "1 2 3;
// 4 5 6" can hold two vectors. A final separator adds no item, but "a;;b" has an empty one in the
// middle.
std::vector<std::string_view> ListItems(std::string_view text, Kind kind) {
  const bool isWord = kind == Kind::Bool || kind == Kind::Integer || kind == Kind::Real || kind == Kind::Enum;
  const std::string_view separators = isWord ? ";, \t\r\n" : ";";
  std::vector<std::string_view> items;
  while (text.find_first_not_of(kSpaces) != text.npos) {
    text.remove_prefix(text.find_first_not_of(kSpaces));
    const std::string_view item = text.substr(0, text.find_first_of(separators));
    items.push_back(item.substr(0, item.find_last_not_of(kSpaces) + 1));
    text.remove_prefix(std::min(text.size(), item.size() + 1));
  }
  return items;
}

bool ParseList(const ValueType& type, std::string_view text, void* list) {
  const std::vector<std::string_view> items = ListItems(text, type.element->kind);
  if (type.resize) type.resize(list, items.size());
  // Without `resize` the length is fixed, so the number of items must match it.
  if (type.count(list) != items.size()) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!type.element->Parse(items[i], type.at(list, i))) return false;
  }
  return true;
}

}  // namespace

bool ValueType::Parse(std::string_view text, void* value) const {
  switch (kind) {
    case Kind::Bool:
      if (text != "true" && text != "false" && text != "1" && text != "0") return false;
      *static_cast<bool*>(value) = text == "true" || text == "1";
      return true;
    case Kind::Enum:
      // Text that names no member falls through and is read as a number.
      if (const std::optional<int> member = enumInfo().Find(text, true)) return setInteger(value, *member);
      [[fallthrough]];
    case Kind::Integer: {
      int64_t number = 0;
      return ParseNumber(text, number) && setInteger(value, number);
    }
    case Kind::Real: {
      double number = 0;
      if (!ParseNumber(text, number)) return false;
      setReal(value, number);
      return true;
    }
    case Kind::String: *static_cast<std::string*>(value) = text; return true;
    case Kind::Parsed: return parse(text, value);
    case Kind::List: return ParseList(*this, text, value);
    // `create` runs before the text is read, so the optional holds a value even when parsing
    // fails.
    case Kind::Optional: return element->Parse(text, create(value));
    default: return false;
  }
}

std::string ValueType::ToText(const void* value) const {
  switch (kind) {
    case Kind::Bool: return *static_cast<const bool*>(value) ? "true" : "false";
    case Kind::Enum:
      if (const std::string_view name = enumInfo().NameOf(static_cast<int>(getInteger(value))); !name.empty()) {
        return std::string(name);
      }
      [[fallthrough]];
    case Kind::Integer: return std::to_string(getInteger(value));
    case Kind::Real:
      // Formatting as a float keeps the shortest digits: 0.1f gives "0.1", not the longer
      // expansion of its double.
      return size == sizeof(float) ? fmt::format("{}", static_cast<float>(getReal(value)))
                                   : fmt::format("{}", getReal(value));
    case Kind::String: return *static_cast<const std::string*>(value);
    case Kind::Parsed: return toText ? toText(value) : std::string();
    default: return {};
  }
}
