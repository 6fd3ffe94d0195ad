/*
 * Answers questions about items from tables that Initialize has filled: look-ups by id, kind or
 * group, growth values, piece counts, and rune buckets and sets. The general look-up tries one
 * kind after another through the look-up by kind, and group look-ups resolve the group before the
 * key. Runes are reached by grade bucket, by combine group or through their set. The queries leave
 * the tables unchanged, and those that draw at random can answer differently on each call.
 */
#include "game/content/items/GameTable_Item.h"

#include "base/Format.h"
#include "base/Sort.h"
#include "base/Text.h"
#include "game/content/ContentCells.h"
#include "game/content/boxes/WeightedDraw.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/records/ActorRecords.h"
#include "player/records/ItemRecords.h"

namespace {

struct Rarity {
  std::string_view name;
  eGameEnvVar::e duplicatePieces;
};
// The order matters, because a character record's rarity number is used as an index here: 0 is N
// and 3 is SSR. The names serve the overload that starts from table text.
constexpr Rarity kRarities[] = {{"N", eGameEnvVar::CHARPIECE_DUPLICATION_N},
                                {"R", eGameEnvVar::CHARPIECE_DUPLICATION_R},
                                {"SR", eGameEnvVar::CHARPIECE_DUPLICATION_SR},
                                {"SSR", eGameEnvVar::CHARPIECE_DUPLICATION_SSR}};
/// The rarity is this "_"-separated part of a character's rarity text.
constexpr size_t kRarityPart = 2;

void ReportMissingItem(std::string_view tid) {
  TableLog::Error(Format("[ItemTable] Failed found item by id {0}!", tid));
}

}  // namespace

Ptr<GameItemData> GameTable_Item::FindItemData(eItemType::e eType, std::string_view szTid, bool bShowError) const {
  // An empty id means no item and is not reported as an error.
  if (szTid.empty()) return nullptr;
  switch (eType) {
    case eItemType::MATERIAL: return _tableData_Material[szTid];
    case eItemType::EQUIPMENT: return _tableData_Equipment[szTid];
    case eItemType::RUNE: return _tableData_Rune[szTid];
    case eItemType::COUPON: return _tableData_Coupon[szTid];
    case eItemType::BUFFITEM: return _tableData_BuffItem[szTid];
    case eItemType::TICKET: return _tableData_TicketItem[szTid];
    case eItemType::CHARACTERPIECE: return _tableData_CharacterPiece[szTid];
    case eItemType::EQUIPMENTREFINING: return _tableData_EquipmentRefining[szTid];
    case eItemType::SELECTBOX: return _tableData_SelectBox[szTid];
    default: break;
  }
  // Reached only for kinds without a table of their own, since the cases above return their result
  // directly, found or not.
  if (bShowError) ReportMissingItem(szTid);
  return nullptr;
}

Ptr<GameItemData> GameTable_Item::FindItemData(std::string_view szTid, bool bShowError) const {
  // Kinds are tried in enum order and the first hit wins, so an id shared by two kinds resolves to
  // the lower one. Logging is off for the single tries; otherwise kinds without a table would
  // report an error before the search is over.
  for (int kind = 0; kind < eItemType::Max; ++kind) {
    if (Ptr<GameItemData> item = FindItemData(static_cast<eItemType::e>(kind), szTid, false)) return item;
  }
  if (bShowError) ReportMissingItem(szTid);
  return nullptr;
}

Ptr<GameItemData> GameTable_Item::FindItemData(std::string_view szGroupTid, std::string_view szGroupKey,
                                               bool bShowError) const {
  // A missing group is reported by FindItemGroup itself, so the message below is only about a key
  // that the group lacks.
  const Ptr<GameItemGroup> group = FindItemGroup(szGroupTid, bShowError);
  if (!group) return nullptr;
  Ptr<GameItemData> item = group->GetItem(szGroupKey);
  if (!item && bShowError) TableLog::Error(Format("[ItemTable] Failed found item group child by id {0}!", szGroupKey));
  return item;
}

Ptr<GameItemGroup> GameTable_Item::FindItemGroup(std::string_view szTid, bool bShowError) const {
  Ptr<GameItemGroup> group = _tableData_Group[szTid];
  if (!group && bShowError) TableLog::Error(Format("[ItemTable] Failed found item group by id {0}!", szTid));
  return group;
}

