#include <limits>

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "net/ServerClock.h"
#include "player/records/ServerData_CoreData.h"
#include "player/records/StoreRecords.h"
#include "server/player/Player.h"
#include "startup/platform/InAppManager.h"
#include "support/game/WidgetTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_Purchase.h"
#include "ui/screens/store/UIPopup_Purchase_Item.h"
#include "ui/screens/store/UIPopup_PurchasedResult.h"
#include "ui/screens/store/UIPopup_RandomboxProbabilityView.h"
#include "ui/screens/store/UIPopup_Store.h"
#include "ui/screens/store/UIPopup_Store_Actor.h"
#include "ui/widgets/store/UIList_StoreSlot.h"

namespace {

using Qv::QvUIManager;

struct Wallet {
  int64_t special = 0;
  int64_t cash = 0;
  int64_t silver = 0;
};

class StoreScreens : public WidgetTest {
 protected:
  void Hold(const Wallet& wallet) {
    Arrange([&](Server::Player& player) {
      player.state.moneyData->SetState(eMoneyType::SPECIAL, wallet.special);
      player.state.moneyData->SetState(eMoneyType::DEFAULT, wallet.silver);
      for (int kind = 0; kind < eCashType::Max; ++kind) player.state.moneyData->SetState(eCashType::e(kind), 0);
      player.state.moneyData->SetState(eCashType::FREE, wallet.cash);
    });
  }

  static Ptr<StoreTableData_Product> Product(std::string_view tid) {
    const auto product = GameTable_Store::Instance()->FindProduct(tid);
    EXPECT_TRUE(product) << tid;
    return product;
  }

  static Ref<UIPopup_Purchase_Item> QuantityDialog(std::string_view tid) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    const auto dialog = QvUIManager::OpenPopup<UIPopup_Purchase_Item>();
    dialog->OnOpen(Product(tid));
    StepFor(0.5f);
    return dialog;
  }

  static std::string TextOf(const Ref<Qv::UIPopup>& popup, std::string_view path) {
    return PartOf(popup, path)->GetComponent<Text>()->GetText();
  }
};

// SPECIAL and CASH are one purse; the week's limit and a rotating product's one purchase cap what the wallet allows.
TEST_F(StoreScreens, TheQuantityStopsAtTheWalletAndTheLimit) {
  struct Case {
    std::string_view product;
    Wallet wallet;
    int most;
  };
  const Case cases[] = {
      {"Market_SummonTicket", {.special = 500}, 3},  // weekly limit of 3
      {"Market_SummonTicket", {.special = 150}, 1},  // the wallet
      {"Market_SummonTicket", {.special = 50, .cash = 180}, 2},
      {"Market_SummonTicket", {}, 0},
      {"Rotating_Exp_1", {.silver = 1'000'000}, 1},  // a rotating product sells one at a time
      {"Common_Silver", {.cash = 600}, 10},
  };
  for (const Case& c : cases) {
    Hold(c.wallet);
    const auto dialog = QuantityDialog(c.product);
    EXPECT_EQ(dialog->maxCnt, c.most) << c.product << " with " << c.wallet.special << "/" << c.wallet.cash;
    EXPECT_EQ(dialog->cnt, c.most > 0 ? 1 : 0) << c.product;
    EXPECT_EQ(PartOf(dialog, "Buy")->GetComponent<Button>()->IsInteractable(), c.most > 0) << c.product;
  }
}

