/*
 * Loads the actor definitions, files them by class into three tables and answers lookups on them.
 * Loading has two passes: first each listed JSON record becomes an actor, then the rows of
 * "charBase" add growth, rarity, grades and base stats to the characters already filed. Lookups
 * work by id, by the name at the end of an id, or by a mission id built around that name. Other
 * methods compare the table with a list of owned characters.
 */
#include "game/definitions/actors/GameTable_Actor.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/data/ResourceUtils.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/Sheet.h"
#include "player/records/ServerData_Actor_Client.h"

namespace {

/// As in "PC_001_".
constexpr size_t kCharacterPrefixLength = 7;
constexpr std::string_view kMissionPrefix = "MISSION_";
constexpr std::string_view kMissionSuffix = "_LEVEL_CUMULATIVE";

template <class Record>
bool HoldsCharacter(const std::vector<Ptr<Record>>& records, std::string_view id) {
  // Null entries in the list are passed over. Ids must match exactly, including letter case.
  return std::ranges::any_of(records, [id](const Ptr<Record>& record) { return record && record->charTid == id; });
}

// This check and the next are handed to SheetRow::Id, which takes them along with the column name.
bool IsGrowthType(const std::string& id) {
  return GameTable_ActorLevelUp::Instance()->FindActorGrowData(id) != nullptr;
}
bool IsLimitGroup(const std::string& id) { return GameTable_Limit::Instance()->FindLimitGroupData(id) != nullptr; }

}  // namespace

void GameTable_Actor::ParseActorTableDatas() {
  const std::vector<Json> addresses = DefinitionLists::Actors.Load();
  // With no addresses the sheet is not read either, as there would be no characters for its rows
  // to complete.
  if (addresses.empty()) return;
  for (const Json& address : addresses) LoadActor(address.AsString());
  // This must follow the loop above: a row whose character is not yet in the table is dropped.
  for (const SheetRow& row : Sheet::Rows("charBase")) ApplyBaseRow(row);
}

void GameTable_Actor::LoadActor(const std::string& address) {
  Json record;
  // One record that fails to load is logged and left null, so the other actors still load.
  try {
    record = Qv::ResourceUtils::LoadJsonFromResource(address).value_or(Json());
  } catch (const std::exception& error) {
    TableLog::Error(Format("[ActorTable] Actor {0} load failed!", address));
    TableLog::Error(error.what());
  }
  if (record.IsNull()) return;

  const Ptr<ActorTableData> actor = ActorTableData::CreateActorDataFromJSON(record);
  // The three classes are siblings, so an actor lands in one table at most.
  if (const auto character = actor.As<ActorTableData_PC>()) _tableData_PC.Add(actor->TId(), character);
  if (const auto ally = actor.As<ActorTableData_NPC>()) _tableData_NPC.Add(actor->TId(), ally);
  if (const auto enemy = actor.As<ActorTableData_ENPC>()) _tableData_ENPC.Add(actor->TId(), enemy);
}

void GameTable_Actor::ApplyBaseRow(const SheetRow& row) {
  // A row for an unknown character is logged by the lookup and then skipped.
  const Ptr<ActorTableData_PC> character = FindActorData<ActorTableData_PC>(row.Tid());
  if (!character) return;
  character->growthTypeTid = row.Id("CharacterType", IsGrowthType);
  character->characterInfoTid = row.TextKey("CharacterInfo");
  character->characterRarity = row.Text("CharacterRarity");
  character->characterLimit = row.Id("CharacterLimit", IsLimitGroup);
  character->startGrade = row.Int("StartGrade");
  character->maxGrade = row.Int("MaxGrade");

  character->baseStatGroup = New<ActorStatGroup>();
  auto& stats = character->baseStatGroup->baseStats;
  // This assignment replaces the whole array, so the three stats below must be set after it or
  // they would be lost.
  stats = ReadGrowingStats(row);
  stats[eActorStatType::MOVESPEED] = row.Float("MOVESPEED");
  stats[eActorStatType::ACCURACY] = row.Float("HIT");
  stats[eActorStatType::ATKSPEED] = row.Float("ATTACKSPEED");
}

void GameTable_Actor::LogMissing(std::string_view type, std::string_view id) {
  TableLog::Error(Format("[ActorTable] Failed found type [{0}] actor by id [{1}]", type, id));
}

// Turns a kind known only at run time into the matching typed lookup. Another kind gives null,
// logged only if errors are wanted and the id is a usable one.
Ptr<ActorTableData> GameTable_Actor::FindActorData(eActorType::e eType, std::string_view szID, bool bShowError) const {
  if (eType == eActorType::PC) return FindActorData<ActorTableData_PC>(szID, bShowError);
  if (eType == eActorType::NPC) return FindActorData<ActorTableData_NPC>(szID, bShowError);
  if (eType == eActorType::ENPC) return FindActorData<ActorTableData_ENPC>(szID, bShowError);
  if (bShowError && GameTableData::IsAvailableID(szID)) LogMissing(Enums::ToString(eType), szID);
  return nullptr;
}

