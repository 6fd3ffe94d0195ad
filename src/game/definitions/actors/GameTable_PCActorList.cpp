/*
 * Builds the catalogue of characters from the dataActor sheet and answers questions about one
 * character's element and material items. ReadCharacter fills a record, with helpers for the item
 * groups and the transcendence bonus, and Initialize files it in the table, in the list for
 * collections or in both. Items and sounds are resolved while loading, so the item and sound
 * tables must be usable by then.
 */
#include "game/definitions/actors/GameTable_PCActorList.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/loading/TableLookup.h"
#include "game/definitions/presentation/GameTable_SFX.h"

namespace {

// Fills two containers that differ on purpose: the list gets a key for each column number, even an
// empty one, so index n - 1 belongs to column n. The map holds only named groups whose item was
// found.
void ReadItemGroups(const SheetRow& row, PCActorListData& character) {
  for (int n = 1; n <= GameConstants::ACTOR_PC_ITEMGROUP_COUNT; ++n) {
    const std::string group = row.Text(Format("ItemGroupName{0}", n));
    const std::string key = row.Text(Format("ItemGroupKey{0}", n));
    character.itemGroupKeyList.push_back(key);
    if (group.empty()) continue;
    if (const auto item = GameTable_Item::Instance()->FindItemData(group, key, true))
      character.itemGroupKeys[group] = item;
  }
}

Ptr<TranscedenceSkillData> ReadTranscendenceSkill(const SheetRow& row) {
  const auto skill = New<TranscedenceSkillData>();
  skill->nameLocale = row.TextKey("TransSkillName");
  skill->descLocale = row.TextKey("TransSkillDesc");
  skill->iconData = row.Icon("TransSkillicon");
  skill->skillType = row.Enum("TranscedenceEffect", eActorStatParam::Max);
  skill->skillValue = row.Float("TransValue");
  skill->skillValuePerAwake = row.Float("TransValuePerLv");
  return skill;
}

Ptr<PCActorListData> ReadCharacter(const SheetRow& row) {
  const auto sounds = GameTable_SFX::Instance();
  const auto character = New<PCActorListData>(row.Tid());
  character->pcActorTid = row.Id("PCActorTid", GameTable_Actor::IsCharacter);
  character->descLocale = row.TextKey("DescLocale");
  character->enableSuggestOnPVP = row.Bool("EnableSuggestOnPVP", true);
  character->previewDistance = row.Float("PreviewDist");
  character->previewHeight = row.Float("PreviewHeight");
  ReadItemGroups(row, *character);
  character->defaultElementType = row.Enum("Properties", eActorElementType::None);
  character->defualtAffiliationType = row.Enum("Affiliation", eAffiliationType::None);
  character->isUseLongWpn = row.Bool("IsUseLongWpn");
  character->exclusiveOnlyExpProvide = row.Bool("ExclusiveOnlyExpProvide");
  character->fixedProvideExp = row.Int("FixedProvideExp");
  character->triggerActionLocale = row.TextKey("TriggerActionLocale");
  character->transSkill = ReadTranscendenceSkill(row);
  // Created empty so that there is an object to fill in later.
  character->affiliation = New<AffiliationData>();
  character->victorySFX = sounds->FindTableData(row.Text("VictorySFX"));
  character->tagSFX = sounds->FindTableData(row.Text("TagSFX"));
  character->selectSFX = sounds->FindTableData(row.Text("SelectSFX"));
  return character;
}

}  // namespace

// The size of the id tells which form it has. For a negative one, division drops the last digit:
// -35 / 10 is -3, and 3 - 1 gives 2, which is Fire.
eActorElementType::e PCActorListData::GetElementType(int64_t nUniqueID) const {
  // A long id from the server holds the element, counted from 1, in four of its bits.
  constexpr int64_t kLargestPlainID = 99'999'999;
  if (nUniqueID > kLargestPlainID) {
    // Bits 10 to 13 are read. A 3 there becomes 2, Fire; a 0 becomes -1 and, like anything from
    // Max upwards, falls back to the default.
    const int64_t element = ((nUniqueID >> 10) & 15) - 1;
    return element >= 0 && element < eActorElementType::Max ? static_cast<eActorElementType::e>(element)
                                                            : defaultElementType;
  }
  // A character that nobody owns holds it in the tens of a negative id.
  if (nUniqueID >= -79 && nUniqueID <= -10) return static_cast<eActorElementType::e>(-(nUniqueID / 10) - 1);
  // Ids from -9 to 99,999,999 and those below -79 carry no element.
  return defaultElementType;
}

// Logs a group that has no item and still returns null, so callers must check.
Ptr<GameItemData> PCActorListData::GetItemGroupKey(std::string_view szGroupTid) const {
  const Ptr<GameItemData> item = TableLookup::In(itemGroupKeys, szGroupTid);
  if (!item) TableLog::Error(Format("[PCActorGroupItem] There's no item group tid [{0}]!", szGroupTid));
  return item;
}

void GameTable_PCActorList::Initialize() {
  for (const SheetRow& row : Sheet::Rows("dataActor")) {
    const Ptr<PCActorListData> character = ReadCharacter(row);
    // Set before the filter below, so the first row counts even if collections do not show it.
    if (!_firstActorData) _firstActorData = character;
    // The key is the actor's id and not the row's own, which FindDataByActorTid relies on.
    _tableDatas.Add(character->pcActorTid, character);
    // Characters that only provide experience stay out of the list but can still be found in the
    // table.
    if (GameTable_Actor::IsCharacter(character->pcActorTid) && !character->exclusiveOnlyExpProvide)
      _serializedData.push_back(character);
  }
}
