/*
 * Buys products for a test player and checks what reaches the player's records and the separate
 * record of rewards. Most purchases run through Buy, which uses the same user and rewards
 * throughout one test, so later purchases build on earlier ones. Summons are rigged with extra
 * rows where the outcome must be certain, and drawn in large numbers where the stated chances are
 * checked.
 */
#include "base/Text.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/records/ServerData_UserFull.h"
#include "support/game/ContentTest.h"

namespace {

class StoreTest : public ContentTest {
 protected:
  /// Summons that always give Noa, but for every tenth, which gives Seora.
  static ProductLine RiggedSummons(int count) { return {eStoreItemType::RANDOMBOX, "Noa", count, 0, "Tenth"}; }
  // Has to run before the first purchase, which reads these rows. The box Noa has a single
  // element, so its result is fixed, and the limit calls for the other box after 10 summons.
  static void Rig() {
    AddRows("rndBox", {{{"Tid", "Noa"}}});
    AddRows("rndBoxElem", {{{"Tid", "Noa"}, {"Type", "Actor"}, {"TargetTid", "PC_009_Noa"}, {"Level", "1"}}});
    AddRows("store_GachaLimit", {{{"tid", "Tenth"}, {"MaxCount", "10"}, {"RandomBoxID", "Box_Limit_Pickup"}}});
  }

  GameTable_Store::ItemStacks Buy(const ProductLine& line, bool withCoupon = false) {
    // The user is passed both as the origin that is read and as the copy that is changed, so a
    // purchase takes effect at once.
    return GameTable_Store::Instance()->ToInsertData(user, user, rewards, line, withCoupon);
  }

