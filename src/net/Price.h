#pragma once

#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/eGameEnvVar.h"
#include "net/eServerResult.h"

struct ServerData_UserFull;

/// What a call costs. The client tests a price and the server takes the same one.
struct Price {
  /// `Max` means free, and `ENCASH` is paid through an app store.
  eCostType::e type = eCostType::Max;
  int64_t amount = 0;
  /// Whether cash makes up for what is missing of a `SPECIAL` price.
  bool cashCounts = false;

  Price() = default;
  Price(eCostType::e eType, int64_t nAmount) : type(eType), amount(nAmount) {}
  Price(eMoneyType::e eType, int64_t nAmount) : Price(eCostType::ToCostType(eType), nAmount) {}

  /// In the currency that a global variable names; free when it names none.
  static Price InMoneyOf(eGameEnvVar::e eVariable, int64_t nAmount);

  Price WithCash() const;
  /// Success, or `GameErr_NotEnoughMoney`.
  eServerResult::e Check(const ServerData_UserFull& player) const;
};
