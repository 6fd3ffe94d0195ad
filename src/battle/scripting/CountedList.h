#pragma once

#include <functional>
#include <string_view>

#include "framework/core/data/JSONUtils.h"
#include "game/definitions/loading/DefinitionList.h"

/// The value under a key of a level document, or the type's default.
template <class T>
T ValueAt(const Json& node, std::string_view key) {
  T value;
  Qv::JSONUtils::GetValue(node, key, value);
  return value;
}

/// The lists of level documents: a count under one key, and each entry under a prefix and its index.
namespace CountedList {

/// Visits the entries that are there, in order.
inline void Read(const Json& node, std::string_view countKey, std::string_view prefix,
                 const std::function<void(const Json&)>& visit) {
  // A damaged count must not keep us looking for long after the last entry.
  constexpr int kMostGaps = 1000;
  const int count = std::min(node[countKey].AsInt(), node.Count() + kMostGaps);
  for (int index = 0; index < count; ++index) {
    if (const Json* entry = node.Find(IndexedKey(prefix, index))) visit(*entry);
  }
}

template <class List, class ToNode = std::identity>
void Write(Json& node, std::string_view countKey, std::string_view prefix, const List& list, ToNode toNode = {}) {
  Qv::JSONUtils::AddValue(node, countKey, static_cast<int>(list.size()));
  for (int index = 0; const auto& entry : list) node.Set(IndexedKey(prefix, index++), std::invoke(toNode, entry));
}

}  // namespace CountedList
