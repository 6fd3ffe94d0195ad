/*
 * Turns one sheet row into a stage: its texts, rules, entry cost, rewards and drops. `Parse` reads
 * the plain columns itself and leaves the numbered drop columns to helpers, which resolve ids
 * through the item, box and actor tables, so those tables must be usable by then. The stage's
 * place in the scenario isn't set here; the loader fills in the episode and global index
 * afterwards.
 */
#include "game/content/stages/SubStageTableData.h"

#include "base/Math.h"
#include "game/content/ContentCells.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"

namespace {

constexpr int kItemDropColumns = 5;
constexpr int kActorDropColumns = 2;
/// In the order of the elements.
constexpr const char* kElementRatioColumns[] = {"ENPCRatio_Fighter", "ENPCRatio_Professional", "ENPCRatio_Assassin",
                                                "ENPCRatio_Light", "ENPCRatio_Dark"};

Ptr<ActorTableData_PC> FindCharacter(const std::string& tid) {
  return GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(tid);
}

/// The list ends at the first id that is empty or names nothing.
std::vector<Ptr<DropItemInfo>> ReadItemDrops(const SheetRow& row, const std::string& prefix) {
  // The prefix selects the set of columns: "FirstPlay_" reads the first-clear items, an empty
  // prefix the regular ones.
  std::vector<Ptr<DropItemInfo>> drops;
  for (int n = 1; n <= kItemDropColumns; ++n) {
    const std::string tid = row.Text(Numbered(prefix + "ItemRewardTid{0}", n));
    if (!GameTableData::IsAvailableID(tid)) break;

    const auto drop = New<DropItemInfo>();
    drop->item = GameTable_Item::Instance()->FindItemData(tid, false);
    // Boxes are searched only when no item has the id, which is what keeps `item` and `randomBox`
    // from both being set.
    if (!drop->item) drop->randomBox = GameTable_RandomBox::Instance()->FindRandomBoxData(tid);
    if (!drop->item && !drop->randomBox) break;
    // The sheet has a single count, so both bounds get it: a count of 3 always means exactly 3.
    drop->itemCountMin = drop->itemCountMax = row.Int(Numbered(prefix + "ItemRewardCount{0}", n));
    drop->dropRatio = row.Int(Numbered(prefix + "ItemRewardRate{0}", n));
    drops.push_back(drop);
  }
  return drops;
}

std::vector<Ptr<DropActorInfo>> ReadActorDrops(const SheetRow& row) {
  std::vector<Ptr<DropActorInfo>> drops;
  for (int n = 1; n <= kActorDropColumns; ++n) {
    const std::string tid = row.Text(Numbered("CharRewardTid{0}", n));
    const Ptr<ActorTableData_PC> actor = GameTableData::IsAvailableID(tid) ? FindCharacter(tid) : nullptr;
    // Unlike the item list, a gap here doesn't end the reading: the second character still counts
    // if the first column is empty or unknown.
    if (!actor) continue;

    const auto drop = drops.emplace_back(New<DropActorInfo>());
    drop->actor = actor;
    drop->grade = row.Byte(Numbered("CharRewardGrade{0}", n));
    const uint8_t level = row.Byte(Numbered("CharRewardLevel{0}", n));
    // The level itself isn't kept, only experience. The lookup takes the level below the one in
    // the sheet, so a character given at level 5 gets the value stored for level 4.
    drop->exp = GameTable_EnvVars::GetReqExpByLevel(static_cast<uint8_t>(level - 1));
    drop->dropRatio = row.Int(Numbered("CharRewardRate{0}", n));
  }
  return drops;
}

// The columns are marked optional because sheets of several modes pass through the same `Parse`.
DropGoldAndEquipInfo ReadGroundDrops(const SheetRow& row) {
  return {.goldDropEnpcMin = row.Int(Optional("goldDropEnpcMin")),
          .goldDropEnpcMax = row.Int(Optional("goldDropEnpcMax")),
          .goldDropEnpcHeavyMin = row.Int(Optional("goldDropEnpcHeavyMin")),
          .goldDropEnpcHeavyMax = row.Int(Optional("goldDropEnpcHeavyMax")),
          .goldDropEnpcBossMin = row.Int(Optional("goldDropEnpcBossMin")),
          .goldDropEnpcBossMax = row.Int(Optional("goldDropEnpcBossMax")),
          .goldDropEnpcBoxMin = row.Int(Optional("goldDropEnpcBoxMin")),
          .goldDropEnpcBoxMax = row.Int(Optional("goldDropEnpcBoxMax")),
          .boxRewardTid = row.Id(Optional("boxRewardTid"), Cells::IsBox),
          .boxRewardRate = row.Int(Optional("boxRewardRate"))};
}

}  // namespace

