#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The members of an enumeration, in the order they were declared.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    int value;
  };

  /// `members` is the text of the declaration. A value is a whole number, `1 << n` or an earlier member.
  EnumInfo(std::string_view name, std::string_view members);

  std::string_view Name() const { return _name; }
  std::span<const Member> Members() const { return _members; }
  /// The first member with that value, or empty.
  std::string_view NameOf(int value) const;
  std::optional<int> Find(std::string_view name, bool ignoreCase) const;

 private:
  std::string_view _name;
  std::vector<Member> _members;
};

/// Declares a scoped enumeration with its names, in a namespace or a class: `ENUM(Side, Left, Right = 4);`
#define ENUM(Name, ...)                  \
  enum class Name : int { __VA_ARGS__ }; \
  ENUM_NAMES(Name, __VA_ARGS__)

/// The same for an enumeration whose members belong to the enclosing class and convert to int:
/// `struct eItemType { PLAIN_ENUM(e, Equip, Rune, Max); };` gives `eItemType::e` and `eItemType::Equip`.
#define PLAIN_ENUM(Name, ...)      \
  enum Name : int { __VA_ARGS__ }; \
  ENUM_NAMES(Name, __VA_ARGS__)

#define ENUM_NAMES(Name, ...)                             \
  struct Name##Declaration {                              \
    static constexpr const char* kName = #Name;           \
    static constexpr const char* kMembers = #__VA_ARGS__; \
  };                                                      \
  static_assert(sizeof(EnumDetail::Binding<Name, Name##Declaration>) != 0)

// A specialisation cannot be written inside a class, but a friend can be defined from anywhere: instantiating
// `Binding` supplies the body of the function that `Tag` declares.
namespace EnumDetail {
template <class E>
struct Tag {
  friend const EnumInfo& InfoOf(Tag);
};
template <class E, class Declaration>
struct Binding {
  friend const EnumInfo& InfoOf(Tag<E>) {
    static const EnumInfo info(Declaration::kName, Declaration::kMembers);
    return info;
  }
};
}  // namespace EnumDetail

/// Names and parsing of the enumerations declared with `ENUM` or `PLAIN_ENUM`.
namespace Enums {

template <class E>
const EnumInfo& Info() {
  return InfoOf(EnumDetail::Tag<E>{});
}

/// The member's name, or empty for a value that is no member.
template <class E>
std::string_view Name(E value) {
  return Info<E>().NameOf(static_cast<int>(value));
}

/// The member's name, or the number of a value that is no member.
template <class E>
std::string ToString(E value) {
  const std::string_view name = Name(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

template <class E>
std::optional<E> Parse(std::string_view name, bool ignoreCase = false) {
  const std::optional<int> value = Info<E>().Find(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> Values() {
  std::vector<E> values;
  for (const EnumInfo::Member& member : Info<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace Enums
