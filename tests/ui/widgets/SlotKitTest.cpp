/*
 * Checks the shared popup, slot, price, star and list widgets by giving them data and reading back
 * the text, colours and active parts that result. The tests that draw a widget make it from a
 * named template, set it, and then look up its parts by name, so a renamed part in a template
 * breaks them. Several set the same widget twice, because much of what is checked is that nothing
 * of the earlier content remains. The player's own records come from Me(), and Arrange changes
 * them on the server side.
 */
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "support/game/WidgetTest.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/lists/UIElement_List.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/money/UserCounters.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Item_CharLevelup.h"
#include "ui/widgets/status/GradeLooks.h"
#include "ui/widgets/status/StarViews.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

namespace {

using Qv::QvUIManager;

class SlotKitTest : public WidgetTest {
 protected:
  static Ptr<GameItemData> Item(std::string_view tid) { return GameTable_Item::Instance()->FindItemData(tid); }

  // Steps frames until the game clock has moved on by the given seconds. The end is fixed before
  // the first step, so the wait may overshoot by part of a frame, and the loop ends only because
  // Step moves Time::Now forward.
  void Pass(float seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) Step();
  }
};

TEST_F(SlotKitTest, ANoticeTakesOneAnswerHoweverOftenItIsPressed) {
  // The answers are joined into one string, so a second callback would show up: Accept, Accept,
  // Decline has to give "yes", not "yesyesno". The hardware back button counts as a no.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"Accept", "Accept", "Decline"}, "yes"}, {{"Decline", "Accept"}, "no"}, {{"back"}, "no"}};
  for (const auto& [presses, expected] : cases) {
    std::string answers;
    const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
    // Both callbacks hold a reference to answers, which lives for one case, so the popup has to be
    // finished before the loop goes on.
    notice->Set(
        "Sure?", "Cmn_Yes_Btn", "Cmn_No_Btn", [&] { answers += "yes"; }, [&] { answers += "no"; });
    Pass(0.5f);
    // There is no wait between the presses, so the later ones reach a notice that has already been
    // answered but may not have left the screen.
    for (const std::string& press : presses) {
      press == "back" ? notice->ClosePopupByHardwareButton() : Part<Button>(notice, press)->Press();
    }
    Pass(0.5f);
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(QvUIManager::OpenedPopupCount(), 0);
  }
}

