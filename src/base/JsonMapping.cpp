/*
 * Converts values to and from JSON by following run-time `ValueType` descriptions. `Write` builds
 * a `Json` tree, `WriteText` appends the same text directly, and `Read` fills an existing value;
 * all three switch on the kind and call themselves for nested elements. Records take part through
 * `describe`, which hands their fields to one of three `Fields` visitors. The two writing paths
 * must change together, since their output has to agree. The text path keeps the positions of
 * written members on a thread-local stack shared by nested records, so an inner record must end
 * before its outer one goes on.
 */
#include "base/JsonMapping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/Crypto.h"
#include "base/Text.h"

namespace JsonMapping {
namespace {

using Kind = ValueType::Kind;

// ASCII only, so bytes of multi-byte characters never count as capitals.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Only texts and byte arrays can be empty in this sense; an optional field holding 0 or an empty
// list is written as it is.
bool IsEmptyText(const Field& field) {
  if (field.type->kind == Kind::String) return static_cast<std::string*>(field.value)->empty();
  return field.type->kind == Kind::Bytes && static_cast<Bytes*>(field.value)->empty();
}

// A number without a name is written as a number in every style, so the value is not lost;
// `ReadEnum` accepts numbers too.
Json WriteEnum(int number, const EnumInfo& info, EnumStyle style) {
  const std::string_view name = info.NameOf(number);
  if (name.empty() || style == EnumStyle::Number) return number;
  return style == EnumStyle::Name ? std::string(name) : CamelCase(name);
}

// Collects the fields of one record into an object, which `Write` moves out once `describe` has
// returned.
class RecordWriter final : public Fields {
 public:
  explicit RecordWriter(const Dialect& dialect) : _dialect(dialect) {}

  void VisitAll(std::string_view names, std::initializer_list<Field> fields, bool optional) override {
    // The call takes a total, so members from earlier lists of the same record are counted in.
    object.ReserveMembers(object.Members().size() + fields.size());
    Fields::VisitAll(names, fields, optional);
  }

  // Setting replaces, so a field declared again in a subclass hides that of the base.
  void Visit(const Field& field) override {
    // An empty optional text still gets its key, with null as the value.
    object.Set(field.name, field.optional && IsEmptyText(field) ? Json() : Write(field.value, *field.type, _dialect));
  }

  Json object = Json::Object();

