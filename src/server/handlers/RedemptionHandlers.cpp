#include <algorithm>

#include "base/Crypto.h"
#include "base/Text.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/store/CashProducts.h"
#include "game/content/store/GameTable_Store.h"
#include "net/ServerClock.h"
#include "net/calls/RedemptionCalls.h"
#include "server/core/Content.h"
#include "server/core/Handler.h"
#include "server/player/PassReceipts.h"
#include "server/player/Passes.h"
#include "server/player/Store.h"
#include "services/billing/BillingService.h"

namespace Server {
namespace {

// Both outlive the account, so that deleting it frees neither a receipt nor a coupon's share.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS store_order (id TEXT PRIMARY KEY, account INTEGER NOT NULL, product TEXT NOT NULL, time INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS coupon_use (code TEXT NOT NULL, campaign TEXT NOT NULL, account INTEGER NOT NULL, PRIMARY KEY (code, account));
)");

/// Codes that give the same box.
struct Campaign {
  std::string name, box;
  std::vector<std::string> codes;
  /// The first day on which the codes no longer work; empty for never.
  std::string ends;
  /// How many of the codes one player may use.
  int usesPerPlayer = 1;
  /// How many players may use one code; 0 for any number.
  int playersPerCode = 0;

  void Describe(Fields& f) { FIELDS(f, name, box, codes, ends, usesPerPlayer, playersPerCode); }
};

struct Coupons {
  std::vector<Campaign> campaigns;

  void Describe(Fields& f) { FIELDS(f, campaigns); }
};

// A receipt that arrived late has no screen waiting to send the pass's own call, so the login spends it: the paid
// track opens, and each level bought moves the pass on. A pass that has ended, or is on its last level, keeps its
// receipts for the day it can use them.
const OnLogin spendPassReceipts([](Call& call, Player& player) {
  for (const auto& first : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
    const std::string paidTrack = first->TId() + CashProducts::kPaidTrack;
    const std::string levelUp = first->TId() + CashProducts::kLevelUp;
    if (!first->ProgressDate() || !(HoldsPassReceipt(player, paidTrack) || HoldsPassReceipt(player, levelUp))) continue;
    Pass pass(player, first->TId());
    if (!pass.progress.isPurchaseCash && SpendPassReceipt(player, paidTrack)) pass.OpenPaidTrack();
    while (pass.Level().nextPassData && SpendPassReceipt(player, levelUp)) pass.Advance(call);
  }
});

}  // namespace

// The money has been taken by now, so a purchase limit is no reason to keep the goods back.
HANDLE_CALL(ServerRequest_Purchase_IAP) {
  const auto product = Required(CashProducts::Find(request.productId), eServerResult::Bad_Err_Request_ParameterError);
  Require(Strings::EqualsIgnoreCase(request.itemTid, product->TId()) &&
              Crypto::SameSecret(request.purchaseToken, TestPurchaseToken(request.productId, request.orderId)),
          eServerResult::Bad_Err_Request_ValidationError);
  reply.orderId = request.orderId;
  reply.purchaseTimeStamp = call.now;

  // A client that missed the first answer needs a success to consume its purchase, but gets nothing more.
  const std::string order = request.orderId;
  if (call.db.Execute("INSERT OR IGNORE INTO store_order VALUES (?, ?, ?, ?)", order, player.id, product->TId(),
                      call.now) == 0)
    return;

  if (product->itemType == eStoreItemType::Max) {
    KeepPassReceipt(player, product->TId());
    reply.rewards = New<ServerData_CoreData>();
    return;
  }
  Store::Deliver(call, player, *product, 1, reply);
  reply.rewards = player.ForClientToAdd(reply.rewards);
  for (const auto& stack : reply.rewardCharacterPiece) reply.rewards->itemData.push_back(stack);
}

HANDLE_CALL(ServerRequest_CouponReward) {
  const std::string code = Strings::ToUpper(request.code);
  const std::vector<Campaign>& campaigns = Document<Coupons>("Coupons").campaigns;
  const auto campaign =
      std::ranges::find_if(campaigns, [&](const Campaign& c) { return std::ranges::count(c.codes, code) > 0; });
  Require(campaign != campaigns.end(), eServerResult::Coupon_Text_Faild_Received_Invalid);

  const auto count = [&](Sql sql, const auto&... values) { return call.db.QueryOne(sql, values...)->Int(0); };
  Require(count("SELECT COUNT(*) FROM coupon_use WHERE code = ? AND account = ?", code, player.id) == 0,
          eServerResult::Coupon_Text_Faild_Received_Used);
  Require(campaign->ends.empty() || ServerClock::Current().Now() < DateTime::Parse(campaign->ends).value(),
          eServerResult::Coupon_Text_Faild_Received_Out_of_Date);
  Require(count("SELECT COUNT(*) FROM coupon_use WHERE campaign = ? AND account = ?", campaign->name, player.id) <
              campaign->usesPerPlayer,
          eServerResult::Coupon_Text_Faild_Received_Excessd_Use_Count);
  Require(campaign->playersPerCode == 0 ||
              count("SELECT COUNT(*) FROM coupon_use WHERE code = ?", code) < campaign->playersPerCode,
          eServerResult::Coupon_Text_Faild_Received_Excessd_Coupon_Number);

  call.db.Execute("INSERT INTO coupon_use VALUES (?, ?, ?)", code, campaign->name, player.id);
  player.GrantBoxes({campaign->box});
}

}  // namespace Server
