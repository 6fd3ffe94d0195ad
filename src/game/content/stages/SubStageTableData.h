#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "base/Ptr.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"

class ActorTableData_PC;
class GameItemData;
class IconTableData;
class RandomBoxTableData;
class SheetRow;

/// The drop ratio of something that always drops.
inline constexpr int kCertainDrop = 1'000'000;

/// An item or a box that a stage may drop; exactly one of the two is set.
struct DropItemInfo {
  Ptr<GameItemData> item;
  Ptr<RandomBoxTableData> randomBox;
  int itemCountMin = 0;
  int itemCountMax = 0;
  int dropRatio = 0;
};

/// A character that a stage or a box may give.
struct DropActorInfo {
  Ptr<ActorTableData_PC> actor;
  uint8_t grade = 0;
  uint32_t exp = 0;
  int dropRatio = 0;
};

/// What lies on the ground: the gold of each kind of enemy, and the box that one of them may carry.
struct DropGoldAndEquipInfo {
  int goldDropEnpcMin = 0;
  int goldDropEnpcMax = 0;
  int goldDropEnpcHeavyMin = 0;
  int goldDropEnpcHeavyMax = 0;
  int goldDropEnpcBossMin = 0;
  int goldDropEnpcBossMax = 0;
  int goldDropEnpcBoxMin = 0;
  int goldDropEnpcBoxMax = 0;
  std::string boxRewardTid;
  int boxRewardRate = 0;
};

/// The carried box of a stage that was never cleared. Its first-clear items are in `firstPlay_dropItemInfo`.
struct FirstPlay_StageDropInfo {
  std::string FirstPlay_boxRewardTid;
  int FirstPlay_boxRewardRate = 0;
};

/// One playable stage, of any mode.
class SubStageTableData {
 public:
  virtual ~SubStageTableData() = default;

  /// Reads the columns that every stage sheet has. Without `bParseReward` only the first clear drops anything.
  void Parse(const SheetRow& row, bool bParseReward);
  /// The playable character who stands for the stage on the map, if any.
  Ptr<ActorTableData_PC> GetBossActor() const;

  std::string tid;
  /// The round's position in the whole scenario, shared by all of its variants.
  int globalStageIndex = std::numeric_limits<int>::max();
  std::string stageName;
  int parentMainStage = 0;
  /// Counted from 1.
  int roundIndex = 0;
  /// The name of the level document.
  std::string scenarioName;
  Ptr<IconTableData> scenarioImage;
  int scenarioLevel = 0;
  int recommendOverall = 0;
  bool isNuclearMode = false;
  eDifficulty::e scenarioDifficulty = eDifficulty::Normal;
  eActorElementType::e stageElement = eActorElementType::Max;
  std::array<int, eActorElementType::Max> enpcElementRatio{};
  std::string dramaStageStart;
  std::string dramaPreEnd;
  std::string dramaPostEnd;
  int64_t requireCost = 0;
  eCostType::e requireCostType = eCostType::Max;
  int64_t accountExpReward = 0;
  int64_t rewardCombo = 0;
  int64_t rewardOverKill = 0;
  float clearTime = 0;
  uint32_t clearExp = 0;
  int rewardMoneyMin = 0;
  int rewardMoneyMax = 0;
  int rewardCash = 0;
  std::string missionTitle;
  std::string missionRuleText;
  std::string targetBoss;
  std::string rewardName;
  std::vector<Ptr<DropItemInfo>> dropItemInfo;
  std::vector<Ptr<DropItemInfo>> firstPlay_dropItemInfo;
  std::vector<Ptr<DropActorInfo>> dropActorInfo;
  DropGoldAndEquipInfo dropGoldAndEquipInfo;
  FirstPlay_StageDropInfo firstPlayStageDropInfo;
  /// A number whose meaning the mode decides, such as the idle mode's coupons for a victory.
  int vauleInt = 0;
};

class SubStageTableData_Daily : public SubStageTableData {
 public:
  eWeekType::e weekType = eWeekType::Max;
  int stageGroup = 0;
};

using StageList = std::vector<Ptr<SubStageTableData>>;
