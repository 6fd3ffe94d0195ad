/*
 * Keeps money balances and computes the food that recharges over time. Plain currencies are
 * reached through a table of member pointers, cash through buckets in a nested record that is made
 * when missing. Food stores a count and the start of its recharge period; the amount due is worked
 * out from the clock on each query, and AddFood settles it into the stored count.
 */
#include "player/records/MoneyRecords.h"

#include <algorithm>
#include <numeric>

#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"

namespace {

/// In `eMoneyType` order.
constexpr int64_t ServerData_Money::*kAmounts[] = {
    &ServerData_Money::moneyDefault, &ServerData_Money::moneySpecial, &ServerData_Money::tokenPVP,
    &ServerData_Money::runeDust,     &ServerData_Money::goldDust,     &ServerData_Money::raidPoint,
};

/// A unit counts as recharged this much early, which covers the difference between the two clocks.
constexpr int64_t kRechargeGraceMillis = 5000;

// A positive argument is a period in milliseconds; anything else falls back to the configured one,
// which is in seconds.
int64_t UnitMillis(int nFoodPerTime) {
  return nFoodPerTime > 0 ? nFoodPerTime
                          : GameTable_EnvVars::GetVarInt(eGameEnvVar::FOOD_RECHARGE_TIME) * int64_t{1000};
}

int64_t ElapsedSince(UtcMillis start) {
  // The floor covers a start that lies ahead of the clock, so no negative recharge results.
  return std::max<int64_t>(0, ServerClock::Current().NowUtcMillis() + kRechargeGraceMillis - start);
}

}  // namespace

void ServerData_CashState::Describe(Fields& f) { FIELDS(f, data); }

void ServerData_Money::Describe(Fields& f) {
  FIELDS(f, moneyDefault, moneySpecial, tokenPVP, runeDust, goldDust, raidPoint, cashState);
}

void ServerData_Food::Describe(Fields& f) { FIELDS(f, stack, updatedTimeMillis); }

void ServerData_StageSweep::Describe(Fields& f) { FIELDS(f, playCount, buyCount, addCount, adViewCount); }

void ServerData_FoodRechargeCount::Describe(Fields& f) { FIELDS(f, count, adViewCount); }

int64_t ServerData_CashState::GetState() const { return std::accumulate(data.begin(), data.end(), int64_t{0}); }

int64_t ServerData_CashState::GetState(eCashType::e eType) const {
  return eCashType::IsValid(eType) && eType < std::ssize(data) ? data[eType] : 0;
}

void ServerData_CashState::SetState(eCashType::e eType, int64_t nValue) {
  if (!eCashType::IsValid(eType)) return;
  // The array may be shorter than the enum, so it grows before the write.
  if (data.size() < eCashType::Max) data.resize(eCashType::Max);
  data[eType] = nValue;
}

void ServerData_Money::CopyFrom(const ServerData_Money& original) {
  IServerData::CopyFrom(original);
  // A copy has a cash record even when the original has none.
  Ensure(cashState);
}

int64_t ServerData_Money::GetState(eMoneyType::e eType) const {
  return eMoneyType::IsValid(eType) ? this->*kAmounts[eType] : 0;
}

void ServerData_Money::SetState(eMoneyType::e eType, int64_t nValue) {
  if (eMoneyType::IsValid(eType)) this->*kAmounts[eType] = nValue;
}

void ServerData_Money::SetState(eCashType::e eType, int64_t nValue) { Ensure(cashState).SetState(eType, nValue); }

void ServerData_Money::Add(const ServerData_Money& gain) {
  for (const auto amount : kAmounts) this->*amount += gain.*amount;
  for (const eCashType::e bucket : Enums::Values<eCashType::e>()) AddState(bucket, gain.GetCashState(bucket));
}

int ServerData_Food::CalculateFoodCountByTime(int nCalculatedMaxCount, int nFoodPerTime) const {
  // Without a start time the whole gap to the cap is granted.
  int64_t recharged = nCalculatedMaxCount;
  if (updatedTimeMillis > 0) {
    const int64_t unit = UnitMillis(nFoodPerTime);
    recharged = unit > 0 ? ElapsedSince(updatedTimeMillis) / unit : 0;
  }
  const int64_t room = int64_t{nCalculatedMaxCount} - stack;
  // A stack above the cap makes the room negative; the result is then 0, so the surplus is kept.
  return static_cast<int>(std::max<int64_t>(0, std::min(recharged, room)));
}

int ServerData_Food::GetCount(int nCalculatedMaxCount, int nFoodPerTime) const {
  return stack + CalculateFoodCountByTime(nCalculatedMaxCount, nFoodPerTime);
}

void ServerData_Food::AddFood(int nCalculatedMaxCount, int nAdd, int nFoodPerTime) {
  const int recharged = CalculateFoodCountByTime(nCalculatedMaxCount, nFoodPerTime);
  // Has to be worked out before the stack changes, since spending from a full stack starts a new
  // period.
  const bool wasFull = updatedTimeMillis <= 0 || stack + recharged >= nCalculatedMaxCount;
  stack += recharged + nAdd;

  if (stack >= nCalculatedMaxCount) {
    updatedTimeMillis = 0;
  } else if (wasFull) {
    // Time spent at the cap earns nothing, so the period starts now.
    updatedTimeMillis = ServerClock::Current().NowUtcMillis();
  } else {
    // Advances by whole units, so the part of a unit already waited is kept. With a unit of 60000
    // and 150000 elapsed, 2 units are added, the start moves by 120000 and 30000 remain.
    updatedTimeMillis += recharged * UnitMillis(nFoodPerTime);
  }
}

int64_t ServerData_Food::GetNextFoodTime(int nFoodPerTime) const {
  const int64_t unit = UnitMillis(nFoodPerTime);
  if (updatedTimeMillis <= 0 || unit <= 0) return 0;
  // Lies between 1 and a full unit, so 0 is left to mean that no recharge is running.
  return unit - ElapsedSince(updatedTimeMillis) % unit;
}

void ServerData_StageSweep::AddSweep(int nAdd) {
  // A negative amount is ignored, so this cannot take sweeps away.
  if (nAdd >= 0) addCount += nAdd;
}
