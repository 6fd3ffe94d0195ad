#include "net/calls/RedemptionCalls.h"

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/JsonMapping.h"
#include "base/Text.h"
#include "engine/assets/Preferences.h"
#include "game/content/store/CashProducts.h"
#include "server/core/Call.h"
#include "server/storage/Mailbox.h"
#include "services/standin/StandIn.h"
#include "startup/platform/InAppManager.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;

class Purchases : public ServerTest {
 public:
  Purchases() { Restart(); }

  void Restart() {
    InAppManager::DestroyInstance();
    InAppManager::CreateInstance();
    Step(2);
  }

  /// The result that the caller hears, if any.
  std::optional<R::e> Buy(const std::string& tid, const std::string& choice = "Buy") {
    StandIn::automaticAnswer = choice;
    // The callback shares ownership of this value, so a late reply would still write to live
    // memory. It stays empty if the callback is never called, which differs from a null reply,
    // recorded as NetErr_Unknown.
    const auto result = New<std::optional<R::e>>();
    InAppManager::Instance()->Purchase(
        CashProducts::Find(tid), [result](const auto& reply) { *result = reply ? reply->Code() : R::NetErr_Unknown; });
    Finish();
    return *result;
  }

  void DeliverOwned() {
    InAppManager::Instance()->ConsumeProduct();
    Finish();
  }

  void Finish() {
    Step(2);
    Settle();
  }

  size_t MailCount() {
    size_t count = 0;
    // Counts in the server's own mailbox, so the number does not depend on what the client has
    // loaded.
    OnServer([&](Server::Call& call) { count = Server::Mailbox::List(call.db, std::stoll(Me()->UniqueID())).size(); });
    return count;
  }
};

TEST_F(Purchases, AFailedVerificationIsDeliveredLaterOnceAsTheProductThatWasPaidFor) {
  const int64_t before = Me()->GetCash();
  EXPECT_EQ(Buy("Charge_Gems_1", "BadReceipt"), R::Bad_Err_Request_ValidationError);
  EXPECT_EQ(Me()->GetCash(), before);
  EXPECT_EQ(Buy("Charge_Gems_2"), R::OK_Success);
  // The second purchase is credited with its own 660 gems; the unpaid 120 of the first are not
  // mixed into it.
  EXPECT_EQ(Me()->GetCash(), before + 660);

  Restart();
  // DeliverOwned asks again before this first request has been given time to finish, and the 120
  // gems must still arrive once.
  InAppManager::Instance()->ConsumeProduct();
  DeliverOwned();
  EXPECT_EQ(Me()->GetCash(), before + 660 + 120);
  BillingService::Default().QueryOwned([](const auto& owned) { EXPECT_TRUE(owned.value().empty()); });
  DeliverOwned();
  EXPECT_EQ(Me()->GetCash(), before + 660 + 120);
  ExpectSameAsFreshLogin();
}

TEST_F(Purchases, AStoresReceiptThatTheServerRefusesForGoodIsHandedInOnceAndThenGivenUp) {
  const auto owned = [] {
    std::vector<BillingService::Purchase> purchases;
    BillingService::Default().QueryOwned([&](const auto& answer) { purchases = answer.value(); });
    // The answer is written to a local by reference, so it has to arrive during these steps,
    // before the lambda returns.
    Step(2);
    return purchases;
  };
  EXPECT_EQ(Buy("Charge_Gems_1", "BadReceipt"), R::Bad_Err_Request_ValidationError);
  ASSERT_EQ(owned().size(), 1u) << "the store keeps the purchase whose receipt came spoilt from its screen";

  // The store's own copy is spoilt as well; the stand-in keeps it in the preferences.
  std::vector<BillingService::Purchase> spoilt = owned();
  spoilt.at(0).token = "spoilt";
  Preferences::SetString("StandIn.Billing.Owned", JsonMapping::ToText(spoilt));
  const int64_t cash = Me()->GetCash();
  DeliverOwned();
  EXPECT_TRUE(owned().empty()) << "a receipt that can never be taken is not handed in each time";
  EXPECT_EQ(Me()->GetCash(), cash);
}

TEST_F(Purchases, ACancelledPurchaseOrAClosedStoreReleasesTheGuardAndAnswersNobody) {
  // Set by hand so that the check below proves that a cancelled purchase clears it.
  InAppManager::Instance()->IsPurchasingNow = true;
  EXPECT_EQ(Buy("Charge_Gems_1", "Cancel"), std::nullopt);
  EXPECT_FALSE(InAppManager::Instance()->IsPurchasingNow);

  StandIn::Settings().outOfOrder = {StandIn::Service::Billing};
  // The manager is made anew so that it meets the store already out of order. The setting lies
  // outside the manager and is cleared at the end.
  Restart();
  EXPECT_EQ(Buy("Charge_Gems_1"), std::nullopt);
  StandIn::Settings().outOfOrder.clear();
}

