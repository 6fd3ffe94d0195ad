/*
 * Walks values by their ValueType alone, to visit, find, compare and detach what they hold without
 * knowing the concrete C++ types. A record's describe function calls back into a Fields visitor
 * with batches of fields, while containers and pointers are reached through the functions in their
 * type. SameValue and Unshare recurse through both, so a nested value is handled by the same rules
 * as an outer one.
 */
#include "base/Fields.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/Bytes.h"

using Kind = ValueType::Kind;

// Names and fields are matched by position. With "id, level" the first name is "id"; the search
// from offset 2 skips the comma and blank to offset 4 and leaves "level". After the last name the
// search finds nothing, and the minimum turns that into the end of the text. The names are views,
// so a visitor that keeps one depends on the list's text staying alive.
void Fields::VisitAll(std::string_view names, std::initializer_list<Field> fields, bool optional) {
  for (Field field : fields) {
    field.name = names.substr(0, names.find(','));
    field.optional = optional;
    names.remove_prefix(std::min(names.find_first_not_of(", ", field.name.size()), names.size()));
    Visit(field);
  }
}

namespace {

// The type must match exactly, without conversions, so at most one of the distinct scalars
// supplies the text. An argument of another type leaves the result empty.
template <class... Scalars>
std::optional<std::string> ScalarText(const std::any& argument) {
  std::optional<std::string> text;
  ((argument.type() == typeid(Scalars) ? void(text = kValueType<Scalars>.ToText(std::any_cast<Scalars>(&argument)))
                                       : void()),
   ...);
  return text;
}

}  // namespace

// Goes through text, so the argument's type need not be the target's: an int 5 becomes "5", and
// the target's own Parse decides whether to accept it.
void Fields::Convert(const std::any& argument, void* value, const ValueType* type) {
  std::optional<std::string> text =
      ScalarText<std::string, bool, uint8_t, short, int, int64_t, float, double>(argument);
  // A string literal put into std::any decays to const char*, which is not among the scalars
  // above.
  if (const auto* literal = std::any_cast<const char*>(&argument)) text = *literal;
  if (!type || !text || !type->Parse(*text, value)) {
    throw std::invalid_argument("a method was called with an argument of the wrong type: " +
                                text.value_or("an object"));
  }
}

// Inherits VisitAll, which gives each field its name before Visit passes it on. The callback is
// held by pointer, which suffices because describe finishes before this function returns.
void ForEachField(void* record, const ValueType& type, const std::function<void(const Field&)>& visit) {
  struct Visitor final : Fields {
    const std::function<void(const Field&)>* visit = nullptr;
    void Visit(const Field& field) override { (*visit)(field); }
  } visitor;
  visitor.visit = &visit;
  type.describe(record, visitor);
}

// The walk is not cut short, so the last field of that name wins; without a match the result is a
// default Field.
Field FindField(void* record, const ValueType& type, std::string_view name) {
  Field found;
  ForEachField(record, type, [&](const Field& field) {
    if (field.name == name) found = field;
  });
  return found;
}

// The empty VisitAll skips the fields, leaving just the methods to be compared by name.
Method FindMethod(void* record, const ValueType& type, std::string_view name) {
  struct Finder final : Fields {
    std::string_view wanted;
    Method found;
    void VisitAll(std::string_view, std::initializer_list<Field>, bool) override {}
    void VisitMethod(std::string_view name, const Method& method) override {
      if (name == wanted) found = method;
    }
  } finder;
  finder.wanted = name;
  type.describe(record, finder);
  return finder.found;
}

