/*
 * Reads and builds the JSON lists of cached definitions, each a count beside entries under
 * numbered keys. Load turns a stored list into a vector, and Compose turns a vector back into a
 * list with the same keys.
 */
#include "game/definitions/loading/DefinitionList.h"

#include "framework/core/data/JSONUtils.h"
#include "framework/core/data/ResourceUtils.h"
#include "game/definitions/GameConstants.h"

namespace DefinitionLists {

// Here the count is under "AC" and the entries are under "A0", "A1" and so on. These keys are the
// stored format, so they can change only together with the stored lists.
const DefinitionList Actors{GameConstants::REOURCES_CACHEDATA_NAME_ACTOR, "AC", "A"};
const DefinitionList Buffs{GameConstants::REOURCES_CACHEDATA_NAME_BUFF, "DC", "T"};
const DefinitionList Projectiles{GameConstants::REOURCES_CACHEDATA_NAME_PROJECTILE, "DC", "T"};
const DefinitionList TriggerPrefabs{GameConstants::REOURCES_CACHEDATA_NAME_TRIGGERPREFAB, "DC", "T"};
const DefinitionList Textures{GameConstants::REOURCES_CACHEDATA_NAME_TEXTURE, "TC", "T"};
const DefinitionList Models{GameConstants::REOURCES_CACHEDATA_NAME_MODEL, "MC", "M"};
const DefinitionList Particles{GameConstants::REOURCES_CACHEDATA_NAME_PARTICLE, "TC", "T"};
const DefinitionList SkillCutScenes{GameConstants::REOURCES_CACHEDATA_NAME_SKILLCUTSCENE, "TC", "T"};
const DefinitionList SpineAnis{GameConstants::REOURCES_CACHEDATA_NAME_SPINEANI, "TC", "T"};

}  // namespace DefinitionLists

std::string DefinitionList::Address() const { return std::string(GameConstants::RESOURCES_CACHEDATA_ADDR) + name; }

std::vector<Json> DefinitionList::Load() const {
  Json list = Qv::ResourceUtils::LoadJsonFromResource(Address()).value_or(Json());
  // Entries may be missing, but a damaged count must not keep us searching for ever.
  constexpr int kMostEntries = 100000;
  const int count = std::min(list[countKey].AsInt(), kMostEntries);
  std::vector<Json> entries;
  for (int index = 0; index < count; ++index) {
    // Gaps are passed over: with a count of 3 but just A0 and A2 present, the result has two
    // entries, and the second is the one stored as A2.
    if (Json* entry = list.Find(IndexedKey(entryPrefix, index))) entries.push_back(std::move(*entry));
  }
  return entries;
}

Json DefinitionList::Compose(std::vector<Json> entries) const {
  Json list = Json::Object();
  Qv::JSONUtils::AddValue(list, countKey, entries.size());
  // Numbering starts again from 0 without gaps, so those two entries become A0 and A1 beside a
  // count of 2.
  for (int index = 0; Json & entry : entries) list.Set(IndexedKey(entryPrefix, index++), std::move(entry));
  return list;
}
