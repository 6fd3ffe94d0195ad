#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

/// One of the JSON lists under "Tables/CacheData/": a count, and an entry under a prefix and each index below it.
struct DefinitionList {
  const char* name;
  const char* countKey;
  const char* entryPrefix;

  std::string Address() const;
  /// The entries that are there, in order; none when the list is missing.
  std::vector<Json> Load() const;
  /// The list that holds these entries.
  Json Compose(std::vector<Json> entries) const;
};

namespace DefinitionLists {

extern const DefinitionList Actors, Buffs, Projectiles, TriggerPrefabs, Textures, Models, Particles, SkillCutScenes,
    SpineAnis;

}  // namespace DefinitionLists

/// The key of a numbered value in a record: "AT" and 2 give "AT2".
inline std::string IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}
