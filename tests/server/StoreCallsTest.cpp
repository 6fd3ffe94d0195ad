/*
 * Purchases, summons, coupons, rotating offers and select boxes are tried through the client's
 * calls against the server. Buy turns the purchase callback into a return value, Bought reduces it
 * to yes or no, and Give stocks the player on the server's side. The tests compare gems, silver
 * and items before and after, and move the clock to let limits and lists renew.
 */
#include "net/calls/StoreCalls.h"

#include "base/Clock.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "support/game/WealthyPlayerTest.h"

namespace {

using R = eServerResult;

class StoreCalls : public WealthyPlayerTest {
 protected:
  /// Null when the game refused the purchase itself.
  Ptr<ServerResponse_Purchase> Buy(const std::string& tid, int count = 1,
                                   const Ptr<ServerData_Item>& coupon = nullptr) {
    Ptr<ServerResponse_Purchase> answer;
    Me()->RequestPurchaseProduct(
        tid, false, coupon, false, [&](auto reply, bool, auto) { answer = reply; }, count);
    // The reply arrives through the callback, so pending work must be finished before answer is
    // read and before the captured variable goes out of scope.
    Settle();
    return answer;
  }
  // False both when the client refuses by itself and when the server does; use Buy where the
  // difference matters.
  bool Bought(const std::string& tid, int count = 1, const Ptr<ServerData_Item>& coupon = nullptr) {
    const auto reply = Buy(tid, count, coupon);
    return reply && reply->IsSuccess();
  }
  // Sets the stack to count and does not add to it.
  void Give(const std::string& tid, int count) {
    Arrange([&](Server::Player& player) { player.state.GetItemState(tid, true)->stackCount = count; });
  }
};

TEST_F(StoreCalls, EveryUnitIsPaidForAndLimitsHoldUntilTheirPeriodEnds) {
  const int64_t gems = Me()->GetCash(), silver = Silver();
  EXPECT_TRUE(Bought("Common_Silver", 3));
  EXPECT_EQ(Me()->GetCash(), gems - 3 * 60);
  EXPECT_EQ(Silver(), silver + 3 * 20'000);
  EXPECT_FALSE(Bought("Common_Silver", 0));
  EXPECT_FALSE(Bought("Charge_Gems_1")) << "real money cannot be skipped";

  // The weekly limit is 2. An order for 3 is refused whole, not cut down, so the 2 can still be
  // bought afterwards.
  EXPECT_FALSE(Bought("Market_Exp", 3));
  EXPECT_TRUE(Bought("Market_Exp", 2));
  EXPECT_EQ(Buy("Market_Exp")->Code(), R::GameErr_PurchasedLimited) << "only the server knows weekly limits";
  ExpectSameAsFreshLogin();
  Clock::Advance(TimeSpan::FromDays(7));
  LogInAgain();
  EXPECT_TRUE(Bought("Market_Exp"));
}

TEST_F(StoreCalls, SummonsShowEveryDrawTurnDuplicatesIntoPiecesAndEarnMileage) {
  const int64_t gems = Me()->GetCash();
  EXPECT_TRUE(Bought("Static_PremiumSummon"));
  EXPECT_EQ(Me()->GetCash(), gems) << "the day's first is free";
  EXPECT_TRUE(Bought("Static_PremiumSummon"));
  EXPECT_EQ(Me()->GetCash(), gems - 150);
  // Two draws are not enough for the mileage reward, and the call gives null.
  EXPECT_EQ(Call(&FullUserData::RequestRewardGachaMileage), nullptr);

  for (int round = 0; round < 5; ++round) {
    const size_t owned = Me()->CharacterList().size();
    const auto reply = Buy("Static_PremiumSummon10");
    EXPECT_EQ(reply->rewards->charData.size(), 10u);
    // Each of the ten draws ends up either as a new character or as pieces of one already owned,
    // so the two counts add up to 10.
    EXPECT_EQ(Me()->CharacterList().size() - owned + reply->rewardCharacterPiece.size(), 10u);
  }
  EXPECT_TRUE(Call(&FullUserData::RequestRewardGachaMileage)->IsSuccess());
  // There were 1 + 1 + 5 * 10 = 52 draws, and the reward leaves 2 of them towards the next.
  EXPECT_EQ(Me()->LastUserData()->gachaMileage->character->GetMileageForReward(), 2);
  ExpectSameAsFreshLogin();

  EXPECT_TRUE(Bought("Static_AD_Summon"));
  EXPECT_FALSE(Bought("Static_AD_Summon"));
}

TEST_F(StoreCalls, ACouponMustBeOwnedAndMeantForTheProduct) {
  const auto coupon = New<ServerData_Item>("Coupon_EquipHalf", 1);
  // The coupon object exists only in the request; the player does not own one yet.
  EXPECT_FALSE(Bought("Static_Summon_Equip10", 1, coupon));
  Give("Coupon_EquipHalf", 1);
  EXPECT_FALSE(Bought("Static_PremiumSummon10", 1, coupon));
  const int64_t gems = Me()->GetCash();
  EXPECT_TRUE(Bought("Static_Summon_Equip10", 1, coupon));
  EXPECT_EQ(Me()->GetCash(), gems - 450);
  // Only the purchase that succeeded used up the coupon; the refused one before it left it in
  // place.
  EXPECT_EQ(CountOf("Coupon_EquipHalf"), 0);
}

TEST_F(StoreCalls, ARotatingOfferSellsOnceAndTheListRenewsByTimeOrPayment) {
  const auto list = [&](bool pay) {
    EXPECT_TRUE(Call(&FullUserData::RequestGetStoreHistory, "Store_Common", pay)->IsSuccess());
    // A copy keeps this answer unchanged when a later request renews the list.
    return Me()->LastUserData()->storeDynamicItem.at(0)->Copy();
  };
  const std::string offer = list(false)->items.at(0)->tid;
  EXPECT_TRUE(Bought(offer));
  EXPECT_FALSE(Bought(offer));
  EXPECT_TRUE(list(false)->items[0]->purchased);

  const int64_t gems = Me()->GetCash();
  // Paying 20 gems renews the list at once, so its first offer is unsold again.
  EXPECT_FALSE(list(true)->items[0]->purchased);
  EXPECT_EQ(Me()->GetCash(), gems - 20);
  const UtcMillis renewed = list(false)->updateTime;
  Clock::Advance(TimeSpan::FromHours(6));
  EXPECT_GT(list(false)->updateTime, renewed);
  ExpectSameAsFreshLogin();
}

TEST_F(StoreCalls, ASelectBoxGivesOnlyWhatItHolds) {
  Give("Select_Character", 1);
  EXPECT_FALSE(Call(&FullUserData::SelectItem, "Select_Character", "Mat_Exp_4", 1)->IsSuccess());
  // One box cannot give two characters, and the refusal must leave the box for the next call.
  EXPECT_FALSE(Call(&FullUserData::SelectItem, "Select_Character", "PC_002_Seora", 2)->IsSuccess());
  EXPECT_TRUE(Call(&FullUserData::SelectItem, "Select_Character", "PC_002_Seora", 1)->IsSuccess());
  EXPECT_EQ(Me()->CharacterList().size(), 2u);
  ExpectSameAsFreshLogin();
}

}  // namespace
