#include <map>
#include <set>

#include "game/content/items/GameTable_Item.h"
#include "game/content/items/GameTable_ItemDrop.h"
#include "player/records/ServerData_UserFull.h"
#include "support/game/ContentTest.h"

namespace {

using ItemTest = ContentTest;

TEST_F(ItemTest, FindsAnIdInTheFirstKindThatHasIt) {
  AddRows("itemMat", {{{"Tid", "Twin"}}, {{"Tid", "0"}}});
  AddRows("itemCoupon", {{{"Tid", "Twin"}}});
  const auto items = GameTable_Item::Instance();
  const CapturedLog log;

  EXPECT_EQ(items->FindItemData("TWIN")->GetItemType(), eItemType::MATERIAL);
  EXPECT_EQ(items->FindItemData(eItemType::COUPON, "Twin")->GetItemType(), eItemType::COUPON);
  EXPECT_FALSE(items->FindItemData(eItemType::EQUIPMENT, "Twin"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());

  EXPECT_FALSE(items->FindItemData("0"));
  EXPECT_THAT(log.Errors(), testing::ElementsAre("[ItemTable] Failed found item by id 0!"));
}

TEST_F(ItemTest, EquipmentGrowsFromLevelZeroAndOnlyWearableCommonPiecesAreDrawn) {
  ReplaceRows("equipItem", {{{"Tid", "Sword"},
                             {"EquipType", "WEAPON"},
                             {"StatType1", "none"},
                             {"StatType2", "ATK"},
                             {"StatValue2", "10"},
                             {"StatType3", "HP"}},
                            {{"Tid", "Own"}, {"EquipType", "WEAPON"}, {"Exclusive", "PC_001_Ivan"}},
                            {{"Tid", "Ingot"}, {"EquipType", "WEAPON"}, {"ExclusiveOnlyExpProvide", "true"}}});
  ReplaceRows("equipEnchant", {{{"Tid", "Sword"}, {"StatType1", "ATK"}, {"StatValue1", "2"}}});
  const auto items = GameTable_Item::Instance();
  const auto sword = items->TableData_Equipment()["Sword"];

  EXPECT_EQ(sword->stats.size(), 1);
  EXPECT_EQ(sword->GetStatByLevel(eActorStatParam::ATK, 0), 12);
  EXPECT_EQ(sword->GetStatByLevel(eActorStatParam::ATK, 4), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(items->GetRandomCommonEquipItem(eActorEquipSlot::WEAPON), sword);
  EXPECT_FALSE(items->GetRandomCommonEquipItem(eActorEquipSlot::BOOTS));
}

TEST_F(ItemTest, ABuffItemAppliesUnlessItsModeIsExcludedOrNuclear) {
  ReplaceRows("itembuff", {{{"Tid", "Always"}}, {{"Tid", "Picky"}, {"Except", "Scenario, Raid"}}});
  const auto items = GameTable_Item::Instance();

  EXPECT_FALSE(items->CheckExclusion_BuffItem(eGameRuleType::Scenario, "Always", false));
  EXPECT_FALSE(items->CheckExclusion_BuffItem(eGameRuleType::Weekly, "Picky", false));
  EXPECT_TRUE(items->CheckExclusion_BuffItem(eGameRuleType::Raid, "Picky", false));
  EXPECT_TRUE(items->CheckExclusion_BuffItem(eGameRuleType::Scenario, "Always", true));
  EXPECT_TRUE(items->CheckExclusion_BuffItem(eGameRuleType::Scenario, "Unknown", false));
}

TEST_F(ItemTest, SourcesOfOneItemAddUpOverRows) {
  ReplaceRows("itemDropinfo", {{{"Tid", "Mat_Serum"}, {"ContentType1", "Hunt"}, {"Param1", "12"}},
                               {{"Tid", "Mat_Serum"}, {"ContentType2", "Scenario"}, {"Param2", "Hard,2,5"}}});
  EXPECT_THAT(GameTable_ItemDrop::Instance()->GetDropList("Mat_Serum"),
              testing::ElementsAre(testing::FieldsAre(eContentType::Hunt, 12, 0, 0),
                                   testing::FieldsAre(eContentType::Scenario, eDifficulty::Hard, 2, 5)));
}

TEST(Rune, WholeStatsRoundToEvenAndOnlySlotsClampTheirRatio) {
  GameItemData_Rune rune;
  rune.statValue1 = {eActorStatParam::ATK, 10, 20};
  rune.statValue2 = {eActorStatParam::CRI, 10, 20};

  EXPECT_EQ(rune.GetStatByLevel(eActorStatParam::ATK, std::array{25, 25}), 12);
  EXPECT_EQ(rune.GetStatByLevel(eActorStatParam::CRI, std::array{0, 25}), 12.5f);
  EXPECT_EQ(rune.GetStatByLevel(eActorStatParam::CRI, {}), 10);
  EXPECT_EQ(rune.GetStatByIndex(0, 150).statValue, 20);
  EXPECT_EQ(rune.GetStatByIndex(2, 50).statType, eActorStatParam::Max);
}

TEST_F(ItemTest, ASetWorksAtTheLevelOfTheWeakestRuneThatItNeeds) {
  // Grades 1 and 2 switch on one effect, 3 and 4 two, and so on.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"Rune_Blaze_1", "Rune_Blaze_3", "Rune_Blaze_7"}, 1},
      {{"Rune_Blaze_1", "Rune_Blaze_4", "Rune_Blaze_5", "Rune_Blaze_7"}, 2},
      {{"Rune_Blaze_8", "Rune_Blaze_8", "Rune_Bulwark_8"}, 0}};
  for (const auto& [worn, effects] : cases) {
    ServerData_UserFull owner;
    ServerData_Actor character;
    for (int slot = 0; const std::string& tid : worn) {
      auto& rune = *owner.itemDataRune.emplace_back(New<ServerData_Item_Rune>());
      rune.tId = tid;
      rune.uniqueID = 100 + slot;
      character.SetRune(slot++, rune.uniqueID);
    }
    EXPECT_EQ(GameTable_Item::Instance()->GetSetItemActivatedEffectCount(character, &owner, "RuneSet_Blaze"), effects);
  }
}

TEST_F(ItemTest, EverySymbolFitsASocketRisesWithinItAndEverySetCanBeCompletedAtEachGrade) {
  const auto items = GameTable_Item::Instance();
  std::map<std::pair<std::string, int>, std::set<int>> socketsOfSetAndGrade;
  for (const auto& rune : items->TableData_Rune().Values()) {
    if (!rune->IsActorRune()) {
      EXPECT_LT(rune->exclusiveSlot, 0) << rune->TId();
      continue;
    }
    EXPECT_LT(rune->exclusiveSlot, ServerData_Actor::kRuneSlots) << rune->TId();
    if (rune->setItemData) socketsOfSetAndGrade[{rune->setItemData->TId(), rune->grade}].insert(rune->exclusiveSlot);
    // What three of them combine into keeps their socket.
    for (const auto& next : items->TableData_Rune().Values()) {
      if (rune->upgradeTargetTid.empty() || next->combineGroupID != rune->upgradeTargetTid) continue;
      EXPECT_EQ(next->grade, rune->grade + 1) << rune->TId() << " -> " << next->TId();
      EXPECT_EQ(next->exclusiveSlot, rune->exclusiveSlot) << rune->TId() << " -> " << next->TId();
      EXPECT_TRUE(next->IsActorRune()) << rune->TId() << " -> " << next->TId();
    }
  }
  for (const auto& set : items->RuneSetDatas().Values()) {
    for (int grade = 1; grade <= 8; ++grade) {
      const auto sockets = socketsOfSetAndGrade[{set->TId(), grade}];
      EXPECT_GE(std::ssize(sockets), set->requireCount) << set->TId() << " at grade " << grade;
      EXPECT_FALSE(sockets.contains(-1)) << set->TId() << " at grade " << grade;
    }
  }
}

TEST_F(ItemTest, RunesAreSortedByGradeSideAndSetSize) {
  const auto& high = GameTable_Item::Instance()->GetSerializedSortedRuneList(true, eRuneCreateType::High);
  EXPECT_THAT(high.dic3SetRuneGroups.Keys(), testing::ElementsAre("RuneSet_Blaze", "RuneSet_Bulwark"));
  EXPECT_THAT(high.dic5SetRuneGroups.Keys(), testing::ElementsAre("RuneSet_Dawn"));
  ASSERT_THAT(high.vNormalRuneGroups, testing::Not(testing::IsEmpty()));
  for (const auto& rune : high.vNormalRuneGroups) {
    EXPECT_TRUE(rune->IsActorRune() && !rune->setItemData && (rune->grade == 5 || rune->grade == 6)) << rune->TId();
  }
}

TEST_F(ItemTest, RuneSetsAreDrawnInProportionDownToTheLastOne) {
  ReplaceRows("runeSetEff", {{{"Tid", "Common"}, {"Probability", "6"}, {"RequireCount", "3"}},
                             {{"Tid", "Large"}, {"Probability", "50"}, {"RequireCount", "5"}},
                             {{"Tid", "Rare"}, {"Probability", "2"}, {"RequireCount", "3"}}});
  std::map<std::string, int> drawn;
  for (int i = 0; i < 8000; ++i) ++drawn[GameTable_Item::Instance()->GetRandomSetRuneTidByRequireCount(3)];

  EXPECT_NEAR(drawn["Common"], 6000, 150);
  EXPECT_EQ(drawn["Rare"], 8000 - drawn["Common"]);
  EXPECT_EQ(GameTable_Item::Instance()->GetRandomSetRuneTidByRequireCount(4), "");
}

}  // namespace
