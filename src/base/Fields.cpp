#include "base/Fields.h"

#include <stdexcept>

using Kind = ValueType::Kind;

void Fields::VisitAll(std::string_view names, std::initializer_list<Field> fields, bool optional) {
  for (Field field : fields) {
    field.name = names.substr(0, names.find(','));
    field.optional = optional;
    names.remove_prefix(std::min(names.find_first_not_of(", ", field.name.size()), names.size()));
    Visit(field);
  }
}

namespace {

template <class... Scalars>
std::optional<std::string> ScalarText(const std::any& argument) {
  std::optional<std::string> text;
  ((argument.type() == typeid(Scalars) ? void(text = kValueType<Scalars>.ToText(std::any_cast<Scalars>(&argument)))
                                       : void()),
   ...);
  return text;
}

}  // namespace

void Fields::Convert(const std::any& argument, void* value, const ValueType* type) {
  std::optional<std::string> text =
      ScalarText<std::string, bool, uint8_t, short, int, int64_t, float, double>(argument);
  if (const auto* literal = std::any_cast<const char*>(&argument)) text = *literal;
  if (!type || !text || !type->Parse(*text, value)) {
    throw std::invalid_argument("a method was called with an argument of the wrong type: " +
                                text.value_or("an object"));
  }
}

void ForEachField(void* record, const ValueType& type, const std::function<void(const Field&)>& visit) {
  struct Visitor final : Fields {
    const std::function<void(const Field&)>* visit = nullptr;
    void Visit(const Field& field) override { (*visit)(field); }
  } visitor;
  visitor.visit = &visit;
  type.describe(record, visitor);
}

Field FindField(void* record, const ValueType& type, std::string_view name) {
  Field found;
  ForEachField(record, type, [&](const Field& field) {
    if (field.name == name) found = field;
  });
  return found;
}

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
      return Unshare(type.get(value), *type.element);
    default: return;
  }
}