 private:
  const Dialect& _dialect;
};

/// The characters that `Json::Dump` writes as they are.
constexpr std::array<bool, 256> kPlainCharacters = [] {
  // Control characters, DEL and all bytes from 0x80 stay false, so texts with them take the slower
  // path through `Json`.
  std::array<bool, 256> plain{};
  for (int c = ' '; c <= '~'; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// The cast matters where `char` is signed: byte 0xC3 would otherwise index the table at -61.
bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return kPlainCharacters[static_cast<unsigned char>(c)]; });
}

/// As `Json::Dump` quotes a text.
void AppendQuoted(std::string& out, std::string_view text) {
  // Escaping is left to `Dump`, which keeps both writing paths alike.
  if (!IsPlain(text)) return void(out += Json(text).Dump());
  out.push_back('"');
  out.append(text);
  out.push_back('"');
}

template <class Number>
void AppendNumber(std::string& out, Number number) {
  // Large enough for any number passed here: the longest shortest-form double has 24 characters
  // and the longest 64-bit integer 20. So the error code needs no check.
  char digits[32];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

/// As `Json (float)` and `Json (double)` write a number: the fewest digits that read back exactly.
template <class Real>
void AppendReal(std::string& out, Real number) {
  // JSON has no form for infinity or not-a-number, which `to_chars` would spell out as words.
  if (!std::isfinite(number)) return void(out += "null");
  AppendNumber(out, number);
}

// Makes the same choices in the same order as `WriteEnum`.
void AppendEnum(std::string& out, int number, const EnumInfo& info, EnumStyle style) {
  const std::string_view name = info.NameOf(number);
  if (name.empty() || style == EnumStyle::Number) return AppendNumber(out, number);
  if (style == EnumStyle::Name) return AppendQuoted(out, name);
  AppendQuoted(out, CamelCase(name));
}

/// The members that the records being written have so far, deepest record last. Records nest, so one stack serves
/// them all, and a record's members are those above the height that the stack had when it began.
struct WrittenMember {
  /// Where the quoted key starts; the value follows its colon.
  size_t key;
  // One past the colon, so the quoted key ends at `start - 1`.
  size_t start;
  // One past the value's last character. Positions are offsets, not pointers, because the text may
  // move as it grows.
  size_t end;
};
// One stack per thread lets threads write at the same time, and its capacity is reused from record
// to record.
thread_local std::vector<WrittenMember> writtenMembers;

/// Writes a record's members straight into the text, as `RecordWriter` and `Json::Dump` do together.
class RecordTextWriter final : public Fields {
 public:
  // `_earlierLists` starts at `_first`, so nothing is searched while the first list is written.
  // The initializers rely on the order in which the fields are declared.
  RecordTextWriter(std::string& out, const Dialect& dialect)
      : _out(out), _dialect(dialect), _members(writtenMembers), _first(_members.size()), _earlierLists(_first) {}
  // Also runs when an exception leaves `describe`, so the enclosing record finds the stack at its
  // own height again.
  ~RecordTextWriter() { _members.resize(_first); }
  RecordTextWriter(const RecordTextWriter&) = delete;
  RecordTextWriter& operator=(const RecordTextWriter&) = delete;

  // The names of one list are those of distinct members, so a field can only hide one of an earlier list. The names
  // are split as `Fields::VisitAll` splits them.
  void VisitAll(std::string_view names, std::initializer_list<Field> fields, bool optional) override {
    // Members already written may be hidden by this list. With three from a base and two here,
    // each of the two is compared with those three only.
    _earlierLists = _members.size();
    for (Field field : fields) {
      // For "id, name" the first pass takes "id", skips the comma and the space, and leaves "name"
      // for the next field.
      size_t end = 0;
      while (end < names.size() && names[end] != ',') ++end;
      field.name = names.substr(0, end);
      field.optional = optional;
      while (end < names.size() && (names[end] == ',' || names[end] == ' ')) ++end;
      names.remove_prefix(end);
      Write(field);
    }
  }

  void Visit(const Field& field) override { Write(field); }

 private:
  // Cannot be a position on the stack.
  static constexpr size_t kNone = SIZE_MAX;
  static constexpr size_t kShortKey = 64;

  // The value is written while its field is visited, since a computed key lives only as long as `Describe`.
  void Write(const Field& field) {
    const bool isPlain = IsPlain(field.name);
    if (_earlierLists > _first) {
      // A hiding field changes the existing entry and pushes none, so the key appears once.
      if (const size_t known = Find(field.name, isPlain); known != kNone) return Replace(known, field);
    }
    const bool isFirst = _members.size() == _first;
    // Points at the opening quote, past the comma still to be written. After `{"a":1`, six
    // characters long, the comma goes to 6 and the next key starts at 7.
    const size_t key = _out.size() + (isFirst ? 0 : 1);
    AppendKey(field.name, isPlain, isFirst);
    const size_t start = _out.size();
    WriteValue(_out, field);
    // Pushed last because the end is known only now. Records nested in the value have removed
    // their own entries by then, so a record's entries stay together.
    _members.push_back({key, start, _out.size()});
  }

  /// The separator, the quoted key and its colon, in one piece where the key is short and plain.
  void AppendKey(std::string_view name, bool isPlain, bool isFirst) {
    if (!isPlain || name.size() > kShortKey) {
      if (!isFirst) _out += ',';
      AppendQuoted(_out, name);
      return void(_out += ':');
    }
    // The four extra characters are the comma, two quotes and the colon.
    char text[kShortKey + 4];
    char* end = text;
    if (!isFirst) *end++ = ',';
    *end++ = '"';
    end = std::copy(name.begin(), name.end(), end);
    *end++ = '"';
    *end++ = ':';
    _out.append(text, static_cast<size_t>(end - text));
  }

  // Names are compared with the keys as written, which stay valid when the field list's own texts are gone.
  size_t Find(std::string_view name, bool isPlain) const {
    for (size_t i = _first; i < _earlierLists; ++i) {
      const WrittenMember& member = _members[i];
      // Leaves out the colon: in `{"a":1` the key is at 1 and the value at 5, which gives the
      // three characters `"a"`.
      const std::string_view key(_out.data() + member.key, member.start - 1 - member.key);
      // A plain name is compared inside the quotes without building a text; any other must first
      // be escaped as the written key was.
      if (isPlain ? key.size() == name.size() + 2 && key.substr(1, name.size()) == name : key == Json(name).Dump())
        return i;
    }
    return kNone;
  }

  // Takes the target text as a parameter so that `Replace` can write a value aside.
  void WriteValue(std::string& out, const Field& field) const {
    if (field.optional && IsEmptyText(field)) return void(out += "null");
    WriteText(out, field.value, *field.type, _dialect);
  }

  // A field declared again in a subclass hides that of the base, and takes its place.
  void Replace(size_t index, const Field& field) {
    std::string value;
    WriteValue(value, field);
    // Taken only after the value is written: nested records push onto the same stack, which may
    // move its entries.
    WrittenMember& known = _members[index];
    const size_t oldEnd = known.end;
    _out.replace(known.start, oldEnd - known.start, value);
    const size_t newEnd = known.start + value.size();
    known.end = newEnd;
    // Later members shift by the change in length. If the value 1 at 5 becomes 123, the end goes
    // from 6 to 8 and a key at 7 moves to 9. Subtracting first keeps the unsigned result from
    // wrapping, as later positions are not below `oldEnd`. Entries of enclosing records lie before
    // this text and stay.
    for (size_t i = index + 1; i < _members.size(); ++i) {
      WrittenMember& later = _members[i];
      later.key = later.key - oldEnd + newEnd;
      later.start = later.start - oldEnd + newEnd;
      later.end = later.end - oldEnd + newEnd;
    }
  }

  std::string& _out;
  const Dialect& _dialect;
  std::vector<WrittenMember>& _members;
  /// This record's first member on the stack.
  const size_t _first;
  // Stack height when the current list began; entries from `_first` up to here are the ones a
  // field may hide.
  size_t _earlierLists;
};

// Looks up each field that a record lists in one JSON object and reads the value into place.
class RecordReader final : public Fields {
 public:
  RecordReader(const Json& object, const Dialect& dialect) : _object(object), _dialect(dialect) {}

  void Visit(const Field& field) override {
    const Json* value = Find(field.name);
    if (!value) return;
    try {
      Read(*value, field.value, *field.type, _dialect);
    } catch (const DataError& error) {
      // Each level puts its field name in front, so a failure inside nested records reads like
      // "outer: inner: expected an array". List positions are not added.
      throw DataError(std::string(field.name) + ": " + error.what());
    }
  }

 private:
  const Json* Find(std::string_view name) {
    // Fields are mostly read in the order in which they were written.
    const std::vector<Json::Member>& members = _object.Members();
    // `_next` advances only on a match here, so a field absent from the document does not disturb
    // those after it: with fields a, b, c and keys a, c, the miss on b leaves c next in line.
    if (_next < members.size() && members[_next].key == name) return &members[_next++].value;
    // An exact key wins over one in another letter case, wherever it stands; among inexact ones
    // the first in the document is taken.
    const Json* exact = _object.Find(name);
    if (exact || !_dialect.ignoreKeyCase) return exact;
    for (const Json::Member& member : _object.Members()) {
      if (Strings::EqualsIgnoreCase(member.key, name)) return &member.value;
    }
    return nullptr;
  }

  const Json& _object;
  const Dialect& _dialect;
  size_t _next = 0;
};

// The messages never quote the value, which may be a secret.
void Expect(bool holds, const char* what) {
  if (!holds) throw DataError(std::string("expected ") + what);
}

// Tries the ways to empty a value in turn. A type that offers none is left untouched or refused,
// as the dialect says.
void ReadNull(void* value, const ValueType& type, const Dialect& dialect) {
  if (type.kind == Kind::String) return static_cast<std::string*>(value)->clear();
  if (type.kind == Kind::Bytes) return static_cast<Bytes*>(value)->clear();
  if (type.clear) return type.clear(value);
  if (type.resize) return type.resize(value, 0);
  Expect(dialect.skipNullScalars, "a value other than null");
}

void ReadInteger(const Json& json, void* value, const ValueType& type) {
  const std::optional<int64_t> number = Strings::ParseLong(json.AsString());
  // The condition itself stores the value: `setInteger` runs only for text that parsed, and its
  // refusal is reported as out of range.
  Expect(number && type.setInteger(value, *number), "a whole number in range");
}

void ReadReal(const Json& json, void* value, const ValueType& type) {
  const std::optional<double> number = Strings::ParseDouble(json.AsString());
  const bool isSingle = type.size == sizeof(float);
  // For a float the narrowed value must be finite too: 1e39 fits a double but not a float.
  Expect(number && std::isfinite(*number) && (!isSingle || std::isfinite(static_cast<float>(*number))), "a number");
  type.setReal(value, *number);
}

// Tries two name lookups, then a number. `CamelCase` changes nothing but letter case, so its
// output still matches when case is ignored.
void ReadEnum(const Json& json, void* value, const ValueType& type) {
  std::optional<int> member = type.enumInfo().Find(json.AsString(), false);
  if (!member) member = type.enumInfo().Find(json.AsString(), true);
  if (!member) member = Strings::ParseInt(json.AsString());
  Expect(member && type.setInteger(value, *member), "a member of the enumeration");
}

void ReadList(const Json& json, void* value, const ValueType& type, const Dialect& dialect) {
  Expect(json.IsArray(), "an array");
  const std::vector<Json>& items = json.Items();
  if (type.create) type.create(value);
  if (type.resize) {
    // Emptied first so that no element keeps old content, which would show through wherever an
    // item lacks a key.
    type.resize(value, 0);
    type.resize(value, items.size());
  }
  // A list that cannot be resized keeps its length: three items for two elements fill two, and one
  // item leaves the second element alone.
  const size_t count = std::min(items.size(), type.count(value));
  for (size_t i = 0; i < count; ++i) Read(items[i], type.at(value, i), *type.element, dialect);
}

void ReadBytes(const Json& json, Bytes& bytes) {
  if (json.IsArray()) {
    bytes.resize(json.Items().size());
    // Each element must fit a byte, so 256 throws.
    for (size_t i = 0; i < bytes.size(); ++i) ReadInteger(json.Items()[i], &bytes[i], kValueType<uint8_t>);
    return;
  }
  std::optional<Bytes> decoded = Crypto::FromBase64(json.AsString());
  // The kind is checked as well, because the digits of a number such as 1234 could pass for
  // Base64.
  Expect(json.IsString() && decoded, "Base64 text");
  bytes = std::move(*decoded);
}

// Does not empty the map first, so entries whose keys the document lacks remain.
void ReadMap(const Json& json, void* value, const ValueType& type, const Dialect& dialect) {
  Expect(json.IsObject(), "an object");
  for (const Json::Member& member : json.Members()) {
    void* element = type.insert(value, member.key);
    Expect(element != nullptr, "a valid key");
    Read(member.value, element, *type.element, dialect);
  }
}

}  // namespace

std::string CamelCase(std::string_view name) {
  std::string text(name);
  for (size_t i = 0; i < name.size() && IsUpper(name[i]); ++i) {
    // A capital after the first starts a word when a character other than a capital or a space
    // follows. "HTTPServer" stops at the S and gives "httpServer"; in "ID Card" the space does not
    // count, which gives "id Card".
    const bool startsWord = i > 0 && i + 1 < name.size() && !IsUpper(name[i + 1]) && name[i + 1] != ' ';
    if (startsWord) break;
    text[i] = Strings::ToLower(name[i]);
  }
  return text;
}

Json Write(const void* constValue, const ValueType& type, const Dialect& dialect) {
  // A field list serves both directions, so it cannot be const; nothing is changed here.
  void* value = const_cast<void*>(constValue);
  switch (type.kind) {
    case Kind::Bool: return *static_cast<bool*>(value);
    case Kind::Integer: return type.getInteger(value);
    // A float is not widened first, or 0.1f would be written as 0.10000000149011612.
    case Kind::Real: return type.size == sizeof(float) ? Json(*static_cast<float*>(value)) : Json(type.getReal(value));
    case Kind::String: return *static_cast<std::string*>(value);
    case Kind::Bytes: return Crypto::ToBase64(*static_cast<Bytes*>(value));
    case Kind::Enum: return WriteEnum(static_cast<int>(type.getInteger(value)), type.enumInfo(), dialect.enums);
    // A type without `toText` has no written form and gives null.
    case Kind::Parsed: return type.toText ? Json(type.toText(value)) : Json();
    case Kind::Record: {
      RecordWriter writer(dialect);
      type.describe(value, writer);
      // Without the move the object would be copied, since it is a member and not a local
      // variable.
      return std::move(writer.object);
    }
    case Kind::List: {
      // An absent list gives null, while one that is present but empty gives [].
      if (type.get && !type.get(value)) return {};
      std::vector<Json> items;
      items.reserve(type.count(value));
      for (size_t i = 0; i < type.count(value); ++i) items.push_back(Write(type.at(value, i), *type.element, dialect));
      return Json::Array(std::move(items));
    }
    case Kind::Map: {
      Json object = Json::Object();
      type.forEach(value, [&](const void* key, void* element) {
        // Keys become texts; if two give the same text, the later value replaces the earlier.
        object.Set(type.key->ToText(key), Write(element, *type.element, dialect));
      });
      return object;
    }
    case Kind::Optional:
    case Kind::Pointer: return type.get(value) ? Write(type.get(value), *type.element, dialect) : Json();
    default: return {};
  }
}

void WriteText(std::string& out, const void* constValue, const ValueType& type, const Dialect& dialect) {
  void* value = const_cast<void*>(constValue);
  switch (type.kind) {
    case Kind::Bool: return void(out += *static_cast<bool*>(value) ? "true" : "false");
    case Kind::Integer: return AppendNumber(out, type.getInteger(value));
    case Kind::Real:
      if (type.size == sizeof(float)) return AppendReal(out, *static_cast<float*>(value));
      return AppendReal(out, type.getReal(value));
    case Kind::String: return AppendQuoted(out, *static_cast<std::string*>(value));
    case Kind::Bytes: return AppendQuoted(out, Crypto::ToBase64(*static_cast<Bytes*>(value)));
    case Kind::Enum: return AppendEnum(out, static_cast<int>(type.getInteger(value)), type.enumInfo(), dialect.enums);
    case Kind::Parsed: return type.toText ? AppendQuoted(out, type.toText(value)) : void(out += "null");
    case Kind::Record: {
      out += '{';
      {
        // The inner scope ends the writer, and with it this record's stack entries, before the
        // brace is closed.
        RecordTextWriter writer(out, dialect);
        type.describe(value, writer);
      }
      return void(out += '}');
    }
    case Kind::List: {
      if (type.get && !type.get(value)) return void(out += "null");
      out += '[';
      const size_t count = type.count(value);
      for (size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        WriteText(out, type.at(value, i), *type.element, dialect);
      }
      return void(out += ']');
    }
    case Kind::Optional:
    case Kind::Pointer: {
      if (!type.get(value)) return void(out += "null");
      return WriteText(out, type.get(value), *type.element, dialect);
    }
    // Maps come here and are built as a tree first, including any records inside them.
    default: out += Write(value, type, dialect).Dump();
  }
}

void Read(const Json& json, void* value, const ValueType& type, const Dialect& dialect) {
  // Handled before the kinds, so the readers below never meet null at their own level, and a null
  // optional is not created just to be filled.
  if (json.IsNull()) return ReadNull(value, type, dialect);
  switch (type.kind) {
    case Kind::Bool: {
      const std::optional<bool> flag = Strings::ParseBool(json.AsString());
      Expect(flag.has_value(), "true or false");
      *static_cast<bool*>(value) = *flag;
      return;
    }
    case Kind::Integer: return ReadInteger(json, value, type);
    case Kind::Real: return ReadReal(json, value, type);
    case Kind::String:
      // Arrays and objects have an empty text and would otherwise read as "". Numbers and flags
      // are accepted: 5 gives "5".
      Expect(!json.IsArray() && !json.IsObject(), "text");
      *static_cast<std::string*>(value) = json.AsString();
      return;
    case Kind::Bytes: return ReadBytes(json, *static_cast<Bytes*>(value));
    case Kind::Enum: return ReadEnum(json, value, type);
    case Kind::Parsed: return Expect(json.IsString() && type.parse(json.AsString(), value), "text of a known form");
    case Kind::Record: {
      // Without this check an array would look like an object with every key missing, and pass
      // silently.
      Expect(json.IsObject(), "an object");
      RecordReader reader(json, dialect);
      return type.describe(value, reader);
    }
    case Kind::List: return ReadList(json, value, type, dialect);
    case Kind::Map: return ReadMap(json, value, type, dialect);
    case Kind::Optional:
    case Kind::Pointer:
      // An element that exists is filled in place and keeps what the document does not mention;
      // one is created only when absent.
      return Read(json, type.get(value) ? type.get(value) : type.create(value), *type.element, dialect);
    default: return;
  }
}

}  // namespace JsonMapping
