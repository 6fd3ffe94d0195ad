/*
 * Checks how stages are ordered, opened, rewarded and pictured, along with the buffs and raids
 * tied to them. Lookups use zero-based episodes and rounds, and a round's place in the scenario is
 * one index shared by its difficulties. Player progress is passed in as bytes per difficulty, one
 * byte per round. Tests that change sheets do so before the first lookup, and those that expect
 * loading errors start capturing the log before it as well.
 */
#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "player/records/ContentRecords.h"
#include "support/game/ContentTest.h"

namespace {

using StageTest = ContentTest;
using enum eDifficulty::e;

TEST_F(StageTest, AllVariantsOfARoundShareItsPlaceInTheScenario) {
  const auto stages = GameTable_Stage::Instance();
  const int last = stages->TotalStageCount() - 1;

  // With eight rounds to an episode, episode 1 and round 2 give 1 * 8 + 2 = 10.
  EXPECT_EQ(stages->FindSubStageTableData(1, 2, Hell, true)->globalStageIndex, 10);
  EXPECT_EQ(stages->SerializedStages().at(10), stages->FindSubStageTableData(1, 2, Normal, false));
  EXPECT_EQ(stages->FindNextSubStage(0, 7, Hard, false), stages->FindSubStageTableData(1, 0, Hard, false));
  EXPECT_FALSE(stages->FindNextSubStage(stages->TableData().back()->stageGroup, 7, Hard, false));
  // Going back from the first Hard round leads to the last Normal one, but going on from the last
  // Normal round stays there and does not enter Hard. The first Normal round likewise stays where
  // it is.
  EXPECT_EQ(stages->GetPrevGlobalStageIndex(Hard, 0), (ScenarioPosition{last, Normal}));
  EXPECT_EQ(stages->GetPrevGlobalStageIndex(Normal, 0), (ScenarioPosition{0, Normal}));
  EXPECT_EQ(stages->GetNextGlobalStageIndex(Normal, last), (ScenarioPosition{last, Normal}));
}

TEST_F(StageTest, ARoundOpensAfterItsPredecessorAndTheEasierSeason) {
  struct Case {
    size_t normalCleared, hardCleared;
    eDifficulty::e difficulty;
    int main, sub;
    bool open;
    std::tuple<int, int, eDifficulty::e> reason;
  };
  // The round in a reason counts from 1, unlike the one asked for: round 1 of episode 0 waits for
  // {0, 1}. Hard opens after all 16 Normal rounds of the first two episodes, so 15 leave it closed
  // with {1, 8, Normal} as the reason. With 15 Normal and 3 Hard rounds, Hard round 4 of episode 1
  // names the end of Hard episode 0, not the round directly before it.
  const Case cases[] = {{0, 0, Normal, 0, 0, true, {0, 0, Normal}}, {0, 0, Normal, 0, 1, false, {0, 1, Normal}},
                        {8, 0, Normal, 1, 0, true, {0, 8, Normal}}, {15, 0, Hard, 0, 0, false, {1, 8, Normal}},
                        {16, 0, Hard, 0, 0, true, {0, 0, Hard}},    {15, 3, Hard, 1, 4, false, {0, 8, Hard}},
                        {16, 9, Hard, 1, 4, false, {1, 4, Hard}},   {16, 15, Hell, 0, 0, false, {1, 8, Hard}}};
  for (const Case& c : cases) {
    // Even the rank F counts as cleared when the next round is opened.
    const uint8_t cleared = eGameClearRank::ToByte(eGameClearRank::F);
    // The outer position is the difficulty, Normal first and Hard second.
    const Bytes ranks[] = {Bytes(c.normalCleared, cleared), Bytes(c.hardCleared, cleared)};
    const StageUnlock unlock =
        GameTable_Stage::Instance()->CheckPrevStageCleared(c.difficulty, c.main, c.sub, 1, {.stageState = ranks});

    // The distance from the start of the array is the number of the case, which a failure then
    // prints.
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(unlock.IsOpen(), c.open);
    EXPECT_EQ(std::tuple(unlock.reasonMain, unlock.reasonSub, unlock.reasonDifficulty), c.reason);
  }
}

TEST_F(StageTest, ItemDropsEndAtAGapWhileCharacterDropsSkipIt) {
  ReplaceRows("stageHunt", {{{"Tid", "Floor"},
                             {"ItemRewardTid1", "Mat_Serum"},
                             {"ItemRewardTid2", "Box_Gene"},
                             {"ItemRewardTid4", "Mat_Serum"},
                             {"CharRewardTid2", "PC_009_Noa"},
                             {"CharRewardLevel2", "1"},
                             {"ENPCRatio_Fighter", "2.5"},
                             {"ENPCRatio_Dark", "3.5"}}});
  const auto floor = GameTable_Stage::Instance()->HuntModeStages().at(0);

  // The item in slot 4 is lost because slot 3 is empty, while the character in slot 2 is found
  // although slot 1 is empty.
  ASSERT_EQ(floor->dropItemInfo.size(), 2);
  EXPECT_TRUE(floor->dropItemInfo[0]->item && floor->dropItemInfo[1]->randomBox);
  EXPECT_EQ(floor->dropActorInfo.size(), 1);
  // Halves round to the even number, so 2.5 becomes 2 and 3.5 becomes 4. The Fighter column fills
  // the first place of the ratios and Dark the fifth.
  EXPECT_THAT(floor->enpcElementRatio, testing::ElementsAre(2, 0, 0, 0, 4, 0));
}

TEST_F(StageTest, RoundsWithoutAPlaceOfTheirOwnAreReported) {
  AddRows("stageSub", {{{"Tid", "Twice"}, {"StageGroup", "0"}, {"Round", "1"}},
                       {{"Tid", "Orphan"}, {"StageGroup", "99"}, {"Round", "1"}},
                       {{"Tid", "Unnumbered"}, {"StageGroup", "0"}}});
  const CapturedLog log;

  // Twice claims the place of the first round, but the round registered first keeps it. Each of
  // the three added rows causes one error, in the order of the rows.
  EXPECT_EQ(GameTable_Stage::Instance()->SerializedStages().at(0)->tid, "Stage_1_1_Normal");
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("already registed"),
                                                 testing::HasSubstr("StageGroup"), testing::HasSubstr("Round")));
}

