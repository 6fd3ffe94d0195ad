#pragma once

#include "net/calls/RewardReplies.h"
#include "server/core/Call.h"

class RandomBoxElement_Actor;
class StoreTableData_Product;

/// Handing over what was bought, however it was paid for.
namespace Server::Store {

/// The characters that a purchase drew, in order, duplicates included.
using Draws = std::vector<Ptr<RandomBoxElement_Actor>>;

/// Refuses what is not on offer or would pass the product's limit. A rotating offer is marked as taken.
void Reserve(Player& player, const StoreTableData_Product& product, int count);

/// Gives the goods, lists them in the reply, and enters the purchase in the player's history.
Draws Deliver(Call& call, Player& player, const StoreTableData_Product& product, int count,
              ServerResponse_Purchase& reply, bool paidWithCoupon = false);

}  // namespace Server::Store
