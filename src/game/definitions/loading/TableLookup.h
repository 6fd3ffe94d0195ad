#pragma once

#include <string_view>

#include "base/Format.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"
#include "game/definitions/loading/Sheet.h"

/// The ways in which the design tables answer a miss.
namespace TableLookup {

/// Logs an empty id, but not an unknown one.
template <class Row>
Ptr<Row> NeedingId(const Qv::QvTableKeyFastHash<Row>& rows, std::string_view id, std::string_view emptyIdError) {
  if (!id.empty()) return rows[id];
  TableLog::Error(emptyIdError);
  return nullptr;
}

/// Logs an unknown id in place of {0}, but not one that names nothing on purpose.
template <class Row>
Ptr<Row> NeedingRow(const Qv::QvTableKeyFastHash<Row>& rows, std::string_view id, std::string_view unknownIdError) {
  if (!GameTableData::IsAvailableID(id)) return nullptr;
  Ptr<Row> row = rows[id];
  if (!row) TableLog::Error(Format(unknownIdError, id));
  return row;
}

/// Null outside the list.
template <class List>
typename List::value_type At(const List& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

/// Null for a key that the map lacks.
template <class Map, class Key>
typename Map::mapped_type In(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace TableLookup
