/*
 * Parses text into a tree of nodes, edits and compares the tree, and writes it back. Parse lets
 * the nlohmann parser drive Builder, which keeps a stack of open containers and places each
 * finished value in the one on top. Scalars hold their value as text, which the As methods convert
 * on demand and DumpTo writes out again. Members stay in insertion order, and failed lookups by
 * operator[] share one null node, so they can be chained.
 */
#include "base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/Text.h"

namespace {

const Json& Null() {
  static const Json null;
  return null;
}

template <class Number>
std::string ShortestText(Number number) {
  char buffer[32];
  // JSON has no form for infinity or NaN; the constructors below pair the empty text with
  // Kind::Null.
  return std::isfinite(number) ? std::string(buffer, std::to_chars(buffer, std::end(buffer), number).ptr) : "";
}

void AppendQuoted(std::string& out, const std::string& text) {
  // Bytes above ASCII fail this test whether char is signed or not. The slower path escapes and
  // replaces invalid UTF-8 instead of throwing.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::all_of(text.begin(), text.end(), isPlain)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

/// Feeds the parser and keeps the line of the last visible character it took.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  // Points into the builder, so that copies of the iterator report to the same place.
  int* tokenLine;
  int line = 1;

  reference operator*() const { return *at; }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }
  LineCountingIterator& operator++() {
    // A newline leaves tokenLine alone, because the parser must read one character past a number
    // to find its end; a number that ends its line thus keeps that line.
    if (*at++ == '\n') {
      ++line;
    } else {
      *tokenLine = line;
    }
    return *this;
  }
};

}  // namespace

/// Turns the parser's events into a document.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;
  int line = 1;

  bool null() override { return Place(Json()); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(int64_t value) override { return Place(value); }
  bool number_unsigned(uint64_t value) override { return Place(value); }
  // The source text is kept in place of the parsed double, so no digit is lost and "1.10" stays
  // "1.10".
  bool number_float(double, const std::string& text) override { return Place(Json(Kind::Number, text)); }
  bool string(std::string& text) override { return Place(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& text) override {
    // Waits in the open object until Place receives the value.
    _open.back().key = std::move(text);
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string message = error.what();
    const size_t cause = message.find(": ");
    // Throwing here ends the parse, so Parse need not look at the result of sax_parse. The cut
    // drops the library's own prefix up to the first ": ".
    throw JsonError(line, cause == message.npos ? message : message.substr(cause + 2));
  }

 private:
  struct OpenNode {
    Json node;
    std::string key;
    /// Kept only for large objects, where searching for a repeated key would take quadratic time.
    std::unordered_map<std::string, size_t> positions;
  };

  bool Place(Json value) {
    // A container was given its line by Open and keeps it, so it reports where it starts and not
    // where it closes.
    if (value._line == 0) value._line = line;
    if (_open.empty()) {
      root = std::move(value);
      return true;
    }
    constexpr size_t kLargeObject = 64;
    auto& [parent, key, positions] = _open.back();
    auto& members = parent._members;
    // Arrays always come this way, as their member list stays empty, and Set appends to them
    // whatever the key.
    if (members.size() < kLargeObject) {
      parent.Set(key, std::move(value));
      return true;
    }
    // Catches up with members that have no entry yet: all 64 the first time, later just the one
    // added last.
    for (size_t i = positions.size(); i < members.size(); ++i) positions.emplace(members[i].key, i);
    if (const auto known = positions.find(key); known != positions.end()) {
      // A repeated key replaces the value but keeps the first position, as Set does.
      members[known->second].value = std::move(value);
    } else {
      members.push_back({key, std::move(value)});
    }
    return true;
  }

  bool Open(Json node) {
    // Bounds the depth of a parsed tree, and with it the recursion of DumpTo.
    if (_open.size() >= MaxDepth) throw JsonError(line, "the document is nested too deeply");
    node._line = line;
    _open.push_back({std::move(node), {}, {}});
    return true;
  }

  bool Close() {
    // The node must be moved out before its stack entry is destroyed; Place then sees the
    // enclosing container on top.
    Json node = std::move(_open.back().node);
    _open.pop_back();
    return Place(std::move(node));
  }

  std::vector<OpenNode> _open;
};

Json::Json() = default;
Json::Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}
Json::Json(float number) : Json(std::isfinite(number) ? Kind::Number : Kind::Null, ShortestText(number)) {}
Json::Json(double number) : Json(std::isfinite(number) ? Kind::Number : Kind::Null, ShortestText(number)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taken by value, so that a node can be assigned one of its own children.
Json& Json::operator=(Json other) noexcept {
  // The former content ends up in `other` and is destroyed with it.
  _kind = other._kind;
  _line = other._line;
  _text.swap(other._text);
  _items.swap(other._items);
  _members.swap(other._members);
  return *this;
}

Json Json::Array() { return {Kind::Array, {}}; }
Json Json::Object() { return {Kind::Object, {}}; }

Json Json::Array(std::vector<Json> items) {
  Json array = Array();
  array._items = std::move(items);
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object = Object();
  // Going through Set makes the last value win when a key is repeated.
  for (Member& member : members) object.Set(member.key, std::move(member.value));
  return object;
}

Json Json::Parse(std::string_view text) {
  constexpr bool kWholeInput = true, kAllowComments = true;
  Builder builder;
  // The iterators update builder.line as the parser advances, so each event finds the line of its
  // token there.
  nlohmann::json::sax_parse(LineCountingIterator{text.data(), &builder.line},
                            LineCountingIterator{text.data() + text.size(), &builder.line}, &builder,
                            nlohmann::json::input_format_t::json, kWholeInput, kAllowComments);
  return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpTo(out, indent, 0);
  return out;
}

void Json::DumpTo(std::string& out, int indent, int depth) const {
  if (IsString()) return AppendQuoted(out, _text);
  if (!IsArray() && !IsObject()) {
    // Numbers and flags go out exactly as their text is stored.
    out += IsNull() ? "null" : _text;
    return;
  }
  const auto breakLine = [&](int level) {
    // An indent of zero or less puts the whole document on one line.
    if (indent > 0) out.append(1, '\n').append(static_cast<size_t>(indent) * level, ' ');
  };
  out += IsArray() ? '[' : '{';
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) out += ',';
    breakLine(depth + 1);
    if (IsObject()) {
      AppendQuoted(out, _members[i].key);
      out += indent > 0 ? ": " : ":";
    }
    (*this)[i].DumpTo(out, indent, depth + 1);
  }
  // Without this test an empty container would be split over two lines when indented.
  if (Count() > 0) breakLine(depth);
  out += IsArray() ? ']' : '}';
}

