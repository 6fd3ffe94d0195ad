#pragma once

#include <string>

#include "base/Event.h"
#include "game/definitions/enums/EconomyEnums.h"

class StoreTableData_Menu;

/// The small recurring purchases, all confirmed in one dialog. Descriptions come localised. An end action runs after
/// every reply, and a success action before it when the server agreed.
struct rubyDiaLogic {
  /// A price in the special currency may be made up with cash.
  static constexpr bool useRubyDiaLogic = true;

  /// Without a success action, a notice says that stamina is full.
  static void RechageFood(const std::string& szDesc, Callback<> e_action, Callback<> SuccessAction);
  static void RechageSweep(const std::string& szDesc, Callback<> e_action, Callback<> successAction);
  // These only check the wallet; the action sends the request.
  static void RechargeStoreRefresh(const std::string& szDesc, const StoreTableData_Menu& menu,
                                   Callback<> popUpButtonAction);
  static void RechargePvPTicket(const std::string& szDesc, Callback<> Successaction);
  static void ExpandInventory(const std::string& szDesc, Callback<> e_action);

  // Both tell the player when they answer false.
  static bool CostCheckLogic(eCostType::e eCost, int nAmount);
  static bool CostCheck(eCostType::e eCost, int nAmount);
  static void PopupNotice(const std::string& szKey);
};