std::vector<Ptr<GameItemData_Material>> GameTable_Item::GetEXPMaterialDataAll() const {
  // Membership rests on the id alone: a material counts when its id contains "Exp", so renaming an
  // id can add it to this list or drop it.
  auto materials = FindRows(_tableData_Material.Values(),
                            [](const GameItemData& material) { return Strings::Contains(material.TId(), "Exp"); });
  // The stable sort keeps materials of equal value in the order in which they were collected.
  StableSort(materials, [](const auto& a, const auto& b) { return a->value < b->value; });
  return materials;
}

Ptr<GameItemData_EquipmentRefining> GameTable_Item::FindEquipmentRefiningDataWithItemTid(std::string_view tid) const {
  const Ptr<GameItemData_Equipment> equipment = _tableData_Equipment[tid];
  if (!equipment) return nullptr;
  // The two tables are linked by grade only; refining items hold no equipment id.
  return FindRow(_tableData_EquipmentRefining.Values(),
                 [&](const auto& refining) { return refining.IsEqualGrade(equipment->grade); });
}

Ptr<GameItemData_Equipment> GameTable_Item::GetRandomCommonEquipItem(eActorEquipSlot::e eSlot) const {
  // A slot gets its entry only when a first piece is added to it, so a list that is found has at
  // least one piece to draw from.
  const auto pieces = _tableData_CommonEquip.find(eSlot);
  return pieces == _tableData_CommonEquip.end() ? nullptr : Qv::RandomUtils::Array(pieces->second);
}

int GameTable_Item::GetEquipUpgradeBasicExpByGrade(int grade) const {
  return _equipUpgrade.contains(grade) ? _equipUpgrade.at(grade).basicExp : 0;
}

int GameTable_Item::GetEquipUpgradeLevelAddExpByGrade(int grade) const {
  return _equipUpgrade.contains(grade) ? _equipUpgrade.at(grade).levelAddExp : 0;
}

std::vector<Ptr<GameItemData_Coupon>> GameTable_Item::FindCouponDataAll(std::string_view szStoreTid) const {
  // Product ids are compared exactly here, letter case included, unlike look-ups by key in the
  // tables.
  return FindRows(_tableData_Coupon.Values(),
                  [&](const auto& coupon) { return std::ranges::count(coupon.storeTids, szStoreTid) > 0; });
}

bool GameTable_Item::CheckExclusion_BuffItem(eGameRuleType::e ruleType, std::string_view buffItem,
                                             bool isNuclearMode) const {
  const Ptr<GameItemData_BuffItem> buff = _tableData_BuffItem[buffItem];
  // An unknown buff, an unset rule type and nuclear mode count as excluded before the buff's own
  // list is consulted.
  if (!buff || ruleType == eGameRuleType::Max || isNuclearMode) return true;
  return std::ranges::count(buff->m_exclusionRule, ruleType) > 0;
}

float GameTable_Item::GetApplyBuffParameter(std::string_view buffItemTid) const {
  // The search runs over the item kinds rather than the buff table alone, so a miss is logged, and
  // the parameter is then 0.
  const Ptr<GameItemData_BuffItem> buff = FindItemData(buffItemTid, true).As<GameItemData_BuffItem>();
  return buff ? buff->m_parameter : 0;
}

Ptr<GameItemData_CharacterPiece> GameTable_Item::FindCharacterPiece(std::string_view charTid) const {
  return FindRow(_tableData_CharacterPiece.Values(),
                 [&](const auto& piece) { return piece.m_characterTid == charTid; });
}

int GameTable_Item::GetPieceCount(std::string_view targetCharTid,
                                  std::span<const Ptr<ServerData_Item>> userItemList) const {
  const Ptr<GameItemData_CharacterPiece> piece = FindCharacterPiece(targetCharTid);
  if (!piece) {
    // A character without a piece item is only a warning and counts as owning 0 pieces.
    TableLog::Warning(Format("#로그 [GameTable_Actor] {0} Piece is not found !", targetCharTid));
    return 0;
  }
  int count = 0;
  for (const Ptr<ServerData_Item>& stack : userItemList) {
    if (stack && piece->CheckEqual(stack->itemTid)) count = static_cast<int>(stack->stackCount);
  }
  return count;
}

int GameTable_Item::GetPieceCountWithRarity(const ServerData_Actor& pActor) {
  const int rarity = pActor.GetCharacterRarity();
  // The range check guards the array access below; a rarity outside the four known ones is worth 0
  // pieces.
  if (rarity < 0 || rarity >= std::ssize(kRarities)) return 0;
  return GameTable_EnvVars::GetVarInt(kRarities[rarity].duplicatePieces);
}

