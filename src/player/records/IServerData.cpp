#include "player/records/IServerData.h"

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

}  // namespace

void ServerDataDetail::Detacher::VisitAll(std::string_view, std::initializer_list<Field> fields, bool) {
  for (const Field& field : fields) Detach(field.value, *field.type);
}