// Checks neither the round number nor whether the difficulty is in range; a caller that uses them
// as positions, such as `AddRound`, must do so itself.
void SubStageTableData::Parse(const SheetRow& row, bool bParseReward) {
  tid = row.Tid();
  roundIndex = row.Int("Round");
  scenarioName = row.Text("ScenarioName");
  scenarioImage = row.Icon("ScenarioImage");
  stageName = row.TextKey("StageName");
  missionTitle = row.TextKey("MissionTitle");
  missionRuleText = row.TextKey("MissionRuleText");
  targetBoss = row.Id("TargetBoss", Cells::IsCharacter);
  dramaStageStart = row.Text("Drama_Stage_Start");
  dramaPreEnd = row.Text("Drama_Stage_Pre_End");
  dramaPostEnd = row.Text("Drama_Stage_Post_End");
  vauleInt = row.Int("Value_Int");

  scenarioLevel = row.Int("StageLevel");
  scenarioDifficulty = row.Enum("StageDifficulty", eDifficulty::Normal);
  isNuclearMode = row.Bool("IsNuclear");
  recommendOverall = row.Int("RecommendOverall");
  clearTime = static_cast<float>(row.Int("StageClearTime"));
  stageElement = row.Enum("StageElement", eActorElementType::Max);
  // The position in the column list is also the element's position in `enpcElementRatio`, so the
  // two orders must stay the same. Fractions are rounded: 12.6 is stored as 13.
  for (size_t element = 0; element < std::size(kElementRatioColumns); ++element) {
    enpcElementRatio[element] = Math::RoundToInt(row.Float(kElementRatioColumns[element]));
  }

  requireCostType = row.Enum("AdmissionCostType", eCostType::Max);
  requireCost = row.Long("AdmissionCostValue");
  accountExpReward = row.Long("AccountExpReward");
  clearExp = row.UInt("ExpReward");
  rewardCombo = row.Long("ComboReward");
  rewardOverKill = row.Long("OverkillReward");
  rewardMoneyMin = row.Int("MoneyRewardMin");
  rewardMoneyMax = row.Int("MoneyRewardMax");
  rewardCash = row.Int("CashReward");

  dropGoldAndEquipInfo = ReadGroundDrops(row);
  firstPlayStageDropInfo = {row.Id(Optional("FirstPlay_boxRewardTid"), Cells::IsBox),
                            row.Int(Optional("FirstPlay_boxRewardRate"))};
  firstPlay_dropItemInfo = ReadItemDrops(row, "FirstPlay_");
  // Only the reward name and the regular character and item drops depend on the flag. Columns
  // needed in either case must be read above this line.
  if (!bParseReward) return;
  rewardName = row.TextKey("RewardName");
  dropActorInfo = ReadActorDrops(row);
  dropItemInfo = ReadItemDrops(row, "");
}

Ptr<ActorTableData_PC> SubStageTableData::GetBossActor() const {
  // Most callers can expect null here: it is returned both when the stage names no boss and when
  // the lookup finds no such character.
  return targetBoss.empty() ? nullptr : FindCharacter(targetBoss);
}
