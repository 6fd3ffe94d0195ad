#include <algorithm>

#include "base/Text.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/store/CashProducts.h"
#include "game/content/store/GameTable_Store.h"
#include "net/ServerClock.h"
#include "net/calls/RedemptionCalls.h"
#include "server/core/Content.h"
#include "server/core/Handler.h"
#include "server/player/PassReceipts.h"
#include "server/storage/Mailbox.h"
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

/// Mails the rewards of the subscription's days after the last one rewarded, up to `lastDay`.
void MailSubscription(Call& call, Player& player, const StoreTableData_Product& product,
                      ServerData_PurchaseData& rewarded, int lastDay) {
  for (const auto& [day, lines] : *Required(GameTable_Store::Instance()->FindMonthlyData(product.itemValue))) {
    if (day <= rewarded.day || day > lastDay) continue;
    for (const auto& line : lines) {
      if (line->provide != eStoreProvideType::Monthly) continue;
      for (int i = 0; i < line->getCound; ++i) Mailbox::Send(call.db, player.id, line->randomBoxID);
    }
    rewarded.day = day;
  }
}

void Deliver(Call& call, Player& player, const StoreTableData_Product& product, ServerResponse_Purchase& reply) {
  RandomBoxProcessResult gains = GameTable_Store::Roll(GameTable_Store::Instance()->GetProductLines(product));
  const GameTable_Store::ItemStacks pieces = GameTable_Store::TurnDuplicatesIntoPieces(gains, player.state);
  reply.rewards = player.ForClientToAdd(player.Grant(gains));
  for (const auto& stack : pieces) reply.rewards->itemData.push_back(stack);

  // Newest first, since what a purchase unlocks for a time counts from the first entry.
  ServerData_Purchase& history = *player.state.limitedItemPurchaseHistory;
  auto& times = FindOrAddRecord(history.list, &ServerData_PurchaseData::id, product.TId())->lastTimeStamp;
  times.push_back(call.now);
  std::ranges::sort(times, std::greater());
  reply.limitedItemPurchaseHistory = history.Copy();

  if (product.itemType == eStoreItemType::Package)
    reply.packageOrMonthly = eStorePurchaseStateOnServerResponse::package;
  if (product.itemType != eStoreItemType::Monthly) return;
  reply.packageOrMonthly = eStorePurchaseStateOnServerResponse::monthly;
  const auto rewarded =
      FindOrAddRecord(player.state.monthlySubscribeRewardedDay->list, &ServerData_PurchaseData::id, product.TId());
  rewarded->day = 0;
  MailSubscription(call, player, product, *rewarded, 1);
}

const OnNewDay mailSubscriptions([](Call& call, Player& player) {
  const ServerClock& clock = ServerClock::Current();
  for (const auto& rewarded : player.state.monthlySubscribeRewardedDay->list) {
    const auto product = GameTable_Store::Instance()->FindProduct(rewarded->id);
    const auto bought =
        FindRecord(player.state.limitedItemPurchaseHistory->list, &ServerData_PurchaseData::id, rewarded->id);
    if (!product || !bought || bought->lastTimeStamp.empty()) continue;
    const TimeSpan passed = clock.Now().Date() - clock.ToLocal(bought->lastTimeStamp.front()).Date();
    MailSubscription(call, player, *product, *rewarded, passed.Days() + 1);
  }
});

// A receipt that arrived late has no screen waiting to send the pass's own call.
const OnLogin openPaidTracks([](Call&, Player& player) {
  for (const auto& pass : player.state.battlePassData) {
    if (!pass->isPurchaseCash) pass->isPurchaseCash = SpendPassReceipt(player, pass->tid + CashProducts::kPaidTrack);
  }
});

}  // namespace

// The money has been taken by now, so a purchase limit is no reason to keep the goods back.
HANDLE_CALL(ServerRequest_Purchase_IAP) {
  const auto product = Required(CashProducts::Find(request.productId), eServerResult::Bad_Err_Request_ParameterError);
  Require(Strings::EqualsIgnoreCase(request.itemTid, product->TId()) &&
              request.purchaseToken == TestPurchaseToken(request.productId, request.orderId),
          eServerResult::Bad_Err_Request_ValidationError);
  reply.orderId = request.orderId;
  reply.purchaseTimeStamp = call.now;

  // A client that missed the first answer needs a success to consume its purchase, but gets nothing more.
  const std::string order = request.orderId;
  if (call.db.Execute("INSERT OR IGNORE INTO store_order VALUES (?, ?, ?, ?)", order, player.id, product->TId(),
                      call.now) == 0)
    return;

  if (product->itemType != eStoreItemType::Max) return Deliver(call, player, *product, reply);
  KeepPassReceipt(player, product->TId());
  reply.rewards = New<ServerData_CoreData>();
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