// A picture stands for one place: the hunt's floors, the daily dungeons, the raid's levels, the time attack's stages,
// the patrols and the clan battle that share a picture share their name, and an event dungeon's picture, on its hub
// and under its stages, is its own.
TEST_F(StageTest, ChallengeStagesOfDifferentNamesShowDifferentPictures) {
  const auto stages = GameTable_Stage::Instance();
  std::vector<Ptr<SubStageTableData>> all;
  for (const auto* list : {&stages->HuntModeStages(), &stages->RaidModeStages(), &stages->TimeAttackStages(),
                           &stages->IdleModeStages(), &stages->ClanBattleModeStages()})
    all.insert(all.end(), list->begin(), list->end());
  for (const auto& rounds : stages->DailyDungeonStages()) all.insert(all.end(), rounds.begin(), rounds.end());
  // Without this lower bound the checks below would also pass on empty lists.
  ASSERT_GT(all.size(), 20);

  std::map<std::string, std::string> nameOf;
  for (const auto& stage : all) {
    ASSERT_TRUE(stage->scenarioImage) << stage->tid;
    // emplace keeps the first name stored for a picture and returns that entry, so a later stage
    // is compared with the first one that used the picture.
    const auto [shown, fresh] = nameOf.emplace(stage->scenarioImage->TId(), stage->stageName);
    EXPECT_EQ(shown->second, stage->stageName) << stage->scenarioImage->TId() << " stands for both";
  }
  for (const Ptr<EventDungeonData>& dungeon : GameTable_Event::Instance()->DungeonList().Values()) {
    ASSERT_TRUE(dungeon->eventImage) << dungeon->TId();
    const auto [shown, fresh] = nameOf.emplace(dungeon->eventImage->TId(), dungeon->nameLocale);
    // The map still holds the pictures of the challenge stages, so an event picture must differ
    // from those as well as from other events, even where the names agree.
    EXPECT_TRUE(fresh) << dungeon->eventImage->TId() << " stands for " << dungeon->nameLocale << " and "
                       << shown->second;
    for (const auto& stage : dungeon->stages) EXPECT_EQ(stage->scenarioImage, dungeon->eventImage) << stage->tid;
  }
}