bool GameTable_Actor::IsCharacter(const std::string& id) { return Instance()->_tableData_PC.ContainsKey(id); }

std::string GameTable_Actor::FindFieldBuffMissionIdByCharTid(std::string_view szCharTid) {
  // Cuts the first seven characters, so "PC_001_NOVA" becomes "MISSION_NOVA_LEVEL_CUMULATIVE". The
  // minimum matters for shorter ids, since removing more than a view holds is undefined.
  szCharTid.remove_prefix(std::min(kCharacterPrefixLength, szCharTid.size()));
  return Format("{0}{1}{2}", kMissionPrefix, szCharTid, kMissionSuffix);
}

Ptr<ActorTableData_PC> GameTable_Actor::FindPCActorDataByMissionTid(std::string_view szMissionTid) const {
  // Prefix and suffix take 25 characters together, and a shorter id could not be cut. Only the
  // length is tested, not the text: whatever stands in those places is removed, and the middle is
  // used as the name.
  if (szMissionTid.size() < kMissionPrefix.size() + kMissionSuffix.size()) return nullptr;
  szMissionTid.remove_prefix(kMissionPrefix.size());
  szMissionTid.remove_suffix(kMissionSuffix.size());
  return FindPCActorDataContainsName(szMissionTid);
}

Ptr<ActorTableData_PC> GameTable_Actor::FindPCActorDataContainsName(std::string_view szName) const {
  // The leading "_" makes the name match a whole last part: "nova" finds "PC_001_NOVA" but not
  // "PC_002_SUPERNOVA".
  const std::string suffix = "_" + Strings::ToLower(szName);
  Ptr<ActorTableData_PC> first;
  for (const auto& [id, character] : _tableData_PC) {
    if (!Strings::ToLower(id).ends_with(suffix)) continue;
    if (!first) {
      first = character;
      // The search goes on after the first match only to report further ones. The first in table
      // order is still the one returned.
      continue;
    }
    const std::string alarm(91, '!');
    TableLog::Error(alarm);
    TableLog::Error(
        Format("Searching CharacterTID by name found more than one actor [{0}].. Use different name", szName));
    TableLog::Error(alarm);
  }
  return first;
}

int GameTable_Actor::GetCharacterRarity(std::string_view szCharTid) const {
  const Ptr<ActorTableData_PC> character = FindActorData<ActorTableData_PC>(szCharTid);
  // An unknown character and one of rarity N both give 0, so the result cannot tell them apart.
  return character ? character->GetRarity() : 0;
}

std::vector<Ptr<ServerData_Actor_Client>> GameTable_Actor::GetNotOwnedCharList(
    const std::vector<Ptr<ServerData_Actor_Client>>& vOwned) const {
  std::vector<Ptr<ServerData_Actor_Client>> missing;
  for (const std::string& id : _tableData_PC.Keys()) {
    const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(id);
    // Left out are characters without a list row, those marked exclusiveOnlyExpProvide and those
    // not enabled for PVP suggestion.
    if (!listed || listed->exclusiveOnlyExpProvide || !listed->enableSuggestOnPVP) continue;
    if (HoldsCharacter(vOwned, listed->pcActorTid)) continue;

    // A new record is made for each missing character. Only id and grade are set; the other fields
    // keep their defaults.
    const auto placeholder = New<ServerData_Actor_Client>();
    placeholder->charTid = listed->pcActorTid;
    placeholder->grade = 1;
    missing.push_back(placeholder);
  }
  return missing;
}

bool GameTable_Actor::CheckOwnedCharacter(std::string_view szCharTid,
                                          const std::vector<Ptr<ServerData_Actor>>& vOwned) {
  return HoldsCharacter(vOwned, szCharTid);
}

bool GameTable_Actor::CheckOwnedCharacter(std::string_view szCharTid,
                                          const std::vector<Ptr<ServerData_Actor_Client>>& vOwned) {
  return HoldsCharacter(vOwned, szCharTid);
}

// Goes through every actor in all three tables, whether or not its precache was ever started.
void GameTable_Actor::KillPrecache() {
  for (const auto& character : _tableData_PC.Values()) character->KillPrecache();
  for (const auto& ally : _tableData_NPC.Values()) ally->KillPrecache();
  for (const auto& enemy : _tableData_ENPC.Values()) enemy->KillPrecache();
}
