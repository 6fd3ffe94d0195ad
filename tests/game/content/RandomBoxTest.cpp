/*
 * Rolls boxes made of hand-written rows and checks what comes out, first in the result of a roll
 * and then in the reward records it is merged into. Each test sets the box rows and their elements
 * before its first roll. Random outcomes are either counted over many rolls or pinned by ranges
 * and weights that leave one possible result.
 */
#include "game/content/boxes/GameTable_RandomBox.h"
#include "player/records/ServerData_UserFull.h"
#include "support/game/ContentTest.h"

namespace {

class RandomBoxTest : public ContentTest {
 protected:
  static Row Everything(const char* tid) { return {{"Tid", tid}}; }
  // AllReceive set to 1 marks a box that draws some of its elements by weight; a row without it,
  // as in Everything, hands out all of them.
  static Row Draws(const char* tid, const char* min, const char* max) {
    return {{"Tid", tid}, {"AllReceive", "1"}, {"DropMin", min}, {"DropMax", max}};
  }
  static Row Element(const char* box, const char* type, const char* target, int min, int max, int weight = 0) {
    return {{"Tid", box},
            {"Type", type},
            {"TargetTid", target},
            {"CountMin", std::to_string(min)},
            {"CountMax", std::to_string(max)},
            {"Probability", std::to_string(weight)},
            {"Level", "1"}};
  }
  static Ptr<RandomBoxProcessResult> Roll(const char* box, const char* pick = "") {
    return GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(box, pick);
  }
};

// DropMax 2 is itself excluded, so each roll draws one element. Weights 1, 0 and 3 give the first
// a quarter of 8000 rolls, about 2000, and the second none. A count from 1 to 3 yields 1 or 2,
// each in about half of the rolls.
TEST_F(RandomBoxTest, DrawsFollowTheWeightsAndCountsExcludeTheirMaximum) {
  ReplaceRows("rndBox", {Draws("Wheel", "1", "2")});
  ReplaceRows("rndBoxElem", {Element("Wheel", "Food", "", 1, 3, 1), Element("Wheel", "Food", "", 1, 3, 0),
                             Element("Wheel", "Food", "", 1, 3, 3)});
  std::map<int, int> sectors;
  std::map<int, int> amounts;
  for (int i = 0; i < 8000; ++i) {
    const auto result = Roll("Wheel");
    ++sectors[result->dropIndex];
    ++amounts[result->food];
  }

  EXPECT_NEAR(sectors[0], 2000, 150);
  EXPECT_EQ(sectors[2], 8000 - sectors[0]);
  EXPECT_NEAR(amounts[1], 4000, 150);
  EXPECT_EQ(amounts[2], 8000 - amounts[1]);
}

TEST_F(RandomBoxTest, EachKindIsGivenByItsOwnRuleAndMergesAdd) {
  ReplaceRows("rndBox", {Everything("All")});
  ReplaceRows("rndBoxElem", {Element("All", "Item", "Mat_Serum", 3, 3), Element("All", "Item", "Equip_Boots_N", 3, 9),
                             Element("All", "Item", "Rune_Might_1", 5, 9), Element("All", "Actor", "PC_001_Ivan", 4, 4),
                             Element("All", "Money", "RUNEDUST", 100, 101), Element("All", "Cash", "EVENT", 7, 7),
                             Element("All", "Food", "", 20, 20), Element("All", "Sweep", "", 2, 2),
                             Element("All", "Ticket", "Token_Dice", 6, 6)});
  ServerData_CoreData rewards;
  rewards.GetItemState("Mat_Serum", true)->stackCount = 7;
  const auto result = Roll("All");
  // The same result is merged twice to show that amounts add to what is there: Mat_Serum goes from
  // 7 to 7 + 3 + 3 = 13.
  result->ToInsertData(rewards);
  result->ToInsertData(rewards);

  EXPECT_EQ(rewards.itemData.size(), 1);
  EXPECT_EQ(rewards.GetItemCount("Mat_Serum"), 13);
  // Equipment takes its minimum count, 3 per merge, as separate records, and the second merge
  // makes new ones instead of sharing the first three. Runes and characters ignore their counts
  // and come once per merge.
  EXPECT_EQ(rewards.itemDataEquip.size(), 6);
  EXPECT_NE(rewards.itemDataEquip[0], rewards.itemDataEquip[3]);
  ASSERT_EQ(rewards.itemDataRune.size(), 2);
  EXPECT_EQ(rewards.itemDataRune[0]->valueRatio.size(), 3);
  ASSERT_EQ(rewards.charData.size(), 2);
  EXPECT_EQ(rewards.charData[1]->charTid, "PC_001_Ivan");
  EXPECT_EQ(rewards.moneyData->runeDust, 200);
  EXPECT_EQ(rewards.moneyData->GetCashState(eCashType::EVENT), 14);
  EXPECT_EQ(rewards.foodData->stack, 40);
  EXPECT_EQ(rewards.skipStagePlayCount->addCount, 4);
  EXPECT_EQ(rewards.eventGoods->FindGoods("Token_Dice")->value, 12);
}

TEST_F(RandomBoxTest, ANestedBoxRollsItsCountAndLeavesTheOuterSector) {
  ReplaceRows("rndBox", {Draws("Outer", "1", "1"), Draws("Inner", "1", "1")});
  ReplaceRows("rndBoxElem", {Element("Outer", "RandomBox", "Inner", 2, 2, 1), Element("Inner", "Food", "", 1, 1),
                             Element("Inner", "Item", "Mat_Serum", 5, 5)});
  const auto result = Roll("Outer");

  // Without any weight the last element is drawn.
  EXPECT_EQ(result->itemDic["Mat_Serum"]->val, 10);
  // Inner drew its element 1, but the index reported is that of the outer box.
  EXPECT_EQ(result->dropIndex, 0);
  EXPECT_EQ(GameTable_RandomBox::Instance()->RandomBoxDataItemList("Outer").size(), 1);
}

TEST_F(RandomBoxTest, ASelectBoxGivesOnlyWhatItHolds) {
  EXPECT_THAT(Roll("Box_Select_Core", "Mat_Core_Fire")->itemDic.Keys(), testing::ElementsAre("Mat_Core_Fire"));

  const CapturedLog log;
  // A pick that the box does not hold gives an empty result and a log entry, not a substitute.
  EXPECT_EQ(Roll("Box_Select_Core", "Mat_Exp_4")->itemDic.Count(), 0);
  EXPECT_TRUE(log.Contains("Box_Select_Core drop list is empty!"));
}

TEST_F(RandomBoxTest, DanglingAndLoopingElementsAreLeftOut) {
  ReplaceRows("rndBox", {Everything("A"), Everything("B")});
  ReplaceRows("rndBoxElem", {Element("A", "RandomBox", "B", 1, 1), Element("B", "RandomBox", "A", 1, 1),
                             Element("B", "Item", "NoSuchItem", 1, 1), Element("B", "Food", "", 5, 5)});
  const CapturedLog log;

  // The link from B back to A and the unknown item are both dropped, so only the 5 food of B
  // remain. An unknown box still returns a result, with nothing in it.
  EXPECT_EQ(Roll("A")->food, 5);
  EXPECT_TRUE(log.Contains("leads back"));
  EXPECT_TRUE(log.Contains("Found failed drop item [NoSuchItem]"));
  EXPECT_EQ(Roll("NoSuchBox")->food, 0);
}

}  // namespace
