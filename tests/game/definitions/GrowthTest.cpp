/*
 * Checks the tables by which characters and equipment grow: materials for grades and
 * transcendence, skill steps, training, gene draws and limit abilities. The first test walks the
 * loaded rows of every playable character, and the others feed small rows or hand-built records
 * whose results can be worked out on paper. Rows are put in place before a test first asks for the
 * table that reads them, and a log is opened before that too, so that complaints raised while
 * reading are caught.
 */
#include "game/content/items/GameItemData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "game/definitions/growth/GameTable_ActorUpgradeMat.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "player/records/ActorRecords.h"
#include "support/game/ContentTest.h"

namespace {

using GrowthTest = ContentTest;

TEST_F(GrowthTest, EveryCharacterCanBeRaisedAllTheWay) {
  const CapturedLog log;
  // The log above is opened before any table is asked for, so the check at the end also covers
  // errors raised while the tables are read, not just those from the lookups in this loop.
  for (const auto& [id, character] : GameTable_Actor::Instance()->TableData_PC()) {
    SCOPED_TRACE(id);
    const auto actor = ServerData_Actor::Create(id, 1, 0);
    const std::string element = Enums::ToString(character->GetActorElement());
    const auto materials = GameTable_ActorUpgradeMat::Instance();

    // A step is looked up by the grade it starts from, so the loop stops short of maxGrade. The
    // material is resolved for this character's id, and the id it yields must contain the name of
    // the character's element.
    for (int grade = character->startGrade; grade < character->maxGrade; ++grade) {
      EXPECT_THAT(materials->FindMaterialData(*actor, true, grade)->reqMaterials.at(0)->GetItem(id)->TId(),
                  testing::HasSubstr(element));
    }
    // Steps count from 0 here, so step 0 leads to transcendence 1, which is the number that the
    // failure message prints.
    for (int trans = 0; trans < GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_MAX_TRANS_VALUE); ++trans) {
      // A transcendence takes a copy of the character along, so its picker opens in play.
      const auto step = materials->FindMaterialData(*actor, false, trans);
      // The step is dereferenced on the next line, so a missing one has to end the test here.
      ASSERT_TRUE(step);
      EXPECT_GE(step->reqSameGradeCharCount, 1) << "transcendence " << trans + 1;
    }
    // Unlike the grades above, this range includes its end: a maxGrade of 5 means six lookups, for
    // levels 0 to 5.
    for (int level = 0; level <= character->maxGrade; ++level) {
      const auto cost = GameTable_ActorReinforce::Instance()->FindCostByLevel(*actor, level, true);
      EXPECT_EQ(cost->reqMaterials.at(0)->GetItem(*character)->TId(), "Mat_Sigil_" + element);
    }
    EXPECT_TRUE(GameTable_ActorTraining::Instance()->GetTrainingData(character->growthTypeTid));
    EXPECT_TRUE(GameTable_DNA::Instance()->GetDNAGroup(id));
    // The list must hold exactly one entry for each limit level, so raising the configured maximum
    // also means adding rows to every character's list.
    EXPECT_EQ(GameTable_Limit::Instance()->GetLimitListData(character->characterLimit).size(),
              GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_LIMIT_MAX_LEVEL));
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(GrowthTest, AnIdCanCarryAnotherElement) {
  PCActorListData character;
  character.defaultElementType = eActorElementType::Light;
  // The same 3 * 1024 gives Fire on top of this large base and leaves the default Light without
  // it. An offset of 7 * 1024, or none, keeps the default as well. Among the negative ids, -10
  // gives Water and -35 gives Fire, while -9 and -80 fall back to Light.
  const int64_t longID = int64_t{1} << 30;
  const std::pair<int64_t, eActorElementType::e> cases[] = {{longID + 3 * 1024, eActorElementType::Fire},
                                                            {longID + 7 * 1024, eActorElementType::Light},
                                                            {longID, eActorElementType::Light},
                                                            {3 * 1024, eActorElementType::Light},
                                                            {-10, eActorElementType::Water},
                                                            {-35, eActorElementType::Fire},
                                                            {-9, eActorElementType::Light},
                                                            {-80, eActorElementType::Light}};
  for (const auto& [id, element] : cases) EXPECT_EQ(character.GetElementType(id), element) << id;
}

TEST_F(GrowthTest, AnUnknownMaterialDropsItsSkillStepAndAMissingOneEndsTheSheet) {
  const auto step = [](const char* cost, const char* material) {
    return Row{{"Tid", cost}, {"UpgradeSkillType", "DRAG"}, {"CostValue", cost}, {"MaterialTid", material}};
  };
  // The second row is dropped with an error and the third moves up into its place. The fourth ends
  // the reading, so the fifth is not reached although its material is known. Two steps remain,
  // with costs 1 and 3.
  ReplaceRows("skillUpgrade", {step("1", "Mat_Manual_1"), step("2", "Nothing"), step("3", "Mat_Manual_1"),
                               step("4", ""), step("5", "Mat_Manual_1")});
  const CapturedLog log;
  const auto group = GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(eSkillIndexType::DRAG);

  // Levels count from 1, so level 2 finds the row that costs 3, and levels 0 and 3 lie outside the
  // group. The single log entry shows that ending the sheet is not reported as an error.
  EXPECT_FALSE(group->FindDataByLevel(0));
  EXPECT_EQ(group->FindDataByLevel(2)->costValue, 3);
  EXPECT_FALSE(group->FindDataByLevel(3));
  EXPECT_THAT(log.Errors(), testing::ElementsAre("[SkillUpgTable] Failed found upgrade material info Nothing!"));
}

TEST_F(GrowthTest, TrainingAddsUpItsPointsAndPricesTheTimeLeft) {
  ReplaceRows("trainCost", {{{"Tid", "A"}, {"RequirePoint", "10"}},
                            {{"Tid", "B"}, {"RequirePoint", "20"}},
                            {{"Tid", "C"}, {"RequirePoint", "30"}}});
  ReplaceRows("trainInstant", {{{"Tid", "A"}, {"MaxSecond", "600"}, {"CostValue", "1"}},
                               {{"Tid", "B"}, {"MaxSecond", "3600"}, {"CostValue", "2"}}});
  const auto training = GameTable_ActorTraining::Instance();

  // Points add up over the levels passed: level 2 needs 10 + 20 = 30 and level 3 needs 60. Level 9
  // stays at 60 and level -1 at 0. The first pair names the type, and the bare braces after it
  // rely on that.
  for (const auto& [level, points] : {std::pair{-1, 0}, {0, 0}, {2, 30}, {3, 60}, {9, 60}})
    EXPECT_EQ(training->GetTotalUsingPoint(level), points);
  // MaxSecond is an exclusive bound: 599.5 still costs 1, but 600 already falls into the next row.
  // A time beyond the last bound takes the last row's cost.
  for (const auto& [seconds, cost] : {std::pair{599.5f, 1}, {600, 2}, {10000, 2}})
    EXPECT_EQ(training->GetInstantComplteCostData(seconds)->cost, cost);
}

TEST_F(GrowthTest, GenesAreDrawnInProportionToTheirWeights) {
  DNAGroupData group;
  // The weights add up to 10, so each one is also its share in tenths. They must differ from each
  // other, because the draws are counted by weight.
  for (const int weight : {0, 3, 6, 1}) {
    group.dnaB.push_back(New<DNATableData>());
    group.dnaB.back()->priority = weight;
  }
  constexpr int kDraws = 20000;
  std::map<int, int> drawn;
  for (int i = 0; i < kDraws; ++i) ++drawn[group.GetRandomDNA(1)->priority];

  EXPECT_EQ(drawn[0], 0);
  // The expected counts are 2000, 6000 and 12000, each within 250. For the weight of 6 the
  // standard deviation is about 69 draws, so the margin is some 3.6 of them. Fewer draws or a
  // tighter margin would make chance failures common.
  for (const int weight : {1, 3, 6}) EXPECT_NEAR(drawn[weight], kDraws * weight / 10, kDraws / 80);
}

TEST_F(GrowthTest, AnEquipmentsLimitAbilityGrowsWithItsLevel) {
  AddRows("limitCondition", {{{"Tid", "Ten"}, {"Value", "10"}, {"CoolTime", "10"}}});
  // Two rows share one Tid and the later one counts: the results below start from 0.5 and not from
  // 9.
  AddRows("limitAbility",
          {{{"Tid", "Twice"}, {"Value", "9"}}, {{"Tid", "Twice"}, {"Value", "0.5"}, {"BuffTime", "4"}}});
  ReplaceRows("equipLimitList", {{{"Tid", "EquipLimit_Gear"},
                                  {"ConditionTid", "Ten"},
                                  {"Condition_ValueIncrement", "-1.5"},
                                  {"Condition_CoolTimeIncrement", "0.5"},
                                  {"Ability1_Tid", "Twice"},
                                  {"Ability1_ValueIncrement", "0.25"}}});
  const auto step = GameTable_Limit::Instance()->GetEquipStepLimitListData("EquipLimit_Gear", 6);
  const auto ability = step->abilityList.at(0);

  // Level 1 is the plain value, so level 2 adds one increment. The value 10 - 1.5 = 8.5 comes out
  // as 9, and the cool time 10 + 0.5 = 10.5 as 10: in both, the added part loses its fraction. At
  // level 3 two halves make a whole, which gives 11.
  EXPECT_EQ(GameTable_Limit::GetEquipLimitCondition_IntValue(step, step->condition, 2), 9);
  EXPECT_EQ(GameTable_Limit::GetEquipLimitCondtion_CoolTime(step, step->condition, 2), 10);
  EXPECT_EQ(GameTable_Limit::GetEquipLimitCondtion_CoolTime(step, step->condition, 3), 11);
  // Level 3 adds two increments, 0.5 + 2 * 0.25 = 1, whereas level 0 yields nothing at all rather
  // than the base value. The buff time has no increment in the row and stays at 4.
  EXPECT_EQ(GameTable_Limit::GetEquipLimitAbility_Value(step, ability, 3, 0), 1);
  EXPECT_EQ(GameTable_Limit::GetEquipLimitAbility_Value(step, ability, 0, 0), 0);
  EXPECT_EQ(GameTable_Limit::GetEquipLimitAbility_BuffTime(step, ability, 3, 0), 4);
}

}  // namespace