  ServerData_UserFull user;
  ServerData_CoreData rewards;
};

TEST_F(StoreTest, ProductsAreFiledByTheirCondition) {
  const auto store = GameTable_Store::Instance();

  EXPECT_FALSE(store->FindProduct("Package_Level10"));
  // A product with a condition is filed under the popups by mission type and target value, so the
  // plain product lookup does not find it.
  EXPECT_EQ(store->FindPopupData(eMissionType::MISSION_ACCOUNT_LEVEL, 10), store->FindPopupProduct("Package_Level10"));
  EXPECT_TRUE(store->FindPopupProduct("Package_Level10"));
  EXPECT_FALSE(store->FindPopupData(eMissionType::MISSION_ACCOUNT_LEVEL, 11));
  EXPECT_TRUE(store->FindGachaData().ContainsKey("Static_PremiumSummon"));
  EXPECT_THAT(GameTable_Store::ad_items, testing::Contains("Daily_Free_Item_AD_Food"));
  EXPECT_TRUE(store->FindDynamicProduct("Rotating_Exp_1"));
  EXPECT_FLOAT_EQ(store->FindProduct("Market_Exp")->term->discountRate, 0.2f);
}

TEST_F(StoreTest, TheLinesOfAPackageAddUp) {
  // The fourth value is a bonus for money, 100 + 10 = 110, but the material stays at 5. The box
  // line adds the 20 food that lift 200 to 220.
  const ProductLine lines[] = {{eStoreItemType::FOOD, "", 200},
                               {eStoreItemType::RANDOMBOX, "Reward_Food_x10", 1, 1},
                               {eStoreItemType::MONEY, "DEFAULT", 100, 10},
                               {eStoreItemType::MATERIAL, "Mat_Serum", 5, 5},
                               {eStoreItemType::ADS, "", 30}};
  for (const ProductLine& line : lines) GameTable_Store::ToInsertData(rewards, line);

  EXPECT_EQ(rewards.foodData->stack, 220);
  EXPECT_EQ(rewards.moneyData->moneyDefault, 110);
  EXPECT_EQ(rewards.GetItemCount("Mat_Serum"), 5);
}

TEST_F(StoreTest, ASubscriptionGivesOnlyItsImmediateLinesAtPurchase) {
  const auto store = GameTable_Store::Instance();
  // All lines are handed over, the later ones too; ToInsertData itself leaves out what is not due
  // at purchase.
  for (const auto& line : store->GetProductLines(*store->FindProduct("Package_Monthly_Gems"))) Buy(line);
  EXPECT_EQ(user.GetCash(), 600);
}

TEST_F(StoreTest, APartialCopyCountsOnFromTheOriginWhichStaysAsItWas) {
  user.GetItemState("Mat_Serum", true)->stackCount = 7;
  ServerData_UserFull copy;
  copy.GetItemState("Mat_RuneInk", true)->stackCount = 1;
  for (int i = 0; i < 2; ++i) {
    // The copy has no Mat_Serum of its own, so the first purchase starts from the origin's 7 and
    // makes 12. The second goes on from the copy's 12 to 17 and must not start from 7 again.
    GameTable_Store::Instance()->ToInsertData(user, copy, rewards, {eStoreItemType::MATERIAL, "Mat_Serum", 5});
  }

  EXPECT_EQ(copy.GetItemCount("Mat_Serum"), 17);
  EXPECT_EQ(rewards.GetItemCount("Mat_Serum"), 10);
  EXPECT_EQ(user.GetItemCount("Mat_Serum"), 7);
}

TEST_F(StoreTest, TheGuaranteeFallsOnItsSummonAndRestartsFromThere) {
  Rig();
  // The player has no counter yet.
  Buy(RiggedSummons(8));
  ASSERT_EQ(rewards.charData.size(), 8);
  // This is the player's own record, so the later purchases show in it.
  const auto counter = user.gatchaLimit.at(0);

  Buy(RiggedSummons(5), true);
  // Summons paid with a coupon do not move the counter.
  EXPECT_EQ(counter->dropped, 8);

  rewards.charData.clear();
  Buy(RiggedSummons(10));
  // Eight summons are already counted, so the second of these is the tenth and brings Seora.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rewards.charData.at(i)->charTid, i == 1 ? "PC_002_Seora" : "PC_009_Noa");
  EXPECT_EQ(counter->dropped, 18);
  // The count at the last guarantee is kept, which puts the next one at 10 + 10 = 20, beyond the
  // 18 reached here.
  EXPECT_EQ(counter->rewarded, 10);
}

TEST_F(StoreTest, OnlyTheFirstCopyOfACharacterStaysACharacter) {
  Rig();
  // The first Noa stays a character and the other two become one stack of pieces each, returned
  // unmerged.
  EXPECT_EQ(Buy(RiggedSummons(3)).size(), 2);
  const auto pieces = Buy(RiggedSummons(1));

  ASSERT_EQ(pieces.size(), 1);
  EXPECT_EQ(pieces[0]->itemTid, "Piece_Noa");
  EXPECT_GT(pieces[0]->stackCount, 0);
  EXPECT_EQ(user.GetItemCount("Piece_Noa"), 3 * pieces[0]->stackCount);
  EXPECT_EQ(user.charData.size(), 1);
  // The rewards still list all four summons as characters, though the player owns one and three
  // lots of pieces.
  EXPECT_EQ(rewards.charData.size(), 4);
}

TEST_F(StoreTest, ListsTheHeldStacksThatAProductCanAddTo) {
  user.GetItemState("Mat_Exp_3", true)->stackCount = 2;
  user.GetItemState("Buff_ATK", true)->stackCount = 1;
  const auto store = GameTable_Store::Instance();

  EXPECT_EQ(store->FindPurchaseGainItem(user, "Package_Growth").at(0)->itemTid, "Mat_Exp_3");
  EXPECT_EQ(store->FindPurchaseGainItem(user, "Common_Tonic").at(0)->itemTid, "Buff_ATK");
  EXPECT_THAT(store->FindPurchaseGainItem(user, "Package_Monthly_Gems"), testing::IsEmpty());
}

TEST_F(StoreTest, SummonsComeAsOftenAsTheStoreSays) {
  constexpr int kSummons = 20'000;
  // Equipment stores its rarity as a number, which is the position in this list.
  constexpr const char* kEquipmentRarities[] = {"", "N", "R", "SR", "SSR"};
  const auto store = GameTable_Store::Instance();
  for (const char* tid : {"Static_PremiumSummon", "Static_PickupSummon", "Static_Summon_Equip"}) {
    const std::vector<std::string> boxes(kSummons, store->FindProduct(tid)->itemValue);
    const auto result = GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(boxes);
    std::map<std::string, int> byRarity;
    for (const auto& won : result->actortList) ++byRarity[Strings::Split(won->actorData->characterRarity, '_').back()];
    for (const auto& won : result->equipList) {
      ++byRarity[kEquipmentRarities[GameTable_Item::Instance()->TableData_Equipment()[won->tId]->grade]];
    }

    // The sizes are compared before the loop because reading a missing rarity from the map would
    // add it.
    ASSERT_EQ(store->GetProductProbabilities(tid).size(), byRarity.size()) << tid;
    for (const auto& chance : store->GetProductProbabilities(tid)) {
      const double expected = chance->probability * kSummons;
      // The spread of a count is at most the square root of its expected value, so four times that
      // leaves room for chance: 600 expected allow about 98 either way.
      EXPECT_NEAR(byRarity[Strings::Split(chance->nameLocale, '_').back()], expected, 4 * std::sqrt(expected)) << tid;
    }
  }
}

}  // namespace
