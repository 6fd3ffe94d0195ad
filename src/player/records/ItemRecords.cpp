/*
 * Derives the level, cost and feeding value of equipment from its experience and its design-table
 * row. The level is not stored but looked up from the experience on each call, so the two cannot
 * drift apart. The row is found by table id each time, and an unknown id yields zero or a refusal.
 */
#include "player/records/ItemRecords.h"

#include <algorithm>

#include "base/Math.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"

namespace {

using Env = GameTable_EnvVars;

// Indexed by rarity minus 1, so the entries have to stay in rising order.
constexpr eGameEnvVar::e kCostRatioByRarity[] = {
    eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY1, eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY2,
    eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY3, eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY4,
    eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY5};

// Callers test the result for null before they read the row.
Ptr<GameItemData_Equipment> FindEquipment(const std::string& tid) {
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, tid).As<GameItemData_Equipment>();
}

}  // namespace

void ServerData_Item::Describe(Fields& f) { FIELDS(f, itemTid, stackCount); }

void ServerData_Item_Equip::Describe(Fields& f) {
  FIELDS(f, uniqueID, ownerUniqueID, exp, limit, rune);
  OPTIONAL_FIELDS(f, tId);
}

void ServerData_Item_Rune::Describe(Fields& f) {
  FIELDS(f, uniqueID, ownerUniqueID, valueRatio, runeUpgradeCnt);
  OPTIONAL_FIELDS(f, tId);
}

void ServerData_FieldGuideBuffChar::Describe(Fields& f) {
  FIELDS(f, lv);
  OPTIONAL_FIELDS(f, tid);
}

void ServerData_FieldGuideBuff::Describe(Fields& f) { FIELDS(f, chars, selected); }

uint8_t ServerData_Item_Equip::GetCurLevel() const { return Env::GetEquipLevelByExp(exp); }

uint8_t ServerData_Item_Equip::GetMaxLevel() const { return Env::GetVarInt(eGameEnvVar::GAME_EQUIPMENT_MAX_LEVEL); }

eServerResult::e ServerData_Item_Equip::CanUpgrade() const {
  const auto row = FindEquipment(tId);
  // A missing row or a piece flagged exclusiveOnlyExpProvide gives the same MaxLevel error as a
  // piece at the top level.
  const bool canGrow = row && !row->exclusiveOnlyExpProvide && GetCurLevel() < GetMaxLevel();
  return canGrow ? eServerResult::OK_Success : eServerResult::GameErr_MaxLevel;
}

uint32_t ServerData_Item_Equip::GetProvideExp(const std::string& szTargetEquipTid) const {
  const auto row = FindEquipment(tId);
  if (!row) return 0;
  uint32_t provided = row->fixedProvideExp + Env::GetEquipProvideExpByLevel(GetCurLevel());
  const uint32_t previousLevelExp = Env::GetEquipReqExpByLevel(GetCurLevel() - 1);
  if (previousLevelExp < exp) {
    provided += Math::RoundToInt(Env::GetVarFloat(eGameEnvVar::CHAR_ADDITIONAL_REMAINING_EXP) *
                                 static_cast<float>(exp - previousLevelExp));
  }
  // The bonus applies to the fixed part alone, not to what the level adds: with a fixed value of
  // 100 and a ratio of 0.5 it adds 50.
  return provided + Math::ToInt(IsGivingExtraProvideExp(szTargetEquipTid) * static_cast<float>(row->fixedProvideExp));
}

// Returns a ratio, not a yes or no. An exclusive piece gets its own ratio whatever the target's
// element; other pieces need a real element that equals the target's.
float ServerData_Item_Equip::IsGivingExtraProvideExp(const std::string& szTargetEquipTid) const {
  const auto target = FindEquipment(szTargetEquipTid);
  const auto row = FindEquipment(tId);
  if (!target || !row) return 0;
  if (!row->exclusive.empty()) return Env::GetVarFloat(eGameEnvVar::EQUIP_PRIVATE_ADDITIONAL_EXP);
  if (row->typeRestraint == eActorElementType::None || row->typeRestraint == eActorElementType::Max) return 0;
  return row->typeRestraint == target->typeRestraint ? Env::GetVarFloat(eGameEnvVar::EQUIP_SAME_PROPERTY_ADDITIONAL_EXP)
                                                     : 0;
}

float ServerData_Item_Equip::GetExpRatio() const {
  const int level = GetCurLevel();
  const uint32_t start = Env::GetEquipReqExpByLevel(level);
  const uint32_t end = Env::GetEquipReqExpByLevel(level + 1);
  // The top level has no next one to progress towards.
  if (end <= start) return static_cast<float>(level);
  // With level 3 starting at 300 and level 4 at 500, 400 experience gives 3 + 100 / 200 = 3.5.
  return static_cast<float>(level) + static_cast<float>(exp - start) / static_cast<float>(end - start);
}

int64_t ServerData_Item_Equip::GetUseToMaterialCost() const {
  const auto row = FindEquipment(tId);
  if (!row) return 0;
  // An exclusive piece is priced one rarity higher, up to the last: grade 4 becomes 5, and grade 5
  // stays at 5. The clamp also keeps the index below within the array.
  const int rarity = std::clamp<int>(row->grade + (row->exclusive.empty() ? 0 : 1), 1, std::size(kCostRatioByRarity));
  const float byRarity =
      Math::Round(Env::GetVarFloat(kCostRatioByRarity[rarity - 1]) * static_cast<float>(row->fixedProvideExp));
  return Math::ToInt64(byRarity + static_cast<float>(Env::Instance()->UsingEquipMatCost().at(GetCurLevel())));
}

int ServerData_Item_Equip::GetRuneSlotCount() const {
  const auto row = FindEquipment(tId);
  if (!row || row->exclusiveOnlyExpProvide) return 0;
  // Grade 1 has no slot, grade 3 has 2, and grade 4 or more has 3.
  return std::clamp(row->grade - 1, 0, kRuneSlots);
}
