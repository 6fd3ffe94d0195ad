/*
 * Sells several small recharges through one confirmation dialog. Each entry point works out a
 * price, wraps the wallet check and the action into callbacks and hands them to the dialog, so
 * nothing is sent before the player taps. Food and sweep recharges build their own server requests
 * and can offer an advertisement, while the other purchases run a callback given by the caller.
 * Prices, counts and limits are read when the dialog is built, but the wallet is read at the tap.
 */
#include "ui/screens/store/rubyDiaLogic.h"

#include "battle/modes/RuleManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/StoreTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/InventoryCalls.h"
#include "net/calls/RankCalls.h"
#include "net/calls/StagePlayCalls.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/APIManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/recharge/UIPopup_Purchase_rubyDia.h"
#include "ui/widgets/Drawing.h"

using Drawing::Localised;

namespace {

using Request = void (FullUserData::*)(FullUserData::ResultCallback);

/// What the dialog shows and checks. It is taken from the call's own price, so the dialog asks what the server takes.
struct Cost {
  eCostType::e currency;
  int amount;

  // The dialog and the wallet check both take an int, so the amount is narrowed here and has to
  // fit one.
  explicit Cost(const Price& price) : currency(price.type), amount(static_cast<int>(price.amount)) {}
  Cost(eCostType::e currency, int amount) : currency(currency), amount(amount) {}
};

/// The day's free recharges for watching an advertisement.
struct AdOffer {
  Callback<> watch;
  // With 2 watched of at most 5, the button's label ends in (3/5): what is left, then the limit.
  int watched;
  int most;
};

int Setting(eGameEnvVar::e variable) { return GameTable_EnvVars::GetVarInt(variable); }

// The player's data is looked up when the callback runs, not when the dialog is built.
Callback<> Send(Request request, Callback<> onEnd, Callback<> onSuccess) {
  // Everything is captured by value, because the tap and the reply come after this function has
  // returned.
  return [=] {
    ((*UserDataManager::MyUserData()).*request)([=](eServerResult::e result) {
      if (result == eServerResult::OK_Success) onSuccess();
      onEnd();
    });
  };
}

Callback<> ADButton(Callback<> reward, std::string placement) {
  return [=] { APIManager::Instance()->ShowAds(reward, placement); };
}

// The balance is checked at the tap, since it may have changed while the dialog was open. If it
// falls short, the check has already told the player and buy does not run.
Callback<> PurchaseButton(Cost price, Callback<> buy) {
  return [=] {
    if (rubyDiaLogic::CostCheckLogic(price.currency, price.amount)) buy();
  };
}

Callback<> Notice(std::string key) {
  return [=] { rubyDiaLogic::PopupNotice(key); };
}

// The result may be empty, so both callers test it before they fill the dialog.
Ref<UIPopup_Purchase_rubyDia> OpenDialog(Cost price) {
  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Purchase_rubyDia>();
  if (dialog) dialog->ShowCurrency(price.currency);
  return dialog;
}

void Popup_NonAd_Purchase(const std::string& desc, Cost price, Callback<> pay, Callback<> extra = nullptr) {
  if (const auto dialog = OpenDialog(price)) dialog->NonAD_init_RubyDia(desc, price.amount, pay, extra);
}

/// Falls back to the plain form once the day's advertisements are used up.
void Popup_Ad_Purchase(const std::string& desc, Cost price, const AdOffer& ad, Callback<> pay, Callback<> extra) {
  if (ad.watched >= ad.most) return Popup_NonAd_Purchase(desc, price, pay, extra);
  // This changes the label only; the button runs the same ad.watch in both cases.
  const bool adFree = UserDataManager::Instance()->CheckAdsFreeTime_Done();
  const std::string label = Format("{0}\n({1}/{2})", Localised(adFree ? "UI_ClaimAdsReward" : "UI_Advertisement"),
                                   ad.most - ad.watched, ad.most);
  if (const auto dialog = OpenDialog(price)) dialog->AD_init_RubyDia(desc, price.amount, ad.watch, pay, extra, label);
}

/// The idle mode is the other way to stamina.
Callback<> IdleModeShortcut() {
  // An empty callback makes OfferExtra leave its button hidden, so a player below the level, or
  // one outside the lobby, does not see the shortcut.
  if (UserDataManager::MyUserData()->UserLevel() < Setting(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY)) return nullptr;
  if (!RuleManager::IsRunning(eGameRuleType::Lobby)) return nullptr;
  return [] { Qv::Utils::OpenScreen("UIPopup_Challenge_Idle"); };
}

}  // namespace

