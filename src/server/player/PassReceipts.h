#pragma once

#include <string>

namespace Server {

class Player;

/// A battle pass is paid for with real money in two steps: the store's receipt is verified, and then the pass's own
/// call spends it. `productId` is a level's id followed by "purchase" or "levelup", in any letter case.
void KeepPassReceipt(Player& player, const std::string& productId);
bool HoldsPassReceipt(Player& player, const std::string& productId);
/// False when the player holds none for that product.
bool SpendPassReceipt(Player& player, const std::string& productId);

}  // namespace Server
