/*
 * Turns rune definitions into numbers and lists: stat values from rolled ratios, the count of set
 * effects a grade reaches, and runes matched or parted by set. Stat queries end in
 * GetStatValueByRatio, so interpolation and rounding stay in one place. The set queries keep no
 * state and read the owner's records or the game variables on each call.
 */
#include "game/content/items/GameItemData_Rune.h"

#include "base/Math.h"
#include "game/content/ContentCells.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"

namespace {

constexpr int kFullRatio = 100;
constexpr int kSmallSet = 3;
constexpr int kLargeSet = 5;

float ValueAt(const RuneStat& stat, int ratio) {
  return GameItemData_Rune::GetStatValueByRatio(stat.statType, stat.statValueMax, stat.statValueMin, ratio);
}

}  // namespace

Ptr<EquipmentStat> RuneSetItemData::GetEquipStat(int nIndex) const {
  return nIndex >= 0 && nIndex < std::ssize(setEffect) ? New<EquipmentStat>(setEffect[nIndex]) : nullptr;
}

RuneList RuneSetItemData::FindWornRunes(const IUserDataConstruct& owner, std::span<const int64_t> uniqueIDs) const {
  RuneList worn;
  for (const int64_t uniqueID : uniqueIDs) {
    const Ptr<ServerData_Item_Rune> record = owner.FindRuneItemState(uniqueID);
    // An id without a record or a definition is passed over, while an id listed twice counts
    // twice.
    const Ptr<GameItemData_Rune> rune = record ? GameTable_Item::Instance()->TableData_Rune()[record->tId] : nullptr;
    if (rune && rune->setItemData && rune->setItemData->CheckEqual(TId())) worn.push_back(rune);
  }
  return worn;
}

float GameItemData_Rune::GetStatValueByRatio(eActorStatParam::e eStat, float fMax, float fMin, int nRatio) {
  // A range of 10 to 15 at ratio 25 gives 5 * 0.25 + 10 = 11.25, which is then rounded to 11 for
  // attack.
  const float value = (fMax - fMin) * (static_cast<float>(nRatio) * 0.01f) + fMin;
  const bool isWhole = eStat == eActorStatParam::HP || eStat == eActorStatParam::ATK || eStat == eActorStatParam::DEF;
  return isWhole ? Math::Round(value) : value;
}

float GameItemData_Rune::GetStatByLevel(eActorStatParam::e eStat, std::span<const int> vStatRatios) const {
  // A missing ratio counts as 0, which yields the stat's minimum. If both stats have the same
  // type, their values add up.
  const auto ratio = [&](size_t slot) { return slot < vStatRatios.size() ? vStatRatios[slot] : 0; };
  float total = 0;
  if (statValue1.statType == eStat) total += ValueAt(statValue1, ratio(0));
  if (statValue2.statType == eStat) total += ValueAt(statValue2, ratio(1));
  return total;
}

EquipmentStat GameItemData_Rune::GetStatByIndex(int nSlot, int nStatRatio) const {
  if (nSlot != 0 && nSlot != 1) return {};
  const RuneStat& stat = nSlot == 0 ? statValue1 : statValue2;
  return {stat.statType, ValueAt(stat, std::clamp(nStatRatio, 0, kFullRatio))};
}

int GameItemData_Rune::GetActivatedEffectCount() const {
  const int start = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_SET_EFFECT_START);
  if (grade < start) return 0;
  const int step = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_SET_EFFECT_UPGRADE);
  // With a start of 3 and a step of 2, grades 3 and 4 give 1 and grade 5 gives 2. The zero check
  // keeps the division valid.
  return step == 0 ? 1 : (grade - start) / step + 1;
}

void SortedRuneItemList::Sort(const RuneList& runeList) {
  for (const Ptr<GameItemData_Rune>& rune : runeList) {
    // No set counts as size 0, which sends the rune to the normal list together with sets of other
    // sizes than 3 and 5.
    const int setSize = rune->setItemData ? rune->setItemData->requireCount : 0;
    if (setSize == kSmallSet || setSize == kLargeSet) {
      FindOrAdd(setSize == kSmallSet ? dic3SetRuneGroups : dic5SetRuneGroups, rune->setItemData->TId()).push_back(rune);
    } else {
      vNormalRuneGroups.push_back(rune);
    }
  }
}