void rubyDiaLogic::RechageFood(const std::string& szDesc, Callback<> e_action, Callback<> SuccessAction) {
  // The record is copied, so the price, the limit check and the advertisement count below all come
  // from one state.
  const ServerData_FoodRechargeCount today = *UserDataManager::MyUserData()->FoodRechargeCount();
  const Cost price(ServerRequest_FoodRecharge::PriceOf(today.count));
  const Callback<> onSuccess = SuccessAction ? SuccessAction : Notice("UI_Text_Food_Full_Charge_Done");

  // At the limit the dialog still opens, but its button gives a notice instead of paying. With a
  // limit of 3, a count of 2 can still buy and a count of 3 cannot.
  const Callback<> pay = today.count < Setting(eGameEnvVar::FOOD_RECHARGE_LIMIT)
                             ? PurchaseButton(price, Send(&FullUserData::RequestStageSweep_Food, e_action, onSuccess))
                             : Notice("GameContents_Text_Food_Recharge_Limit");
  // Advertisements have their own count and limit, so one can still be offered when paid recharges
  // are used up.
  const AdOffer ad{ADButton(Send(&FullUserData::RequestStageSweep_FoodAd, e_action, onSuccess), "FoodRecharge"),
                   today.adViewCount, Setting(eGameEnvVar::GAME_AD_FOOD_REWARD_GET_MAX_COUNT)};
  Popup_Ad_Purchase(szDesc, price, ad, pay, IdleModeShortcut());
}

void rubyDiaLogic::RechageSweep(const std::string& szDesc, Callback<> e_action, Callback<> successAction) {
  const ServerData_StageSweep today = *UserDataManager::MyUserData()->StageSweep();
  // The number bought sets the price, while the number of advertisements watched decides only
  // whether another is offered.
  const Cost price(ServerRequest_SweepRecharge::PriceOf(today.buyCount));
  const Callback<> pay =
      PurchaseButton(price, Send(&FullUserData::RequestStageSweep_Recharge, e_action, successAction));
  const AdOffer ad{
      ADButton(Send(&FullUserData::RequestStageSweep_RechargeAD, e_action, successAction), "SweepRecharge"),
      today.adViewCount, Setting(eGameEnvVar::GAME_AD_SWEEP_REWARD_GET_MAX_COUNT)};
  Popup_Ad_Purchase(szDesc, price, ad, pay, nullptr);
}

void rubyDiaLogic::RechargeStoreRefresh(const std::string& szDesc, const StoreTableData_Menu& menu,
                                        Callback<> popUpButtonAction) {
  // The price is copied out of the menu here, so the callback keeps no reference to the menu after
  // this call.
  const Cost price(menu.dynamicListChangeType, menu.dynamicListChangeValue);
  // With no extra action given, the second button stays hidden.
  Popup_NonAd_Purchase(szDesc, price, PurchaseButton(price, popUpButtonAction));
}

void rubyDiaLogic::RechargePvPTicket(const std::string& szDesc, Callback<> Successaction) {
  const Cost price(RankPrices::TicketRecharge());
  Popup_NonAd_Purchase(szDesc, price, PurchaseButton(price, Successaction));
}

void rubyDiaLogic::ExpandInventory(const std::string& szDesc, Callback<> e_action) {
  const int level = UserDataManager::MyUserData()->SlotState()->inventoryLv;
  // The price is worked out even at the largest size, because the dialog shows it in that case
  // too.
  const Cost price(ServerOperation_ExpandInven::GetUpgradeCost(eExpandInvenType::Item, level));
  const bool isLargest = level >= Setting(eGameEnvVar::INVEN_COUNT_MAX_LEVEL);
  Popup_NonAd_Purchase(szDesc, price, isLargest ? Notice("UI_Text_Full_Slot") : PurchaseButton(price, e_action));
}

bool rubyDiaLogic::CostCheckLogic(eCostType::e eCost, int nAmount) {
  // Other currencies must cover the price alone. For a price of 300 in SPECIAL, a player with 100
  // SPECIAL and 250 CASH passes, as 350 is enough, while CostCheck would refuse. Nothing is
  // deducted here.
  if (eCost != eCostType::SPECIAL || !useRubyDiaLogic) return CostCheck(eCost, nAmount);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (me->GetMoney(eCostType::SPECIAL) + me->GetMoney(eCostType::CASH) >= nAmount) return true;
  // The message names SPECIAL, the currency of the price, although CASH was counted too.
  FullUserData::Popup_LackGood(eCostType::SPECIAL);
  return false;
}

bool rubyDiaLogic::CostCheck(eCostType::e eCost, int nAmount) {
  if (UserDataManager::MyUserData()->GetMoney(eCost) >= nAmount) return true;
  FullUserData::Popup_LackGood(eCost);
  return false;
}

void rubyDiaLogic::PopupNotice(const std::string& szKey) {
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(szKey);
}