// A wallet beyond a 32-bit count still buys, rather than wrapping round to nothing or less.
TEST_F(StoreScreens, AWalletBeyondThirtyTwoBitsStillBuys) {
  Hold({.cash = 200'000'000'000});
  const auto dialog = QuantityDialog("Common_Silver");
  EXPECT_EQ(dialog->maxCnt, std::numeric_limits<int>::max());
  EXPECT_EQ(dialog->cnt, 1);
}

// A SPECIAL total is paid from SPECIAL first and the rest from CASH.
TEST_F(StoreScreens, ASpecialTotalSplitsIntoSpecialAndCash) {
  Hold({.special = 120, .cash = 500});
  const auto dialog = QuantityDialog("Market_SummonTicket");
  PartOf(dialog, "Max")->GetComponent<Button>()->Press();
  EXPECT_EQ(dialog->cnt, 3);
  EXPECT_EQ(TextOf(dialog, "FromSpecial/Amount"), "120");
  EXPECT_EQ(TextOf(dialog, "FromCash/Amount"), "180");
}

// Held, plus steps once at once and then faster, and never passes the most that may be bought.
TEST_F(StoreScreens, HoldingPlusClimbsToTheMostAndNoFurther) {
  Hold({.cash = 600});
  const auto dialog = QuantityDialog("Common_Silver");
  const auto plus = Part<Qv::UIEventer_ClickHandler>(dialog, "Plus");
  plus->OnPointerDown({});
  StepFor(1.0f / 60);
  EXPECT_EQ(dialog->cnt, 2);
  StepFor(0.5f);
  const int afterHalfASecond = dialog->cnt;
  EXPECT_GT(afterHalfASecond, 2);
  StepFor(4);
  EXPECT_EQ(dialog->cnt, 10);
  plus->OnPointerUp({});
  EXPECT_FALSE(PartOf(dialog, "Plus")->GetComponent<Button>()->IsInteractable());
}

TEST_F(StoreScreens, SpecialPricesMayBeMadeUpWithCash) {
  Hold({.special = 40, .cash = 60});
  StoreTableData_Product product("Priced");
  product.purchaseType = eCostType::SPECIAL;
  product.purchaseValue = 100;
  EXPECT_TRUE(UIPopup_Store::CheckEnoughMoney(*Me()->LastUserData(), product));
  Hold({.special = 40, .cash = 59});
  EXPECT_FALSE(UIPopup_Store::CheckEnoughMoney(*Me()->LastUserData(), product));
}

// A coupon takes its share off the price, truncated; a whole one makes it free.
TEST_F(StoreScreens, ACouponTakesItsDiscountOffThePrice) {
  const auto product = New<StoreTableData_Product>("Priced");
  product->purchaseType = eCostType::CASH;
  product->purchaseValue = 300;
  const auto row = GameTable_Item::Instance()->FindCouponData("DynamicCharacter_Pre_Free");
  ASSERT_TRUE(row);
  for (const auto& [discount, price] : {std::pair{0.15f, 255}, {1.0f, 0}, {0.0f, 300}}) {
    const auto coupon = New<GameItemData_Coupon>(*row);
    coupon->discount = discount;
    const auto dialog = QvUIManager::OpenPopup<UIPopup_Purchase>();
    dialog->OnOpen(product, {coupon}, nullptr, nullptr);
    EXPECT_EQ(dialog->Price(), price) << discount;
    QvUIManager::CloseAllPopup();
    StepFor(1);
  }
}

// A recycled slot that shows a rotating product no list holds starts uncovered, whatever it showed before.
TEST_F(StoreScreens, ARecycledSlotDropsTheCoverOfTheProductBefore) {
  Arrange([](Server::Player& player) {
    const auto list = New<ServerData_StoreDynamicItem>();
    list->storeId = "Store_Common";
    const auto item = New<ServerData_StoreDynamicItemData>();
    item->tid = "Rotating_Exp_1";
    item->purchased = true;
    list->items.push_back(item);
    player.state.storeDynamicItem = {list};
  });
  const auto slot = Make<UIList_StoreSlot_Item>("Store/ItemSlot");
  const auto menu = GameTable_Store::Instance()->FindMenu("Store_Common");
  slot->SetData(Product("Rotating_Exp_1"), menu);
  EXPECT_TRUE(PartOf(slot, "SoldOut")->IsActiveSelf());
  slot->SetData(Product("Rotating_Exp_2"), menu);
  EXPECT_FALSE(PartOf(slot, "SoldOut")->IsActiveSelf());
}

// A real-money product that the app store does not sell is not offered at a price of nothing.
TEST_F(StoreScreens, AnUnlistedRealMoneyProductIsHidden) {
  const auto product = New<StoreTableData_Product>("Charge_Unlisted");
  product->purchaseType = eCostType::ENCASH;
  product->purchaseValue = 1200;
  product->category = eStoreMenu::Charge_Charge;
  // The app store answers with its products a frame after it is asked.
  InAppManager::Instance();
  StepFor(1);
  const auto slot = Make<UIList_StoreSlot_Item>("Store/PackageSlot");
  slot->SetData(Product("Charge_Gems_1"), nullptr);
  EXPECT_TRUE(slot->Object()->IsActiveSelf());
  slot->SetData(product, nullptr);
  EXPECT_FALSE(slot->Object()->IsActiveSelf());
}

}  // namespace

namespace {

class OnceMore : public StoreScreens {
 protected:
  /// The result of a purchase of the product, with once more offered, and the notice that its button then opens.
  static std::string Refusal(std::string_view tid) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    const auto result = QvUIManager::OpenPopup<UIPopup_PurchasedResult>();
    const auto rewards = New<ServerData_CoreData>();
    rewards->moneyData->SetState(eMoneyType::DEFAULT, 1);
    result->OnOpen(std::string(tid), rewards, true, {}, nullptr, nullptr);
    StepFor(0.5f);
    PartOf(result, "OnceMore")->GetComponent<Button>()->Press();
    StepFor(0.5f);
    const auto notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
    return notice ? PartOf(notice, "description")->GetComponent<Text>()->GetText() : "";
  }
};

// Refused, once more says what stands in the way: the currency that is short, or the limit that is reached.
TEST_F(OnceMore, ARefusalNamesItsRealCause) {
  Hold({.silver = 0});
  EXPECT_EQ(Refusal("Common_Tonic"), Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring("Store_Buy_Gold_LackGods"),
                                                         eCostType::GetLocalstring(eCostType::DEFAULT)));

  Hold({.silver = 100'000});
  Arrange([](Server::Player& player) {
    const auto history = New<ServerData_Purchase>();
    const auto entry = New<ServerData_PurchaseData>();
    entry->id = "Common_Tonic";
    for (int i = 0; i < 3; ++i) entry->lastTimeStamp.push_back(ServerClock::Current().NowUtcMillis());
    history->list.push_back(entry);
    player.state.limitedItemPurchaseHistory = history;
  });
  EXPECT_EQ(Refusal("Common_Tonic"), Qv::QvLocaleTable::GetLocalstring("GameErr_PurchasedLimited"));
}

}  // namespace

namespace {

// A second tap on the free draw before its answer asks for nothing more, so it is neither drawn nor paid twice.
TEST_F(StoreScreens, ASecondTapOnAFreeDrawInFlightIsIgnored) {
  Hold({.cash = 1'000});
  const auto store = QvUIManager::OpenPopup<UIPopup_Store_Actor>();
  StepFor(1);
  const auto buy = PartOf(store, "Static_PremiumSummon/Buy")->GetComponent<Button>();
  buy->Press();
  buy->Press();
  Settle();
  EXPECT_EQ(Me()->GetMoney(eCostType::CASH), 1'000);
  ASSERT_TRUE(Me()->TodayFreeGachaHistory());
  EXPECT_EQ(std::ranges::count(Me()->TodayFreeGachaHistory()->list, std::string("Static_PremiumSummon"),
                               &ServerData_PurchaseDataGacha::id),
            1);
}

}  // namespace

namespace {

// A menu outside its dates leaves this screen's tabs, not the store's table, and a redraw asked for it falls back to
// the category's first menu.
TEST_F(StoreScreens, AMenuOutOfItsDatesGivesWayToTheFirst) {
  const auto store = QvUIManager::OpenPopup<UIPopup_Store_Actor>();
  StepFor(1);
  store->RefreshByTab(eStoreCategory::Summons, eStoreMenu::Summons_Event);
  EXPECT_EQ(store->MenuType(), eStoreMenu::Summons_Event);
  EXPECT_EQ(store->Menus().size(), 2u);

  const TimeSpan pastItsEnd(120, 0, 0, 0);
  Clock::Advance(pastItsEnd);
  store->RefreshByTab(eStoreCategory::Summons, eStoreMenu::Summons_Event);
  EXPECT_EQ(store->MenuType(), eStoreMenu::Summons_Premium);
  EXPECT_EQ(store->Menus().size(), 1u);
  EXPECT_EQ(GameTable_Store::Instance()->FindCategory("Summons")->menu.size(), 2u);

  Clock::Advance(TimeSpan(-pastItsEnd.Ticks()));
  store->RefreshByTab(eStoreCategory::Summons, eStoreMenu::Summons_Event);
  EXPECT_EQ(store->MenuType(), eStoreMenu::Summons_Event);
}

}  // namespace

namespace {

// Only the things that a box names are listed, in its order, each at its share of the whole box: the silver, stamina
// and gems in it are not listed but still take their share.
TEST_F(StoreScreens, TheOddsListTheThingsOfABoxAtTheirShareOfTheWhole) {
  const auto product = New<StoreTableData_Product>("Odds_Friendship");
  product->itemType = eStoreItemType::RANDOMBOX;
  product->itemValue = "Box_Friendship";
  const auto view = QvUIManager::OpenPopup<UIPopup_RandomboxProbabilityView>();
  view->Init(product);
  StepFor(0.5f);

  std::vector<std::pair<std::string, std::string>> rows;
  for (const Ref<SceneObject>& row : PartOf(view, "Things")->Children()) {
    if (!row->IsActiveSelf()) continue;
    rows.emplace_back(row->FindDescendant("Label")->GetComponent<Text>()->GetText(),
                      row->FindDescendant("Value")->GetComponent<Text>()->GetText());
  }
  const auto nameOf = [](std::string_view key) { return Qv::QvLocaleTable::GetLocalstring(key); };
  const std::vector<std::pair<std::string, std::string>> expected{
      {nameOf(GameTable_Item::Instance()->FindItemData("Mat_Exp_2")->nameLocale), "20.0000%"},
      {nameOf(GameTable_RandomBox::Instance()->FindRandomBoxData("Box_Piece")->nameLocale), "10.0000%"},
  };
  EXPECT_EQ(rows, expected);
  // A product without published classes lists none.
  for (const Ref<SceneObject>& row : PartOf(view, "Classes")->Children()) EXPECT_FALSE(row->IsActiveSelf());
}

}  // namespace

namespace {

// A limited product counts the purchases still open to the player and is covered once none is left, with the time
// until it may be bought again; a lifetime's limit, which never comes round again, is only counted.
TEST_F(StoreScreens, AShopsProductCountsThePurchasesLeftAndIsCoveredWhenItsPeriodIsSpent) {
  struct Case {
    std::string_view tid;
    int bought;
    std::string_view label;
    std::string_view left;
    bool covered;
  };
  const Case cases[] = {
      {"Market_Exp", 1, "Store_Buy_Limit_Weekly", "1 / 2", false},
      {"Market_Exp", 2, "Store_Buy_Limit_Weekly", "0 / 2", true},
      {"Common_Tonic", 3, "Store_Buy_Limit_Daily", "0 / 3", true},
      {"Static_TutorialSummon", 1, "Store_Buy_Limit_Lifetime", "0 / 1", false},
  };
  const auto slot = Make<UIList_StoreSlot_Item>("Store/ItemSlot");
  for (const Case& c : cases) {
    Arrange([&](Server::Player& player) {
      const auto history = New<ServerData_Purchase>();
      const auto entry = New<ServerData_PurchaseData>();
      entry->id = std::string(c.tid);
      for (int i = 0; i < c.bought; ++i) entry->lastTimeStamp.push_back(ServerClock::Current().NowUtcMillis());
      history->list.push_back(entry);
      player.state.limitedItemPurchaseHistory = history;
    });
    slot->SetData(Product(c.tid), nullptr);
    const std::string what = Format("{0} bought {1} times", c.tid, c.bought);
    EXPECT_EQ(Shown(slot, "Limit"), Qv::QvLocaleTable::GetLocalstring(c.label) + " " + std::string(c.left)) << what;
    ASSERT_EQ(PartOf(slot, "SoldOut")->IsActiveSelf(), c.covered) << what;
    if (c.covered) EXPECT_NE(PartOf(slot, "SoldOut")->GetComponentsInChildren<Text>().back()->GetText(), "") << what;
  }
}

}  // namespace

namespace {

// The day's one free summon shows as free until it is drawn, and then at its price; a single free draw is not counted.
TEST_F(StoreScreens, ASummonsFreeDrawIsOfferedUntilItIsDrawn) {
  const auto slot = Make<UIList_StoreSlot_Actor>("Store/SummonSlot");
  const auto menu = GameTable_Store::Instance()->FindMenu("Summons_Premium");
  for (const int draws : {0, 1}) {
    Arrange([&](Server::Player& player) {
      const auto today = New<ServerData_PurchaseGacha>();
      for (int i = 0; i < draws; ++i) {
        const auto draw = New<ServerData_PurchaseDataGacha>();
        draw->id = "Static_PremiumSummon";
        draw->lastTimeStamp = ServerClock::Current().NowUtcMillis();
        today->list.push_back(draw);
      }
      player.state.todayFreeGachaHistory = today;
    });
    slot->SetData(Product("Static_PremiumSummon"), menu);
    EXPECT_EQ(PartOf(slot, "Buy/Looks/Free")->IsActiveSelf(), draws == 0) << draws << " drawn";
    EXPECT_EQ(PartOf(slot, "Buy/Looks/Price")->IsActiveSelf(), draws == 1) << draws << " drawn";
    EXPECT_EQ(Shown(slot, "Limit"), "") << draws << " drawn";
  }
}

}  // namespace

namespace {

// On a tall screen the summons stand in the middle of the room between the mileage and the line below, rather than
// leaving its lower part bare; on a phone's height, where they scroll, they start under the mileage.
TEST_F(StoreScreens, TheSummonsStandInTheMiddleOfATallScreen) {
  Arrange([](Server::Player& player) {
    const auto history = New<ServerData_Purchase>();
    const auto first = New<ServerData_PurchaseData>();
    first->id = "Static_TutorialSummon";
    first->lastTimeStamp.push_back(ServerClock::Current().NowUtcMillis());
    history->list.push_back(first);
    player.state.limitedItemPurchaseHistory = history;
  });
  struct Case {
    int width, height;
    bool scrolls;
  };
  const auto store = QvUIManager::OpenPopup<UIPopup_Store_Actor>();
  for (const Case& c : {Case{540, 960, true}, {540, 1200, false}, {1080, 2400, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Screen::SetDisplaySize(c.width, c.height);
    StepFor(1);
    store->RefreshByTab(eStoreCategory::Summons, eStoreMenu::Summons_Premium);
    StepFor(1);
    const Ref<SceneObject> summons = PartOf(store, "Summons");
    const Rect view = summons->GetComponent<RectTransform>()->ScreenRect();
    float top = view.y, bottom = view.Max().y;
    int cards = 0;
    for (const Ref<SceneObject>& card : summons->Children().front()->Children()) {
      if (!card->IsActiveSelf()) continue;
      const Rect shown = card->GetComponent<RectTransform>()->ScreenRect();
      top = std::max(top, shown.Max().y);
      bottom = std::min(bottom, shown.y);
      ++cards;
    }
    EXPECT_EQ(cards, 4);
    // Screen rectangles run up from the bottom.
    const float above = view.Max().y - top;
    const float below = bottom - view.y;
    const float tolerance = 0.02f * float(c.height);
    if (c.scrolls) {
      EXPECT_NEAR(above, 0.f, tolerance);
      EXPECT_LT(below, 0.f);
    } else {
      EXPECT_GT(below, tolerance);
      EXPECT_NEAR(above, below, tolerance);
    }
  }
  Screen::SetDisplaySize(540, 960);
}

}  // namespace
