#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

/// Why a text is not JSON, and where.
class JsonError : public DataError {
 public:
  JsonError(int line, const std::string& cause) : DataError(cause), line(line) {}
  int line;
};

/// A JSON document or any part of one, with value semantics. Objects keep their members in order.
///
/// Reading never fails: a missing member or element reads as null, and every scalar converts through its text,
/// so 5 and "5" read alike.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
  struct Member;
  static constexpr int MaxDepth = 128;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(std::string text);
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}
  template <std::same_as<bool> Flag>
  Json(Flag flag) : Json(Kind::Bool, flag ? "true" : "false") {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  Json(Integer number) : Json(Kind::Number, std::to_string(number)) {}
  /// Written with the fewest digits that read back exactly; null when not finite.
  Json(float number);
  Json(double number);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array();
  static Json Array(std::vector<Json> items);
  static Json Object();
  static Json Object(std::vector<Member> members);

  /// Throws JsonError, also for nesting deeper than MaxDepth. Comments are allowed.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact, or laid out over lines when an indent is given.
  std::string Dump(int indent = 0) const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }
  /// The line on which a parsed value starts, for messages; 0 for a value made in code.
  int Line() const { return _line; }

  /// A scalar's text; empty for null, arrays and objects.
  const std::string& AsString() const { return _text; }
  // The fallback answers for a text that is not a number of that type.
  int AsInt(int fallback = 0) const;
  int64_t AsLong(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  /// "true" or "false" in any letter case, else the fallback.
  bool AsBool(bool fallback = false) const;

  /// The number of elements or members.
  int Count() const;
  const std::vector<Json>& Items() const { return _items; }
  const std::vector<Member>& Members() const { return _members; }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  const Json& operator[](std::string_view key) const;
  /// The element, or the value of the member, at that position.
  const Json& operator[](int index) const;

  // Both answer the stored value, which stays in place until this node next changes. Null turns into the container.
  /// Adds or replaces a member. On an array it appends.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);
  bool Remove(std::string_view key);
  /// Makes room for that many members in all, so that adding them moves nothing.
  void ReserveMembers(size_t count);

  /// Same content; the order of members and the source lines do not count.
  bool operator==(const Json& other) const;

 private:
  class Builder;
  Json(Kind kind, std::string text);
  void DumpTo(std::string& out, int indent, int depth) const;

  Kind _kind = Kind::Null;
  int _line = 0;
  std::string _text;
  std::vector<Json> _items;
  std::vector<Member> _members;
};

struct Json::Member {
  std::string key;
  Json value;
};