TEST_F(StageTest, FindsTheLastSRankStepBelowAClearCount) {
  const auto episode = GameTable_Stage::Instance()->FindMainStageTableData(0);

  // The step has to lie below the count: 3 clears do not find the step at 3, while 7 find the one
  // at 6.
  EXPECT_FALSE(episode->GetSRankRewardByClearCount(3, Hard));
  const auto step = episode->GetSRankRewardByClearCount(7, Hard);
  EXPECT_EQ(step->requireValue, 6);
  EXPECT_EQ(step->PrevReward()->requireValue, 3);
  EXPECT_EQ(step->NextReward()->requireValue, 8);
}

TEST_F(StageTest, ABuffAppliesToItsModesAndCharactersWithinItsWindow) {
  ReplaceRows("stageBuffData", {{{"Tid", "Buff"},
                                 {"ApplyDungeon", "RAID,HUNT"},
                                 {"ValidStartDateSecUTC", "20240101_000000"},
                                 {"ValidEndDateSecUTC", "20240101_000001"}}});
  // The only stat sits in slot 4, so empty slots before it must not end the reading.
  const Row bonus = {{"Buffid", "Buff"}, {"TargetActor", "A,B"}, {"StatType4", "ATK"}, {"StatValue4", "5"}};
  std::vector<Row> groups(2, bonus);
  groups[0]["Tid"] = "First";
  groups[1]["Tid"] = "Second";
  ReplaceRows("stageBuffStat", groups);
  const auto bonuses = [](eStageBuffType::e mode, const char* actor, int64_t sinceStart) {
    // The number is the start of 2024 in UTC as Unix milliseconds, the same moment as the start of
    // the window.
    return GameTable_StageBuff::Instance()->GetRunningStats(mode, actor, 1'704'067'200'000 + sinceStart).size();
  };

  // Both stat groups belong to the one buff, so each adds an entry. The window includes its two
  // ends: 0 and 1000 milliseconds are inside, -1 and 1001 outside.
  EXPECT_EQ(bonuses(eStageBuffType::HUNT, "B", 0), 2);
  EXPECT_EQ(bonuses(eStageBuffType::HUNT, "B", 1000), 2);
  EXPECT_EQ(bonuses(eStageBuffType::HUNT, "B", -1), 0);
  EXPECT_EQ(bonuses(eStageBuffType::HUNT, "B", 1001), 0);
  EXPECT_EQ(bonuses(eStageBuffType::HUNT, "C", 0), 0);
  EXPECT_EQ(bonuses(eStageBuffType::SCENARIO, "B", 0), 0);
}

TEST_F(StageTest, RaidsKnowTheirLevelsAndThePlayersLastOne) {
  AddRows("raidTid", {{{"Tid", "RAID_NORMAL"}}});
  AddRows("raidLevel", {{{"Tid", "Stray"}, {"RaidTid", "RAID_LOST"}}});
  const CapturedLog log;
  const auto raids = GameTable_Raid::Instance();
  EXPECT_THAT(log.Errors(), testing::ElementsAre("RaidTid=RAID_NORMAL is defined twice.",
                                                 "wrong RaidTid=RAID_LOST on raidLevelTable."));

  const Ptr<ServerData_RaidState> states[] = {New<ServerData_RaidState>()};
  states[0]->raidTid = "RAID_NORMAL";
  // A raid that was entered but has no cleared level yet starts at index 0.
  EXPECT_EQ(raids->GetLastPlayRaidIndex("RAID_NORMAL", {.raidState = states}), 0);
  states[0]->lastClearStage = "RAID_STAGE_02";
  EXPECT_EQ(raids->GetLastPlayRaidIndex("RAID_NORMAL", {.raidState = states}), 1);
  // The two lookups report an unknown stage differently: this one with -1, the next with the size
  // of the level list. A caller must compare with the right one before using the result as an
  // index.
  EXPECT_EQ(raids->GetRaidLimitLevel("RAID_NORMAL", "Stray"), -1);
  EXPECT_EQ(raids->GetStageTidIndex("RAID_NORMAL", "Stray"), raids->GetByRaidTid("RAID_NORMAL").size());
}

}  // namespace
