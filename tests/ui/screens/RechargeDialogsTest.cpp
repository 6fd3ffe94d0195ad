/*
 * Checks the refill and purchase dialogs that rubyDiaLogic opens, along with its cost check. A
 * test first writes counters, levels or purse contents into the server-side player where it needs
 * them, then calls an entry point and steps time so that the popup is there to be found. It reads
 * the dialog's parts by their names, or presses its pay button and looks at the notice or callback
 * that follows. Loops over several cases close all popups before each one, because a dialog is
 * looked up by its type alone.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/store/StoreTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/recharge/UIPopup_Purchase_rubyDia.h"
#include "ui/screens/store/rubyDiaLogic.h"

namespace {

using Qv::QvUIManager;

class RechargeDialogs : public ServerTest {
 protected:
  /// Opens the stamina refill after the player's refills and advertisements of the day.
  Ref<UIPopup_Purchase_rubyDia> FoodDialog(int refills, int adverts) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    // Both counters are written on every call, so a case never inherits the refills or
    // advertisements of the one before it.
    Arrange([&](Server::Player& player) {
      player.state.foodRechargeCount->count = refills;
      player.state.foodRechargeCount->adViewCount = adverts;
    });
    rubyDiaLogic::RechageFood("", nullptr, nullptr);
    StepFor(1);
    return QvUIManager::GetUIPopup<UIPopup_Purchase_rubyDia>();
  }
  static Ref<SceneObject> Part(const Ref<Qv::UIPopup>& popup, std::string_view name) {
    return popup->Object()->FindDescendant(name);
  }
  static void Press(const Ref<Qv::UIPopup>& popup, std::string_view button) {
    Part(popup, button)->GetComponent<Button>()->Press();
  }
  static std::string PriceOf(const Ref<UIPopup_Purchase_rubyDia>& dialog) {
    return Part(dialog, "Price")->GetComponent<Text>()->GetText();
  }
};

// The game's settings: a base of 40, 20 more a refill, rising over five refills.
TEST_F(RechargeDialogs, TheStaminaPriceRisesForTheFixedStepsAndThenStays) {
  // The price is 40 + 20 * refills up to the fifth step: 3 refills give 40 + 60 = 100 and 4 give
  // 40 + 80 = 120. The same sum would give 140 for 5 refills, but from there on the price stays at
  // 120.
  const std::vector<std::pair<int, std::string>> prices{{0, "40"},  {1, "60"},  {3, "100"},
                                                        {4, "120"}, {5, "120"}, {9, "120"}};
  for (const auto& [refills, price] : prices) EXPECT_EQ(PriceOf(FoodDialog(refills, 0)), price) << refills;
}

TEST_F(RechargeDialogs, AdvertisementsUsedUpLeaveOnlyThePurchase) {
  // The label counts what is left, not what was watched: 2 of 3 advertisements are used, so it
  // reads 1/3.
  const auto withAds = FoodDialog(0, 2);
  EXPECT_TRUE(Part(withAds, "WatchAd")->IsActiveSelf());
  EXPECT_EQ(Part(withAds, "WatchAd")->FindDescendant("Label")->GetComponent<Text>()->GetText(),
            Qv::UIUtils::Format("{0}\n(1/3)", Qv::QvLocaleTable::GetLocalstring("UI_Advertisement")));

  const auto withoutAds = FoodDialog(0, 3);
  EXPECT_FALSE(Part(withoutAds, "WatchAd")->IsActiveSelf());
  EXPECT_TRUE(Part(withoutAds, "Pay")->IsActiveSelf());
}

// Outside the lobby the idle mode is no way out, even for a player who has it.
TEST_F(RechargeDialogs, TheIdleModeIsOfferedOnlyInTheLobby) {
  // The level that opens the idle mode is taken from the settings, so the test holds when that
  // level is changed.
  Arrange([](Server::Player& player) {
    const int opens = GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY);
    player.AddAccountExp(GameTable_EnvVars::GetUserExpByUserLv(opens));
  });
  // Without this level the button would be hidden for another reason, and the check below would
  // say nothing about the lobby.
  ASSERT_GE(Me()->UserLevel(), GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY));
  EXPECT_FALSE(Part(FoodDialog(0, 0), "Extra")->IsActiveSelf());
}

TEST_F(RechargeDialogs, ASuccessfulRefillWithoutItsOwnActionStillSaysSo) {
  // FoodDialog passes null for the last two arguments of the refill, so the notice found below
  // does not come from the caller.
  Press(FoodDialog(0, 0), "Pay");
  Settle();
  StepFor(1);
  const auto notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(Part(notice, "description")->GetComponent<Text>()->GetText(),
            Qv::QvLocaleTable::GetLocalstring("UI_Text_Food_Full_Charge_Done"));
}

TEST_F(RechargeDialogs, APriceInSpecialIsPaidFromSpecialAndCashTogether) {
  struct Case {
    int64_t special, cash;
    bool passes;
  };
  // The price is 100. 40 + 70 and 40 + 60 cover it, the second one exactly, while 40 + 50 falls 10
  // short. The last wallet pays from cash alone.
  for (const Case wallet : {Case{40, 70, true}, Case{40, 60, true}, Case{40, 50, false}, Case{0, 100, true}}) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    Arrange([&](Server::Player& player) {
      player.state.moneyData->SetState(eMoneyType::SPECIAL, wallet.special);
      // Every cash bucket is emptied before the free one is filled, as cash left from the player's
      // start would count towards the price and let the 90 case pass.
      for (int bucket = 0; bucket < eCashType::Max; ++bucket) player.state.moneyData->SetState(eCashType::e(bucket), 0);
      player.state.moneyData->SetState(eCashType::FREE, wallet.cash);
    });
    EXPECT_EQ(rubyDiaLogic::CostCheckLogic(eCostType::SPECIAL, 100), wallet.passes) << wallet.special << wallet.cash;
    StepFor(1);
    EXPECT_EQ(QvUIManager::IsOpened<UIPopup_Notice>(), !wallet.passes) << wallet.special << wallet.cash;
  }
}

// The game's settings: 30, and 10 more for every purchase so far, with three advertisements a day.
TEST_F(RechargeDialogs, SweepTicketsCostMoreWithEveryPurchase) {
  const auto ticketsDialog = [this](int bought, int adverts) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    Arrange([&](Server::Player& player) {
      player.state.skipStagePlayCount->buyCount = bought;
      player.state.skipStagePlayCount->adViewCount = adverts;
    });
    rubyDiaLogic::RechageSweep("", nullptr, nullptr);
    StepFor(1);
    return QvUIManager::GetUIPopup<UIPopup_Purchase_rubyDia>();
  };
  // No purchase gives the base of 30, and seven give 30 + 7 * 10 = 100. The second dialog also has
  // its three advertisements used up, which hides that button.
  EXPECT_EQ(PriceOf(ticketsDialog(0, 0)), "30");
  const auto later = ticketsDialog(7, 3);
  EXPECT_EQ(PriceOf(later), "100");
  EXPECT_FALSE(Part(later, "WatchAd")->IsActiveSelf());
  EXPECT_FALSE(Part(later, "Extra")->IsActiveSelf());
}

TEST_F(RechargeDialogs, AFullInventoryIsRefusedWithoutAsking) {
  Arrange([](Server::Player& player) {
    player.state.slotMaxBuyCnt->inventoryLv = GameTable_EnvVars::GetVarInt(eGameEnvVar::INVEN_COUNT_MAX_LEVEL);
  });
  int requests = 0;
  // The dialog still opens at the highest level. The refusal comes when its pay button is pressed,
  // and the callback that would send the request is not called.
  rubyDiaLogic::ExpandInventory("", [&] { ++requests; });
  StepFor(1);
  Press(QvUIManager::GetUIPopup<UIPopup_Purchase_rubyDia>(), "Pay");
  StepFor(1);
  EXPECT_EQ(requests, 0);
  const auto notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(Part(notice, "description")->GetComponent<Text>()->GetText(),
            Qv::QvLocaleTable::GetLocalstring("UI_Text_Full_Slot"));
}

// A new player owns 300 cash: the caller's refresh goes out only for a price within it.
TEST_F(RechargeDialogs, AStoreRefreshIsAskedForOnlyWhenThePurseCoversIt) {
  // 300 is the whole purse and 301 is one more, so the two cases sit on either side of the limit.
  for (const auto& [price, asked] : {std::pair{300, 1}, {301, 0}}) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    StoreTableData_Menu menu("Menu");
    menu.dynamicListChangeType = eCostType::CASH;
    menu.dynamicListChangeValue = price;
    // The callback holds this counter by reference, so the press has to happen within the same
    // pass of the loop. Each price starts again from zero.
    int requests = 0;
    rubyDiaLogic::RechargeStoreRefresh("", menu, [&] { ++requests; });
    StepFor(1);
    Press(QvUIManager::GetUIPopup<UIPopup_Purchase_rubyDia>(), "Pay");
    StepFor(1);
    EXPECT_EQ(requests, asked) << price;
    EXPECT_EQ(QvUIManager::IsOpened<UIPopup_Notice>(), asked == 0) << price;
  }
}

}  // namespace