int GameTable_Item::GetPieceCountWithRarity(const ActorTableData_PC& pActor) {
  const std::vector<std::string> parts = Strings::Split(pActor.characterRarity, '_');
  // A text such as "A_B_SR" splits into three parts, and the part at index 2, "SR", selects the
  // variable. Fewer parts or an unknown name give 0. The comparison is case-sensitive.
  if (parts.size() <= kRarityPart) return 0;
  const auto rarity = std::ranges::find(kRarities, parts[kRarityPart], &Rarity::name);
  return rarity == std::end(kRarities) ? 0 : GameTable_EnvVars::GetVarInt(rarity->duplicatePieces);
}

eRuneCreateType::e GameTable_Item::BucketOfGrade(int grade) {
  // Bounds are inclusive and tested from low to highest, so they have to ascend. With bounds of 3
  // and 6 for low and middle, grade 3 is Low and grade 4 is Mid. A grade above the four bounds is
  // filed under Low.
  const auto isUpTo = [grade](eGameEnvVar::e bound) { return grade <= GameTable_EnvVars::GetVarInt(bound); };
  if (isUpTo(eGameEnvVar::GAME_SYMBOL_LOW_GRADE_PRODUCT)) return eRuneCreateType::Low;
  if (isUpTo(eGameEnvVar::GAME_SYMBOL_MIDDLE_GRADE_PRODUCT)) return eRuneCreateType::Mid;
  if (isUpTo(eGameEnvVar::GAME_SYMBOL_HIGH_GRADE_PRODUCT)) return eRuneCreateType::High;
  if (isUpTo(eGameEnvVar::GAME_SYMBOL_HIGHEST_GRADE_PRODUCT)) return eRuneCreateType::Highest;
  return eRuneCreateType::Low;
}

const RuneList& GameTable_Item::GetSerializedRunes(bool bActorRunes, int nGrade) const {
  return GetSerializedRunes(bActorRunes, BucketOfGrade(nGrade));
}

const RuneList& GameTable_Item::GetSerializedRunes(bool bActorRunes, eRuneCreateType::e eType) const {
  // The result refers to the table's own list, not a copy. A type outside the buckets, such as
  // Max, makes at() throw.
  return (bActorRunes ? _actorRunes : _equipRunes).at(eType).runes;
}

const SortedRuneItemList& GameTable_Item::GetSerializedSortedRuneList(bool bActorRunes,
                                                                      eRuneCreateType::e eType) const {
  return (bActorRunes ? _actorRunes : _equipRunes).at(eType).sorted;
}

Ptr<RuneUpgradeCostData> GameTable_Item::GetUpgradeCost(int nLevel) const {
  // Costs are stored by position, so level 1 is found at index 0.
  return RowAt(_runeUpgradeCostData, nLevel - 1);
}

Ptr<GameItemData_Rune> GameTable_Item::GetUpgradeTargetRuneRandomize(std::string_view szGroupID) const {
  const auto group = _runeUpgradeGroup.find(szGroupID);
  // As with common equipment, a group exists only once a rune has been added, so the draw has
  // something to choose from. An unknown group gives null.
  return group == _runeUpgradeGroup.end() ? nullptr : Qv::RandomUtils::Array(group->second);
}

int GameTable_Item::GetSetItemActivatedEffectCount(const ServerData_Actor& pActorData, Ref<IUserDataConstruct> pOwner,
                                                   std::string_view szSetRuneTid) const {
  const Ptr<RuneSetItemData> set = GetRuneSetItemData(szSetRuneTid);
  // A required count below 1 has to stop here, because the last line uses the count minus one as
  // an index.
  if (!set || !pOwner || set->requireCount < 1) return 0;

  std::vector<int> counts;
  for (const auto& rune : set->FindWornRunes(*pOwner, pActorData.rune))
    counts.push_back(rune->GetActivatedEffectCount());
  if (std::ssize(counts) < set->requireCount) return 0;
  // With 3 runes required and counts of 1, 3, 2 and 2, the order becomes 3, 2, 2, 1 and the entry
  // at index 2 gives 2. Extra weaker runes therefore do not lower the result.
  std::ranges::sort(counts, std::greater());
  return counts[set->requireCount - 1];
}

std::string GameTable_Item::GetRandomSetRuneTidByRequireCount(int requireCount) const {
  const auto candidates =
      FindRows(_runeSetDatas.Values(), [&](const RuneSetItemData& set) { return set.requireCount == requireCount; });
  // The draw below indexes into the candidates, so an empty list has to leave first.
  if (candidates.empty()) return {};
  const auto weightOf = [](const RuneSetItemData& set) { return set.probability; };
  return candidates[DrawByWeight(candidates, weightOf, 0)]->TId();
}
