/*
 * Tests whether a player can pay a price, and builds prices from a currency named in the global
 * variables.
 */
#include "net/Price.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ServerData_UserFull.h"

Price Price::WithCash() const {
  Price price = *this;
  price.cashCounts = true;
  return price;
}

eServerResult::e Price::Check(const ServerData_UserFull& player) const {
  if (type == eCostType::Max || type == eCostType::ENCASH) return eServerResult::OK_Success;
  int64_t available = player.GetProcessCostValue(type);
  // If the player has 30 SPECIAL and 80 cash, a price of 100 passes with 110 available, but fails
  // without cashCounts.
  if (cashCounts && type == eCostType::SPECIAL) available += player.GetCash();
  return available < amount ? eServerResult::GameErr_NotEnoughMoney : eServerResult::OK_Success;
}

Price Price::InMoneyOf(eGameEnvVar::e eVariable, int64_t nAmount) {
  return {Enums::Parse<eMoneyType::e>(GameTable_EnvVars::GetVarString(eVariable)).value_or(eMoneyType::Max), nAmount};
}
