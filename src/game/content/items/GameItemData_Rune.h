#pragma once

#include <span>

#include "game/content/items/GameItemData.h"

class GameItemData_Rune;
class IUserDataConstruct;

using RuneList = std::vector<Ptr<GameItemData_Rune>>;

/// One of a rune's two stats. A rolled ratio from 0 to 100 places its value within the range.
struct RuneStat {
  eActorStatParam::e statType = eActorStatParam::Max;
  float statValueMin = 0;
  float statValueMax = 0;
};

/// A family of runes that gives more when enough of them are worn together.
class RuneSetItemData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// Null outside the list of effects.
  Ptr<EquipmentStat> GetEquipStat(int nIndex) const;
  /// The definitions of those of the owner's runes, given by unique id, that belong to the set.
  RuneList FindWornRunes(const IUserDataConstruct& owner, std::span<const int64_t> uniqueIDs) const;
  int GetSetItemCount(const IUserDataConstruct& pUserData, std::span<const int64_t> vArray) const {
    return static_cast<int>(FindWornRunes(pUserData, vArray).size());
  }

  Ptr<IconTableData> iconData;
  std::string nameLocale;
  int probability = 0;
  int requireCount = 0;
  std::vector<EquipmentStat> setEffect;
};

class GameItemData_Rune : public GameItemDataOf<eItemType::RUNE> {
 public:
  using GameItemDataOf::GameItemDataOf;

  /// Hit points, attack and defence come out as whole numbers.
  static float GetStatValueByRatio(eActorStatParam::e eStat, float fMax, float fMin, int nRatio);
  float GetStatByLevel(eActorStatParam::e eStat, std::span<const int> vStatRatios) const;
  /// Slot 0 or 1 at a ratio kept within 0 to 100; `Max` and 0 for any other slot.
  EquipmentStat GetStatByIndex(int nSlot, int nStatRatio) const;
  /// How many of its set's effects a rune of this grade can switch on.
  int GetActivatedEffectCount() const;
  bool IsActorRune() const { return equipSlot == eRuneEquipSlot::ACTOR; }

  uint8_t grade = 0;
  eRuneEquipSlot::e equipSlot = eRuneEquipSlot::Max;
  std::string combineGroupID;
  std::string exclusive;
  /// Counted from 0; -1 fits any slot.
  int exclusiveSlot = -1;
  /// The combine group that a combination draws its result from; empty at the top grade.
  std::string upgradeTargetTid;
  eCostType::e decompReward = eCostType::Max;
  int decompItemCount = 0;
  RuneStat statValue1;
  RuneStat statValue2;
  Ptr<RuneSetItemData> setItemData;
};

/// The runes of one grade bucket, parted by the size of their set.
class SortedRuneItemList {
 public:
  /// Appends; nothing is cleared first.
  void Sort(const RuneList& runeList);

  RuneList vNormalRuneGroups;
  Qv::QvTableKeyFastHash<RuneList> dic3SetRuneGroups;
  Qv::QvTableKeyFastHash<RuneList> dic5SetRuneGroups;
};
