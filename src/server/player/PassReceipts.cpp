/*
 * Remembers a player's verified but unspent pass purchases as lower-case product ids in a private
 * record, which is saved with the player.
 */
#include "server/player/PassReceipts.h"

#include <algorithm>

#include "base/Text.h"
#include "server/player/Player.h"

namespace Server {
namespace {

struct UnspentPassReceipts {
  static constexpr const char* kKey = "passReceipts";
  std::vector<std::string> products;

  void Describe(Fields& f) { FIELDS(f, products); }
};

}  // namespace

void KeepPassReceipt(Player& player, const std::string& productId) {
  // A product kept twice takes two entries, so it can be spent twice.
  player.Private<UnspentPassReceipts>().products.push_back(Strings::ToLower(productId));
}

bool HoldsPassReceipt(Player& player, const std::string& productId) {
  return std::ranges::count(player.Private<UnspentPassReceipts>().products, Strings::ToLower(productId)) > 0;
}

bool SpendPassReceipt(Player& player, const std::string& productId) {
  std::vector<std::string>& products = player.Private<UnspentPassReceipts>().products;
  const auto receipt = std::ranges::find(products, Strings::ToLower(productId));
  if (receipt == products.end()) return false;
  // Takes out one entry, so a second receipt for the same product stays.
  products.erase(receipt);
  return true;
}

}  // namespace Server
