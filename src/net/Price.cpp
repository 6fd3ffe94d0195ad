#include "net/Price.h"

#include "player/records/ServerData_UserFull.h"

Price Price::WithCash() const {
  Price price = *this;
  price.cashCounts = true;
  return price;
}

eServerResult::e Price::Check(const ServerData_UserFull& player) const {
  if (type == eCostType::Max || type == eCostType::ENCASH) return eServerResult::OK_Success;
  int64_t available = player.GetProcessCostValue(type);
  if (cashCounts && type == eCostType::SPECIAL) available += player.GetCash();
  return available < amount ? eServerResult::GameErr_NotEnoughMoney : eServerResult::OK_Success;
}
