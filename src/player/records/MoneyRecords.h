#pragma once

#include "game/definitions/enums/EconomyEnums.h"
#include "player/records/IServerData.h"

/// Paid currency, in one bucket for each way of getting it.
struct ServerData_CashState : IServerData<ServerData_CashState> {
  NullableList<int64_t> data = NullableList<int64_t>(eCashType::Max, 0);
  void Describe(Fields& f);

  int64_t GetState() const;
  int64_t GetState(eCashType::e eType) const;
  void SetState(eCashType::e eType, int64_t nValue);
};

/// The player's currencies. The kind `Max` reads 0 and takes no change.
struct ServerData_Money : IServerData<ServerData_Money> {
  int64_t moneyDefault = 0;
  int64_t moneySpecial = 0;
  int64_t tokenPVP = 0;
  int64_t runeDust = 0;
  int64_t goldDust = 0;
  int64_t raidPoint = 0;
  Ptr<ServerData_CashState> cashState = New<ServerData_CashState>();
  void Describe(Fields& f);
  void CopyFrom(const ServerData_Money& original);

  int64_t GetState(eMoneyType::e eType) const;
  void SetState(eMoneyType::e eType, int64_t nValue);
  void AddState(eMoneyType::e eType, int64_t nValue) { SetState(eType, GetState(eType) + nValue); }

  int64_t GetCashState() const { return cashState ? cashState->GetState() : 0; }
  int64_t GetCashState(eCashType::e eType) const { return cashState ? cashState->GetState(eType) : 0; }
  void SetState(eCashType::e eType, int64_t nValue);
  void AddState(eCashType::e eType, int64_t nValue) { SetState(eType, GetCashState(eType) + nValue); }

  /// Adds every currency and cash bucket of the other record.
  void Add(const ServerData_Money& gain);
};

/// A counter that regains one unit in a fixed time, up to a cap: stamina and league tickets.
/// `nFoodPerTime` is that time in milliseconds; 0 or less means stamina's.
struct ServerData_Food : IServerData<ServerData_Food> {
  int stack = 0;
  /// When the running period began. 0 or less means that none runs, and the counter reads as full.
  UtcMillis updatedTimeMillis = 0;
  void Describe(Fields& f);

  int CalculateFoodCountByTime(int nCalculatedMaxCount, int nFoodPerTime = 0) const;
  int GetCount(int nCalculatedMaxCount, int nFoodPerTime = 0) const;
  void AddFood(int nCalculatedMaxCount, int nAdd, int nFoodPerTime = 0);
  /// Milliseconds until the next unit.
  int64_t GetNextFoodTime(int nFoodPerTime = 0) const;
};

/// Today's sweep ticket counters.
struct ServerData_StageSweep : IServerData<ServerData_StageSweep> {
  int playCount = 0;
  int buyCount = 0;
  int addCount = 0;
  int adViewCount = 0;
  void Describe(Fields& f);

  void AddSweep(int nAdd);
};

/// Today's stamina recharges, bought and for watching adverts.
struct ServerData_FoodRechargeCount : IServerData<ServerData_FoodRechargeCount> {
  int count = 0;
  int adViewCount = 0;
  void Describe(Fields& f);
};