namespace {

// A field list may add computed values that live only while its `Describe` runs, so the second record is described
// inside each batch of the first, and its batch of the same position compared there.
bool SameRecord(void* a, void* b, const ValueType& type) {
  struct Counterpart final : Fields {
    std::string_view names;
    std::initializer_list<Field> wanted;
    size_t batch = 0;
    size_t batches = 0;
    bool same = true;

    void VisitAll(std::string_view otherNames, std::initializer_list<Field> fields, bool) override {
      // Counts skipped batches too, because the caller needs the total to notice a second record
      // with more batches.
      if (batches++ != batch) return;
      // The names are compared as well as the values, so records that describe different fields at
      // this position differ even if the values agree.
      same = otherNames == names && fields.size() == wanted.size() &&
             std::equal(fields.begin(), fields.end(), wanted.begin(), [](const Field& x, const Field& y) {
               return x.type == y.type && SameValue(x.value, y.value, *x.type);
             });
    }
  };
  struct Original final : Fields {
    void* other = nullptr;
    const ValueType* type = nullptr;
    size_t batches = 0;
    size_t otherBatches = 0;
    bool same = true;

    void VisitAll(std::string_view names, std::initializer_list<Field> fields, bool) override {
      if (!same) return;
      Counterpart counterpart;
      counterpart.names = names;
      counterpart.wanted = fields;
      counterpart.batch = batches++;
      // Runs the second record's whole description again for each batch of the first: three
      // batches mean three runs, each comparing one position.
      type->describe(other, counterpart);
      otherBatches = counterpart.batches;
      // If the second record has too few batches, the counterpart never reaches the wanted one and
      // its flag stays true; the count catches that.
      same = counterpart.same && counterpart.batches > counterpart.batch;
    }
  } original;
  original.other = b;
  original.type = &type;
  type.describe(a, original);
  // Catches extra batches in the second record: two against three pass each comparison above but
  // differ here.
  return original.same && (original.batches == 0 || original.otherBatches == original.batches);
}

// Elements are paired by the text of their keys, so the order in which the maps are walked does
// not matter. The equal counts checked first let one pass over the first map suffice.
bool SameMap(void* a, void* b, const ValueType& type) {
  if (type.count(a) != type.count(b)) return false;
  std::map<std::string, void*> others;
  type.forEach(b, [&](const void* key, void* element) { others.emplace(type.key->ToText(key), element); });
  bool same = true;
  type.forEach(a, [&](const void* key, void* element) {
    const auto found = others.find(type.key->ToText(key));
    same = same && found != others.end() && SameValue(element, found->second, *type.element);
  });
  return same;
}

bool SameReal(double a, double b) {
  // JSON writes neither NaN nor infinity, and tells -0 from 0.
  if (!std::isfinite(a) || !std::isfinite(b)) return !std::isfinite(a) && !std::isfinite(b);
  // The == operator alone would take 0.0 and -0.0 as equal.
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

// Both values must be of the given type, since the pointers are cast by its kind without a check.
bool SameValue(const void* constA, const void* constB, const ValueType& type) {
  // The field lists serve both directions, so they cannot be const; nothing is changed here.
  void* a = const_cast<void*>(constA);
  void* b = const_cast<void*>(constB);
  if (a == b) return true;
  switch (type.kind) {
    case Kind::Bool: return *static_cast<bool*>(a) == *static_cast<bool*>(b);
    case Kind::Integer:
    case Kind::Enum: return type.getInteger(a) == type.getInteger(b);
    case Kind::Real:
      // A float is read from its storage directly; other sizes go through getReal.
      return type.size == sizeof(float) ? SameReal(*static_cast<float*>(a), *static_cast<float*>(b))
                                        : SameReal(type.getReal(a), type.getReal(b));
    case Kind::String: return *static_cast<std::string*>(a) == *static_cast<std::string*>(b);
    case Kind::Bytes: return *static_cast<Bytes*>(a) == *static_cast<Bytes*>(b);
    // Compared by written form; a type without one counts as equal.
    case Kind::Parsed: return !type.toText || type.toText(a) == type.toText(b);
    case Kind::Record: return SameRecord(a, b, type);
    case Kind::List: {
      // For a list type that has get, null must be sorted out before the elements are counted: two
      // nulls are equal, but a null and an empty list differ.
      if (type.get && (!type.get(a) || !type.get(b))) return !type.get(a) && !type.get(b);
      const size_t count = type.count(a);
      if (count != type.count(b)) return false;
      for (size_t i = 0; i < count; ++i) {
        if (!SameValue(type.at(a, i), type.at(b, i), *type.element)) return false;
      }
      return true;
    }
    case Kind::Map: return SameMap(a, b, type);
    case Kind::Optional:
    case Kind::Pointer:
      if (!type.get(a) || !type.get(b)) return !type.get(a) && !type.get(b);
      return SameValue(type.get(a), type.get(b), *type.element);
    default: return true;
  }
}

// Works from the outside in: a pointer is detached before the walk enters its target, so nested
// changes land in the object this value now holds.
void Unshare(void* value, const ValueType& type) {
  switch (type.kind) {
    case Kind::Record: {
      struct Visitor final : Fields {
        void VisitAll(std::string_view, std::initializer_list<Field> fields, bool) override {
          for (const Field& field : fields) Unshare(field.value, *field.type);
        }
      } visitor;
      return type.describe(value, visitor);
    }
    case Kind::List:
      for (size_t i = 0; i < type.count(value); ++i) Unshare(type.at(value, i), *type.element);
      return;
    case Kind::Map: return type.forEach(value, [&](const void*, void* element) { Unshare(element, *type.element); });
    case Kind::Pointer:
    case Kind::Optional:
      if (!type.get(value)) return;
      if (type.unshare) type.unshare(value);
      // Calls get again instead of reusing the earlier result, since unshare may have put another
      // object behind the value.
      return Unshare(type.get(value), *type.element);
    default: return;
  }
}