TEST_F(SlotKitTest, ACountdownCallsBackOnceUnlessItIsClosed) {
  int calls = 0;
  auto bar = QvUIManager::OpenPopup<UIPopup_BarNotice>();
  // The time is shown in whole seconds, rounded down, so 2.9 starts as 2. After 1.5 seconds it
  // reads 1 and nothing has been called. By 2.5 seconds the callback has run, which is before the
  // full 2.9 have passed.
  bar->LoadingSet(2.9f, [&] { ++calls; });
  EXPECT_EQ(Shown(bar, "Message"), "2");
  Pass(1.5f);
  EXPECT_EQ(Shown(bar, "Message"), "1");
  EXPECT_EQ(calls, 0);
  Pass(1);
  EXPECT_EQ(calls, 1);

  // The second bar is closed halfway through its one second. The wait then runs well past the end,
  // and calls staying at 1 shows that closing drops the callback.
  bar = QvUIManager::OpenPopup<UIPopup_BarNotice>();
  bar->LoadingSet(1, [&] { ++calls; });
  Pass(0.5f);
  bar->ClosePopup();
  Pass(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(SlotKitTest, AReusedRewardSlotKeepsNothingOfWhatItShowed) {
  const auto slot = Make<UIList_EntitySlot>("Slots/Reward");
  const Ref<Text> count = Part<Text>(slot, "Count");
  const Color plain = count->GetColor();
  // With 3 against 5 the count changes colour. That colour is what the later contents must undo,
  // along with the text.
  slot->SetData(Item("Mat_Exp_1"), int64_t{3}, int64_t{5});
  EXPECT_EQ(Shown(slot, "Count"), "3 / 5");
  EXPECT_NE(count->GetColor(), plain);
  slot->SetData(GameTable_RandomBox::Instance()->FindRandomBoxData("Box_Mail_Welcome"), 1, true);
  EXPECT_EQ(Shown(slot, "Count"), "");
  // A currency has no item behind it, so besides the plain colour the slot must also have
  // forgotten the item from the first SetData.
  slot->SetData(eMoneyType::DEFAULT, 12'500);
  EXPECT_EQ(Shown(slot, "Count"), "12,500");
  EXPECT_EQ(count->GetColor(), plain);
  EXPECT_EQ(slot->ItemData(), nullptr);
}

TEST_F(SlotKitTest, ARewardSlotFollowsItsCharacterUntilItShowsSomethingElse) {
  const auto slot = Make<UIList_EntitySlot>("Slots/Reward");
  const Ptr<ServerData_Actor_Client> actor = Me()->CharacterList().at(0);
  slot->SetData(actor);
  int redraws = 0;
  // Set after SetData, so the first drawing is not counted. The event is then raised by hand on
  // the actor, and after Release it must no longer reach the slot.
  slot->onRefresh = [&] { ++redraws; };
  actor->onChangeExp(actor);
  EXPECT_EQ(redraws, 1);
  slot->Release();
  actor->onChangeExp(actor);
  EXPECT_EQ(redraws, 1);
}

TEST_F(SlotKitTest, EveryBoxAndItemHasAPictureAndAName) {
  // One card serves the whole sweep, and the box or element at fault is named in the failure
  // message.
  const auto card = Make<UIList_EntitySlot>("Slots/RewardCard");
  for (const Ptr<RandomBoxTableData>& box : GameTable_RandomBox::Instance()->TableData().Values()) {
    for (const Ptr<IRandomBoxElement>& element : box->elements) {
      if (element->ElementType() == eRandomBoxElementType::Ticket_AIRank) continue;
      element->ShowToEntitySlot(*card, true);
      EXPECT_TRUE(Part<Image>(card, "Icon")->IsActiveAndEnabled()) << box->TId() << " " << element->targetTid;
    }
    card->SetData(box, 1);
    EXPECT_TRUE(Part<Image>(card, "Icon")->IsActiveAndEnabled()) << box->TId();
    EXPECT_NE(Shown(card, "Name"), "") << box->TId();
  }
}

TEST_F(SlotKitTest, MaterialsArePickedUpToTheOwnedCountAndTheLevelCapIsSaidOnce) {
  const auto slot = Make<UIList_Slot_Item_CharLevelup>("Slots/Material");
  const int owned = Me()->GetMaterialItemState("Mat_Exp_1")->stackCount;
  int changes = 0;
  slot->Init_Material(Item("Mat_Exp_1"), [&](auto) { ++changes; });
  // Clicks once more than the player owns. With 2 owned there are 3 clicks, and the last must
  // change neither the selection nor the number of callbacks.
  for (int i = 0; i <= owned; ++i) slot->ClickButton();
  EXPECT_EQ(slot->ItemInfo().nowSelectedCount, owned);
  EXPECT_EQ(changes, owned);

  // From here a click selects nothing more but opens a popup, and the second click must not stack
  // another on top.
  slot->SetIsMaxExp(true);
  slot->ClickButton();
  slot->ClickButton();
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 1);
}

TEST_F(SlotKitTest, StarsShowTheGradeItsPreviewAndWhatIsMissing) {
  const auto view = Make<UIElement_StarCountView>("Widgets/StarRow");
  // Spells the row as the first letters of its active children, in child order, so a wrong order
  // fails as well as a wrong count.
  const auto row = [&] {
    std::string names;
    for (const Ref<SceneObject> part : view->Object()->Children()) {
      if (part->IsActiveSelf()) names += part->Name().front();
    }
    return names;
  };
  // s: a star, N: the next star or transcendence, b: a blank, T: the transcendence.
  const auto actor = ServerData_Actor::Create("PC_002_Seora", 1, 5);
  view->Set(actor);
  EXPECT_EQ(row(), "sssssb");
  view->Set(actor, true);
  EXPECT_EQ(row(), "sssssN");
  view->Set(actor, false, true);
  EXPECT_EQ(row(), "bTN");
}

TEST_F(SlotKitTest, GeneMarksFollowFilledSlotsAndKeepTheirColoursForARecordWithoutSlots) {
  const auto marks = Make<UIElement_StateDNA>("Widgets/Genes");
  const auto colour = [&](const char* mark) { return Part<Image>(marks, mark)->GetColor(); };
  const auto actor = ServerData_Actor::Create("PC_002_Seora", 1, 5);
  actor->dnaState = {New<ServerData_DNA>(), New<ServerData_DNA>(), New<ServerData_DNA>()};
  // Only the middle slot gets an id, and N is the mark that changes. A slot therefore counts as
  // filled by its tId, not by the record merely being there.
  actor->dnaState[1]->tId = "DNA_Test";
  marks->Init(actor);
  const Color empty = colour("D"), filled = colour("N");
  EXPECT_NE(filled, empty);
  EXPECT_EQ(colour("A"), empty);

  // A record that carries no DNA slots at all leaves the marks as they were.
  const auto withoutSlots = ServerData_Actor::Create("PC_001_Ivan", 1, 3);
  withoutSlots->dnaState = {};
  marks->Init(withoutSlots);
  EXPECT_EQ(colour("N"), filled);
  EXPECT_EQ(colour("D"), empty);
}

TEST_F(SlotKitTest, ARarityOutsideTheBadgesShowsNoneAndSizesNothing) {
  const auto rarity = Make<UIElement_CharacterRarity>("Widgets/Rarity");
  const auto shown = [&] {
    std::string names;
    for (const Ref<SceneObject> badge : rarity->Object()->Children()) {
      if (badge->IsActiveSelf()) names += badge->Name();
    }
    return names;
  };
  rarity->SettingWithSlot(1, 100);
  EXPECT_EQ(shown(), "R");
  // One value below the range and one above it. The R badge is still lit when the loop starts, so
  // the first pass also proves that it is switched off.
  for (const int outside : {-1, 4}) {
    rarity->SettingWithSlot(outside, 100);
    EXPECT_EQ(shown(), "");
  }
}

TEST_F(SlotKitTest, AStatChangeIsSignedAndHiddenWhenThereIsNone) {
  const auto row = Make<UIElement_CharStatChanges>("Widgets/StatChange");
  // CRI is a fraction shown as a percentage with two decimals. The sign and the hiding go by the
  // raw change, not by the rounded one: 0.4 on ATK prints as "+0", while an exact 0 prints
  // nothing.
  const std::tuple<eActorStatParam::e, float, std::string> cases[] = {{eActorStatParam::CRI, -0.005f, "-.50%"},
                                                                      {eActorStatParam::CRI, 0.005f, "+0.50%"},
                                                                      {eActorStatParam::ATK, 0.4f, "+0"},
                                                                      {eActorStatParam::ATK, 0, ""}};
  for (const auto& [stat, change, expected] : cases) {
    row->SetOffset(stat, 1, change);
    EXPECT_EQ(Shown(row, "Next"), expected);
  }
}

TEST_F(SlotKitTest, ADiscountedPriceIsComparedWithWhatThePlayerOwns) {
  const auto price = Make<UIElement_MoneyViewer>("Widgets/Price");
  const int64_t owned = Me()->GetMoney(eMoneyType::DEFAULT);
  // Half off twice the owned sum is exactly what the player has. With 1,000 owned, 2,000 becomes
  // 1,000 and can be paid, while 2,002 below becomes 1,001 and changes colour.
  price->SetMoney(eCostType::DEFAULT, owned * 2, false, 0.5f);
  EXPECT_EQ(Shown(price, "Discounted"), Format("{0:N0}", owned));
  const Color enough = Part<Text>(price, "Discounted")->GetColor();
  price->SetMoney(eCostType::DEFAULT, owned * 2 + 2, false, 0.5f);
  EXPECT_NE(Part<Text>(price, "Discounted")->GetColor(), enough);
  price->SetMoney(eCostType::ENCASH, 5900.f, true, 0, "₩");
  EXPECT_EQ(Shown(price, "Amount") + Shown(price, "Struck") + Shown(price, "Discounted"), "₩ 5,900");
}

TEST_F(SlotKitTest, ACounterFollowsTheServer) {
  const auto counter = Make<UIElement_UserMoneyText>("Widgets/MoneyCounter");
  // The label stops at ten digits, so twelve billion reads as 9,999,999,999. The counter itself is
  // not told to redraw.
  Arrange([](Server::Player& player) { player.state.moneyData->moneyDefault = 12'000'000'000; });
  EXPECT_EQ(Shown(counter, "Label"), "9,999,999,999");
}

TEST_F(SlotKitTest, AListKeepsOnlyItsVisibleRowsAndTheFocusOfTheOthers) {
  const Ref<SceneObject> object = Make<UIElement_ListBase>("Lists/Items")->Object();
  // The template's own list component is removed at once, so that StackList is the one list on the
  // object when it is added.
  object->GetComponent<UIElement_ListBase>()->DestroyComponentNow();
  const auto list = object->AddComponent<StackList>();
  list->Adopt();
  for (int i = 0; i < 502; ++i) list->stacks.push_back(New<ServerData_Item>("Mat_Exp_1", i + 1));
  const Ptr<ServerData_Item> last = list->stacks.back() = New<ServerData_Item>("Mat_Exp_2", 1);
  Ptr<ServerData_Item> clicked;
  list->Init([&](Ptr<ServerData_Item> stack) { clicked = stack; });
  // The row of this item is not built yet, so the focus has to be kept by the list and handed to
  // the slot when it appears.
  list->SetFocus(last, true, false);
  Pass(0.1f);
  // Five slots to a row: 502 items fill 100 rows and leave 2 for the last, which makes 101.
  EXPECT_EQ(list->GetScrollView()->TotalCount(), 101);
  EXPECT_LT(list->ActivatedSlotList().size(), 100u);
  EXPECT_FALSE(list->GetSlot(last));

  list->GetScrollView()->ScrollTo(100);
  Pass(0.1f);
  ASSERT_TRUE(list->GetSlot(last));
  // Full rows add multiples of five, so a remainder of 2 means the short last row is built with
  // exactly its two slots.
  EXPECT_EQ(list->ActivatedSlotList().size() % 5, 2u);
  EXPECT_TRUE(list->GetSlot(last)->IsFocused());
  list->GetSlot(last)->ClickButton();
  EXPECT_EQ(clicked, last);
}

}  // namespace