TEST_F(Purchases, AReceiptPaysForItsOwnProductAndOnlyOnce) {
  const auto send = [&](const std::string& tid, const std::string& order = "order") {
    const auto request = New<ServerRequest_Purchase_IAP>();
    request->itemTid = tid;
    request->productId = Strings::ToLower(tid);
    request->orderId = order;
    // The token is for charge_gems_1 and the order named "order" whatever the arguments are, so
    // any other product or order contradicts it.
    request->purchaseToken = TestPurchaseToken("charge_gems_1", "order");
    return SendRaw(request);
  };
  EXPECT_EQ(send("Charge_Gems_5")->Code(), R::Bad_Err_Request_ValidationError);
  EXPECT_EQ(send("Charge_Gems_1", "another order")->Code(), R::Bad_Err_Request_ValidationError);
  // Anyone can work out a digest of the order; only the store can sign it.
  const auto digestOnly = New<ServerRequest_Purchase_IAP>();
  digestOnly->itemTid = "Charge_Gems_1";
  digestOnly->productId = "charge_gems_1";
  digestOnly->orderId = "order";
  digestOnly->purchaseToken = Crypto::ToHex(Crypto::Sha256(AsBytes("charge_gems_1\norder")));
  EXPECT_EQ(SendRaw(digestOnly)->Code(), R::Bad_Err_Request_ValidationError);
  EXPECT_TRUE(send("Charge_Gems_1")->rewards);
  // Handing in the same receipt again succeeds but brings no rewards, so a client that missed the
  // first reply can finish without being paid twice.
  const auto repeated = send("Charge_Gems_1");
  EXPECT_TRUE(repeated->IsSuccess());
  EXPECT_FALSE(repeated->rewards);
}

TEST_F(Purchases, EveryProductArrivesAsTheServerHasIt) {
  for (const auto& product : CashProducts::All()) {
    SCOPED_TRACE(product->TId());
    ASSERT_EQ(Buy(product->TId()), R::OK_Success);
    if (product->itemType != eStoreItemType::Max) ExpectSameAsFreshLogin();
  }
  EXPECT_TRUE(UserDataManager::Instance()->CheckAdsFreeTime_Done());
  LogInAgain();
  EXPECT_TRUE(Me()->GetBattlePassData("BattlePass_Growth")->isPurchaseCash);
}

TEST_F(Purchases, ASubscriptionMailsEachOfItsDaysOnce) {
  const size_t before = MailCount();
  Buy("Package_Monthly_Gems");
  EXPECT_EQ(MailCount(), before + 1);
  const auto dayAfter = [&](int days) {
    Clock::Advance(TimeSpan::FromDays(days));
    LogInAgain();
    // The day reached moves with the clock but stops at 30: 1 on the day of purchase, 4 three days
    // later, and 30 instead of 64 after sixty more.
    return Me()->MonthlySubscribeRewardedDay()->list.at(0)->day;
  };
  EXPECT_EQ(dayAfter(0), 1);
  EXPECT_EQ(dayAfter(3), 4);
  EXPECT_EQ(dayAfter(60), 30);
}

TEST_F(ServerTest, ACouponPaysOnceWithinItsCampaignsLimits) {
  const int64_t before = Me()->GetCash();
  const std::pair<const char*, R::e> attempts[] = {
      {"NOSUCHCOUPON", R::Coupon_Text_Faild_Received_Invalid},
      {"nightwarden1", R::OK_Success},
      {"NIGHTWARDEN1", R::Coupon_Text_Faild_Received_Used},
      {"LUMENHARBOR1", R::Coupon_Text_Faild_Received_Excessd_Use_Count},
      {"PREVIEWNIGHT", R::Coupon_Text_Faild_Received_Out_of_Date},
      {"FIRSTLANTERN", R::OK_Success},
  };
  // The same code in other letter case counts as used, as the second and third attempts show. Two
  // of the six pay, 60 gems each, so 120 are expected.
  for (const auto& [code, result] : attempts) EXPECT_EQ(Call(&FullUserData::RequestCouponReward, code), result) << code;
  LogInAgain();
  EXPECT_EQ(Me()->GetCash(), before + 2 * 60);

  // The first guest's use has exhausted this coupon for others. The refusal differs from the one
  // for a code that this same player has used.
  LogIn("second guest");
  EXPECT_EQ(Call(&FullUserData::RequestCouponReward, "FIRSTLANTERN"),
            R::Coupon_Text_Faild_Received_Excessd_Coupon_Number);
}

}  // namespace
