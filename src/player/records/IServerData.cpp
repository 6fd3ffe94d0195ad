/*
 * Gives a freshly assigned record its own nested records by walking the fields that its Describe
 * lists. Copied pointers are replaced in place, and lists of records are walked slot by slot. A
 * check on the field types decides beforehand whether a class needs this at all.
 */
#include "player/records/IServerData.h"

#include <algorithm>

namespace {

void Detach(void* value, const ValueType& type) {
  if (type.copyRecord) {
    if (type.get(value)) type.copyRecord(value);
    return;
  }
  if (type.kind != ValueType::Kind::List) return;

  const size_t count = type.count(value);
  if (count == 0 && type.clear) type.clear(value);
  if (!type.element->copyRecord) return;
  for (size_t i = 0; i < count; ++i) Detach(type.at(value, i), *type.element);
}

// Has to accept each type that Detach changes; a type missed here could leave copies sharing
// records.
bool IsDetached(const ValueType& type) {
  return type.copyRecord || (type.kind == ValueType::Kind::List && (type.clear || type.element->copyRecord));
}

}  // namespace

bool ServerDataDetail::HasPartsToDetach(void* record, const ValueType& type) {
  struct Finder final : Fields {
    bool found = false;
    void VisitAll(std::string_view, std::initializer_list<Field> fields, bool) override {
      found = found || std::ranges::any_of(fields, [](const Field& field) { return IsDetached(*field.type); });
    }
  } finder;
  type.describe(record, finder);
  return finder.found;
}

void ServerDataDetail::Detacher::VisitAll(std::string_view, std::initializer_list<Field> fields, bool) {
  for (const Field& field : fields) Detach(field.value, *field.type);
}
