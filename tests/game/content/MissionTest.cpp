/*
 * Checks mission, field guide and battle pass lookups against the sheets, some of them replaced by
 * small hand-made rows. A test that changes rows does so before it first asks for a table, so that
 * the lookups work on the changed sheets. The player's state is handed to the pass lookups as an
 * argument, and a test alters it through shared records between two calls.
 */
#include "framework/core/locale/QvLocaleTable.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "player/records/MissionRecords.h"
#include "player/records/StoreRecords.h"
#include "support/game/ContentTest.h"

namespace {

using MissionTest = ContentTest;

Ptr<ServerData_MissionData_RewardTypeINT> Total(const char* aid, int rewarded) {
  auto entry = New<ServerData_MissionData_RewardTypeINT>();
  entry->aid = aid;
  entry->rewarded = rewarded;
  return entry;
}

TEST_F(MissionTest, LaddersAndEpisodesAreFoundByPosition) {
  // The rows are out of order: Q001 has index 2 first and index 1 last. Position 0 must still give
  // Q001 sorted by QuestIndex, and the count of 2 is of groups, not of the three rows.
  ReplaceRows("mission_Quest", {{{"tid", "Later"}, {"QuestGroup", "Q001"}, {"QuestIndex", "2"}},
                                {{"tid", "Other"}, {"QuestGroup", "Q010"}, {"QuestIndex", "1"}},
                                {{"tid", "First"}, {"QuestGroup", "Q001"}, {"QuestIndex", "1"}}});
  const auto missions = GameTable_Mission::Instance();

  EXPECT_EQ(missions->GetAchievementData("MISSION_KILL_BOSS", 1)->targetValue, 10);
  EXPECT_FALSE(missions->GetAchievementData("MISSION_KILL_BOSS", 4));
  const auto quests = missions->FindQuestData(0);
  ASSERT_EQ(quests.size(), 2);
  EXPECT_EQ(quests[0]->TId(), "First");
  EXPECT_EQ(missions->QuestDataCount(), 2);
}

TEST_F(MissionTest, ADescriptionHoldsTheTargetAndTheTypesArgument) {
  Qv::QvLocaleTable::Initialize();
  Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, false);
  MissionTableData_Quest quest;
  quest.targetValue = 5;
  const auto type = GameTable_Mission::Instance()->FindMissionData(eMissionType::MISSION_CLEAR_EPISORD_HARD_CH2);

  EXPECT_EQ(quest.GetDescription(*type), "Clear 5 stages of chapter 2 on Hard");
  // The override replaces the whole sentence, so neither the target nor the type's chapter shows
  // any more.
  quest.scriptIdOverride = "Chapter_1_Name";
  EXPECT_EQ(quest.GetDescription(*type), "The Unlit Docks");
}

TEST_F(MissionTest, EachFieldGuideLevelCountsOnceForEveryCharacterThatReachedIt) {
  const auto bonus = [](const char* tid, const char* stat, const char* value) {
    return Row{{"Tid", tid}, {"StatType_01", stat}, {"StatValue_01", value}};
  };
  ReplaceRows("fieldBuff",
              {bonus("A", "HP", "10"), bonus("B", "ATK", "3"), bonus("C", "HP", "100"), bonus("D", "DEF", "7")});
  const std::vector totals = {Total("MISSION_Ivan_LEVEL_CUMULATIVE", 3), Total("MISSION_KILL_ENPC", 4),
                              Total("MISSION_Noa_LEVEL_CUMULATIVE", 1)};

  // Ivan reached level 3 and Noa level 1, so the first row counts twice and the next two once: HP
  // is 2 * 10 + 100 = 120. The 4 of MISSION_KILL_ENPC is no character level, so the fourth row
  // adds nothing, yet DEF keeps an entry of 0.
  const GameTable_Mission::StatTotals expected = {
      {eActorStatParam::HP, 120}, {eActorStatParam::ATK, 3}, {eActorStatParam::DEF, 0}};
  EXPECT_EQ(GameTable_Mission::Instance()->GetFieldGuideBuffStat_Total(totals), expected);
}

class BattlePassTest : public ContentTest {
 protected:
  static Ptr<BattlePassData> Level(const char* tid) {
    return GameTable_BattlePass::Instance()->GetPassDataWithTid(tid);
  }
};

TEST_F(BattlePassTest, TheStepsAroundThePointsOfThePassesFirstLevel) {
  const Ptr<ServerData_BattlePassData> states[] = {New<ServerData_BattlePassData>()};
  states[0]->tid = "BattlePass_Season1";
  const PlayerProgress player{.battlePassData = states};
  const auto first = Level("BattlePass_Season1");
  const auto threshold = [](const Ptr<BattlePassRewardData>& step) { return step ? step->rewardConditionVal : -1; };

  // A threshold met exactly counts as the previous step: 200 points give 200 behind and 300 ahead.
  // -1 means that there is no such step.
  for (const auto [points, previous, next] : {std::array{50, -1, 100}, {200, 200, 300}, {1500, -1, -1}}) {
    states[0]->passPoint = points;
    EXPECT_EQ(threshold(first->PrevReward(player)), previous);
    EXPECT_EQ(threshold(first->NextReward(player)), next);
  }

  EXPECT_EQ(first->ProgressLevelPass(player), first);
  states[0]->progressLevel = 1;
  const auto second = first->ProgressLevelPass(player);
  EXPECT_EQ(second->TId(), "BattlePass_Season1_Encore");
  EXPECT_EQ(second->FirstBattlePass(), first);
  // The loop above left the points at 1500, from where the second level's next step is 1700.
  EXPECT_EQ(threshold(second->NextReward(player)), 1700);
}

TEST_F(BattlePassTest, AChapterCountsOnceItsLastRoundIsCleared) {
  // A chapter ends with its eighth round, so 15 cleared rounds make one chapter and 16 make two.
  for (const auto& [rounds, chapters] : {std::pair{7, 0}, {8, 1}, {15, 1}, {16, 2}}) {
    const Bytes ranks[] = {Bytes(rounds, eGameClearRank::ToByte(eGameClearRank::C))};
    EXPECT_EQ(Level("BattlePass_Story")->myPassPoint({.stageState = ranks}), chapters);
  }
}

TEST_F(BattlePassTest, ThePaidTrackShowsInThePurchaseHistoryInAnyLetterCase) {
  const PlayerProgress player{.purchaseHistory = New<ServerData_Purchase>()};
  auto& purchase = *player.purchaseHistory->list.emplace_back(New<ServerData_PurchaseData>());
  purchase.id = "battlepass_season1purchase";
  purchase.lastTimeStamp = {1};

  EXPECT_TRUE(Level("BattlePass_Season1_Encore")->isPurchaseCash(player));
  EXPECT_FALSE(Level("BattlePass_Growth")->isPurchaseCash(player));
}

TEST_F(BattlePassTest, AChainThatLoopsIsCut) {
  // A leads to B and B back to A, so following the links would never end. B loses its forward link
  // and the log names it.
  ReplaceRows("passList",
              {{{"Tid", "A"}, {"NextLevelTid", "B"}}, {{"Tid", "B"}, {"PrevLevelTid", "A"}, {"NextLevelTid", "A"}}});
  const CapturedLog log;

  EXPECT_FALSE(Level("B")->nextPassData);
  EXPECT_TRUE(log.Contains("B is not listed in the order of its chain"));
}

}  // namespace
