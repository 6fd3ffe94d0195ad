/*
 * Checks the player's saved records on their own, with no login or request to a server. The
 * fixture loads the game tables, pins the clock to 1 January 2030 and sets the server clock to
 * UTC+9. Stamina, purchase windows and level caps can therefore be worked out by hand. The tests
 * fill records directly, move the clock where time matters, and read the derived values back.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/JsonMapping.h"
#include "base/Math.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/StoreTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"
#include "player/records/ServerData_UserFull.h"
#include "support/game/GameData.h"

namespace {

constexpr int kKorea = 540;

// Reads the given time as Korean wall time: midnight on 3 January becomes 15:00 UTC on 2 January.
UtcMillis InKorea(DateTime time) { return time.AddMinutes(-kKorea).ToUnixMilliseconds(); }

class RecordsTest : public testing::Test {
 public:
  RecordsTest() {
    LoadGameData();
    Clock::Set(DateTime(2030, 1, 1));
    ServerClock::Current() = {.utcOffsetMinutes = kKorea, .synchronised = true};
  }
  ~RecordsTest() override { Clock::Reset(); }
};

TEST_F(RecordsTest, CopiesAreDeepAndTurnEmptyListsIntoNone) {
  ServerData_UserFull user;
  user.itemData = Records<ServerData_Item>::Empty();
  user.AddActorData(ServerData_Actor::Create("PC_001_Ivan", 5, 0));
  // The back pointer to the user must not survive the copy, or the copied actor would still refer
  // to the source.
  user.charData[0]->owner = &user;
  const auto copy = user.Copy();
  copy->charData[0]->skillState[0]->grade = 9;
  copy->moneyData->AddState(eCashType::PAID, 5);

  EXPECT_EQ(user.charData[0]->skillState[0]->grade, 1);
  EXPECT_EQ(user.GetCash(), 0);
  EXPECT_EQ(copy->charData[0]->GetCurLevel(), 5);
  EXPECT_FALSE(copy->charData[0]->owner);
  EXPECT_TRUE(copy->itemData.IsNull());
  // A fresh actor writes its five skill slots as nulls, so an unfilled slot still keeps its
  // position in the JSON.
  EXPECT_EQ(JsonMapping::ToJson(ServerData_Actor())["skillState"].Dump(), "[null,null,null,null,null]");

  ServerData_PvPSquad squad;
  user.charData[0]->uniqueID = 7;
  // Of the three entries only the actor with ID 7 survives the copy; the null one and the one
  // without an ID are dropped.
  squad.characters = {nullptr, New<ServerData_Actor>(), user.charData[0]};
  EXPECT_EQ(squad.Copy()->characters.size(), 1u);
  EXPECT_FALSE(squad.Copy()->mountedRunes.IsNull());
}

TEST_F(RecordsTest, StaminaRechargesInUtcAndKeepsThePartlyElapsedPeriod) {
  constexpr int kUnit = 300'000;
  ServerData_Food food;
  food.stack = 4;
  EXPECT_EQ(food.GetCount(10, kUnit), 10) << "no recharge runs, so it is full";

  // Leaves 3 of 10. The 1000 seconds that follow hold three whole periods of 300 and 100 seconds
  // over, so the count rises to 6.
  food.AddFood(10, -7, kUnit);
  Clock::Advance(TimeSpan::FromSeconds(1000));
  EXPECT_EQ(food.GetCount(10, kUnit), 6);
  food.AddFood(10, -1, kUnit);
  // The 100 seconds already run are kept, not restarted by the spending. The expected wait is 5
  // seconds shorter than the 200 that remain by plain subtraction.
  EXPECT_EQ(food.GetNextFoodTime(kUnit), 195'000);

  Clock::Advance(TimeSpan::FromDays(1));
  food.AddFood(10, -8, kUnit);
  EXPECT_EQ(food.GetCount(10, kUnit), 2) << "time spent at the cap earns nothing";
  // A gift may pass the cap: 2 + 20 stays 22, and no recharge is then pending.
  food.AddFood(10, 20, kUnit);
  EXPECT_EQ(food.GetCount(10, kUnit), 22);
  EXPECT_EQ(food.GetNextFoodTime(kUnit), 0);
}

TEST_F(RecordsTest, APurchaseCountsUntilItsPeriodEnds) {
  const struct {
    eMissionType::e limit;
    DateTime bought;
    // First moment, in Korean time, at which the purchase no longer counts. 7 January 2030 is a
    // Monday, so a Wednesday and a Sunday purchase share one weekly reset.
    DateTime reset;
  } cases[] = {
      {eMissionType::DailyLimit, DateTime(2030, 1, 2, 23, 30), DateTime(2030, 1, 3)},
      {eMissionType::WeeklyLimit, DateTime(2030, 1, 2, 12), DateTime(2030, 1, 7)},
      {eMissionType::WeeklyLimit, DateTime(2030, 1, 6, 12), DateTime(2030, 1, 7)},
      {eMissionType::MonthlyLimit, DateTime(2030, 1, 31, 12), DateTime(2030, 2, 1)},
  };
  StoreTableData_Product product("Pack");
  ServerData_Purchase history;
  // The record's ID is in lower case while the product is "Pack"; the two must still match.
  const auto entry = FindOrAddRecord(history.list, &ServerData_PurchaseData::id, "pack");
  for (const auto& [limit, bought, reset] : cases) {
    product.condition = limit;
    entry->lastTimeStamp = {0, InKorea(bought)};
    EXPECT_EQ(history.GetPurchasedCount(product, InKorea(reset) - 1, kKorea), 1) << bought.ToString();
    EXPECT_EQ(history.GetPurchasedCount(product, InKorea(reset), kKorea), 0) << bought.ToString();
    EXPECT_EQ(history.GetConvertedRebuyDateTime(product, InKorea(bought), kKorea), reset);
  }
  product.condition = eMissionType::LifetimeLimit;
  // A zero stamp is no purchase, even without a time window, so three stamps count as 2.
  entry->lastTimeStamp = {0, 5, 7};
  EXPECT_EQ(history.GetPurchasedCount(product), 2);
}

TEST_F(RecordsTest, AnOfferForATimeCountsThePurchasesOfTheWindowItWasOnSaleIn) {
  // A server that keeps UTC: the term, written for midnight in the tables' zone, runs 15:00 to 15:00 UTC.
  ServerClock::Current() = {.synchronised = true};
  StoreTableData_Product product("Pack");
  product.condition = eMissionType::TimeLimit;
  product.term = New<StoreTableData_Term>("Term");
  product.term->startDay = DateTime(2029, 12, 1);
  product.term->endDay = DateTime(2030, 1, 1);
  ServerData_Purchase history;
  const auto entry = FindOrAddRecord(history.list, &ServerData_PurchaseData::id, "pack");
  const auto utc = [](int month, int day, int hour) {
    return DateTime(2029, month, day, hour, 0).ToUnixMilliseconds();
  };

  // Both stamps lie one hour inside the window; the next pair lies one hour outside it at either
  // end.
  entry->lastTimeStamp = {utc(11, 30, 16), utc(12, 31, 14)};
  EXPECT_EQ(history.GetPurchasedCount(product), 2);
  entry->lastTimeStamp = {utc(11, 30, 14), utc(12, 31, 16)};
  EXPECT_EQ(history.GetPurchasedCount(product), 0);
}

TEST_F(RecordsTest, GrowthStopsAtItsCaps) {
  const auto actor = ServerData_Actor::Create("PC_001_Ivan", 1, 0);
  EXPECT_EQ(actor->CanUpgrade(), eServerResult::OK_Success);
  actor->grade = actor->GetMaxGrade();
  EXPECT_EQ(actor->CanAwake(), eServerResult::GameErr_MaxLevel);
  EXPECT_EQ(actor->CanTranscedence(), eServerResult::GameErr_NotEnoughLevel);
  // The level follows from the experience, so this puts the actor at its top level. Transcendence
  // needs that as well as the top grade, which alone was refused above.
  actor->exp = GameTable_EnvVars::GetReqExpByLevel(actor->GetMaxLevel());
  EXPECT_EQ(actor->CanUpgrade(), eServerResult::GameErr_MaxLevel);
  EXPECT_EQ(actor->CanTranscedence(), eServerResult::OK_Success);

  ServerData_Item_Equip equip;
  equip.tId = "Equip_Weapon_SSR";
  equip.exp = GameTable_EnvVars::GetEquipReqExpByLevel(equip.GetMaxLevel());
  EXPECT_EQ(equip.CanUpgrade(), eServerResult::GameErr_MaxLevel);
  EXPECT_EQ(equip.GetExpRatio(), equip.GetMaxLevel());
  EXPECT_GT(equip.GetUseToMaterialCost(), 0);
}

TEST_F(RecordsTest, AnExclusivePieceAboveTheTopRarityIsPricedAtIt) {
  const auto row =
      GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, "Equip_Weapon_Ivan").As<GameItemData_Equipment>();
  ASSERT_TRUE(row && !row->exclusive.empty());
  ServerData_Item_Equip piece;
  piece.tId = row->TId();
  // Only the rarity share is rounded, before the cost for the level is added; the order matters
  // for matching the result.
  const auto pricedAt = [&](eGameEnvVar::e ratio) {
    const float byRarity = GameTable_EnvVars::GetVarFloat(ratio) * static_cast<float>(row->fixedProvideExp);
    const auto byLevel = GameTable_EnvVars::Instance()->UsingEquipMatCost().at(piece.GetCurLevel());
    return Math::ToInt64(Math::Round(byRarity) + static_cast<float>(byLevel));
  };
  // The piece holds just the table ID, so a grade changed in the row shows in its price. Grade 3
  // takes the RARITY4 ratio; one step above grade 5 there is no further ratio, so RARITY5 applies.
  row->grade = 3;
  EXPECT_EQ(piece.GetUseToMaterialCost(), pricedAt(eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY4));
  row->grade = 5;
  EXPECT_EQ(piece.GetUseToMaterialCost(), pricedAt(eGameEnvVar::GAME_EQUIPMENT_UPGRADE_RARITY5));
}

}  // namespace