// The kind is not checked, so the string "12" reads like the number 12; text that does not parse
// gives the fallback.
int Json::AsInt(int fallback) const { return Strings::ParseInt(_text).value_or(fallback); }
int64_t Json::AsLong(int64_t fallback) const { return Strings::ParseLong(_text).value_or(fallback); }
float Json::AsFloat(float fallback) const { return Strings::ParseFloat(_text).value_or(fallback); }
double Json::AsDouble(double fallback) const { return Strings::ParseDouble(_text).value_or(fallback); }
bool Json::AsBool(bool fallback) const { return Strings::ParseBool(_text).value_or(fallback); }

// Set and Add let a node fill only one of the two lists, so the sum is the size of either.
int Json::Count() const { return static_cast<int>(_items.size() + _members.size()); }

const Json* Json::Find(std::string_view key) const {
  for (const Member& member : _members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : Null();
}

const Json& Json::operator[](int index) const {
  if (index < 0 || index >= Count()) return Null();
  // An object can be walked by index too, which gives its values in insertion order.
  return IsArray() ? _items[index] : _members[index].value;
}

Json& Json::Set(std::string_view key, Json value) {
  // An array ignores the key and appends.
  if (IsArray()) return Add(std::move(value));
  if (IsNull()) _kind = Kind::Object;
  if (!IsObject()) throw std::logic_error("a JSON scalar has no members");
  // A known key keeps its position.
  if (Json* known = Find(key)) return *known = std::move(value);
  _members.push_back({std::string(key), std::move(value)});
  // The reference lasts until the member list next grows or shrinks, since either can move the
  // members.
  return _members.back().value;
}

Json& Json::Add(Json item) {
  // A null node turns into an array with its first element, as it turns into an object in Set.
  if (IsNull()) _kind = Kind::Array;
  if (!IsArray()) throw std::logic_error("only a JSON array has elements");
  return _items.emplace_back(std::move(item));
}

bool Json::Remove(std::string_view key) {
  const auto member = std::find_if(_members.begin(), _members.end(), [&](const Member& m) { return m.key == key; });
  if (member == _members.end()) return false;
  // Erasing shifts the later members, so their order holds but pointers from Find no longer do.
  _members.erase(member);
  return true;
}

void Json::ReserveMembers(size_t count) { _members.reserve(count); }

bool Json::operator==(const Json& other) const {
  // Lines are not compared. Numbers are compared as text, so 1 and 1.0 differ.
  if (_kind != other._kind || Count() != other.Count() || _text != other._text || _items != other._items) return false;
  for (size_t i = 0; i < _members.size(); ++i) {
    const Member& member = _members[i];
    // Two records written from one field list have their members in the same order.
    const Member& alike = other._members[i];
    // The search by name runs only when the order differs, which keeps the usual case linear.
    const Json* counterpart = alike.key == member.key ? &alike.value : other.Find(member.key);
    // Checking one direction is enough, because the counts agree and Set keeps keys unique.
    if (!counterpart || *counterpart != member.value) return false;
  }
  return true;
}
