/*
 * Checks and hands over purchases in two steps. Reserve refuses a product that is not on offer or
 * is past its limit, and marks a rotating offer as taken; Deliver then rolls and grants the goods
 * and enters the purchase in the history, without checking again. Both rely on that history: the
 * limits count its entries, and the handler for a new day reads from it when a subscription was
 * bought.
 */
#include "server/player/Store.h"

#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/store/GameTable_Store.h"
#include "server/core/Handler.h"
#include "server/storage/Mailbox.h"

namespace Server::Store {
namespace {

using enum eServerResult::e;

bool IsNowBetween(DateTime start, DateTime end) { return ServerClock::Current().IsWithinTableTimes(start, end); }

bool IsOnOffer(const StoreTableData_Product& product, const ServerData_UserFull& state) {
  const auto menu = GameTable_Store::Instance()->FindMenu(Enums::Name(product.category));
  if (menu && menu->term && !IsNowBetween(menu->startDay, menu->endDay)) return false;
  if (product.condition == eMissionType::TimeLimit)
    return product.term && IsNowBetween(product.term->startDay, product.term->endDay);
  if (!eMissionType::CheckPopupPackage(product.condition)) return true;
  // A popup package is unlocked by progress in the mission named like its condition. Without a
  // record of that mission it is not on offer.
  const auto mission = FindRecord(state.missionAndQuest->total, &ServerData_MissionData_RewardTypeINT::aid,
                                  Enums::Name(product.condition));
  return mission && mission->progress >= product.conditionValue;
}

void TakeFromRotation(Player& player, const StoreTableData_Product& product, int count) {
  const auto list = Required(
      FindRecord(player.state.storeDynamicItem, &ServerData_StoreDynamicItem::storeId, Enums::Name(product.category)),
      GameErr_NotSelectItem);
  const auto offer =
      Required(FindRecord(list->items, &ServerData_StoreDynamicItemData::tid, product.TId()), GameErr_NotSelectItem);
  // The exchange sets the mark and returns the old one, so a second purchase is refused. The count
  // is tested first: a request for 2 is refused before the mark is touched.
  Require(count == 1 && !std::exchange(offer->purchased, true), GameErr_PurchasedLimited);
}

bool IsWithinLimit(const StoreTableData_Product& product, const ServerData_Purchase& history, int count) {
  if (product.condition == eMissionType::Max || product.condition == eMissionType::TimedFree) return true;
  // For ordinary products `conditionValue` is the limit: with 2 bought and a limit of 3, one more
  // passes and two do not. For popup packages it is the mission progress needed, so their limit is
  // a single purchase.
  if (!eMissionType::CheckPopupPackage(product.condition))
    return history.GetPurchasedCount(product) + count <= product.conditionValue;
  return count == 1 && !FindRecord(history.list, &ServerData_PurchaseData::id, product.TId());
}

void EnterInHistory(Call& call, ServerData_Purchase& history, const StoreTableData_Product& product, int count) {
  const bool isUnlimited = product.condition == eMissionType::Max || product.condition == eMissionType::TimedFree;
  // Purchases without a limit are left out of the history, except those of the ENCASH type.
  if (isUnlimited && product.purchaseType != eCostType::ENCASH) return;
  // Newest first, since what a purchase unlocks for a time counts from the first entry.
  auto& times = FindOrAddRecord(history.list, &ServerData_PurchaseData::id, product.TId())->lastTimeStamp;
  for (int i = 0; i < count; ++i) times.push_back(call.now);
  std::ranges::sort(times, std::greater());
}

/// Mails the rewards of the subscription's days after the last one rewarded, up to `lastDay`.
void MailSubscription(Call& call, Player& player, const StoreTableData_Product& product,
                      ServerData_PurchaseData& rewarded, int lastDay) {
  // `rewarded.day` remembers how far the mailing got: at 3 with `lastDay` 5, days 4 and 5 are
  // mailed, and a repeat mails nothing. The days must come in ascending order, because a later one
  // raises the mark past those before it.
  for (const auto& [day, lines] : *Required(GameTable_Store::Instance()->FindMonthlyData(product.itemValue))) {
    if (day <= rewarded.day || day > lastDay) continue;
    for (const auto& line : lines) {
      if (line->provide != eStoreProvideType::Monthly) continue;
      for (int i = 0; i < line->getCound; ++i) Mailbox::Send(call.db, player.id, line->randomBoxID);
    }
    rewarded.day = day;
  }
}

const OnNewDay mailSubscriptions([](Call& call, Player& player) {
  const ServerClock& clock = ServerClock::Current();
  for (const auto& rewarded : player.state.monthlySubscribeRewardedDay->list) {
    const auto product = GameTable_Store::Instance()->FindProduct(rewarded->id);
    const auto bought =
        FindRecord(player.state.limitedItemPurchaseHistory->list, &ServerData_PurchaseData::id, rewarded->id);
    if (!product || !bought || bought->lastTimeStamp.empty()) continue;
    // Dates are compared, not hours, and the day of purchase is day 1: bought at 23:00 yesterday,
    // today is day 2. The front entry is the newest purchase, so a renewal starts the count again.
    const TimeSpan passed = clock.Now().Date() - clock.ToLocal(bought->lastTimeStamp.front()).Date();
    MailSubscription(call, player, *product, *rewarded, passed.Days() + 1);
  }
});

}  // namespace

// The rotation comes last because it changes the state; a refusal by the first two checks leaves
// the offer unmarked.
void Reserve(Player& player, const StoreTableData_Product& product, int count) {
  Require(IsOnOffer(product, player.state), GameErr_NotSelectItem);
  Require(IsWithinLimit(product, *player.state.limitedItemPurchaseHistory, count), GameErr_PurchasedLimited);
  if (GameTable_Store::Instance()->FindDynamicProduct(product.TId())) TakeFromRotation(player, product, count);
}

Draws Deliver(Call& call, Player& player, const StoreTableData_Product& product, int count,
              ServerResponse_Purchase& reply, bool paidWithCoupon) {
  std::vector<ProductLine> lines = GameTable_Store::Instance()->GetProductLines(product);
  for (ProductLine& line : lines) {
    line.count *= count;
    line.bonus *= count;
  }
  RandomBoxProcessResult gains = GameTable_Store::Instance()->RollFor(player.state, lines, paidWithCoupon);
  // Taken before duplicates are turned into pieces, so that the caller still sees them as
  // characters.
  const Draws drawn = gains.actortList;
  for (const auto& pieces : GameTable_Store::TurnDuplicatesIntoPieces(gains, player.state))
    reply.rewardCharacterPiece.push_back(pieces);
  reply.rewards = player.Grant(gains);

  EnterInHistory(call, *player.state.limitedItemPurchaseHistory, product, count);
  reply.limitedItemPurchaseHistory = player.state.limitedItemPurchaseHistory->Copy();
  reply.purchaseTimeStamp = call.now;
  if (product.itemType == eStoreItemType::Package)
    reply.packageOrMonthly = eStorePurchaseStateOnServerResponse::package;
  if (product.itemType == eStoreItemType::Monthly) {
    reply.packageOrMonthly = eStorePurchaseStateOnServerResponse::monthly;
    const auto rewarded =
        FindOrAddRecord(player.state.monthlySubscribeRewardedDay->list, &ServerData_PurchaseData::id, product.TId());
    // Starting again from 0 mails the first day at once, also on a renewal. The later days are
    // left to `mailSubscriptions`.
    rewarded->day = 0;
    MailSubscription(call, player, product, *rewarded, 1);
  }
  return drawn;
}

}  // namespace Server::Store
