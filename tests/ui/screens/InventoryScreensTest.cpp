/*
 * Opens the bag's popups, presses their named parts and compares what the screen shows with the
 * player's records. The fixture's helpers prepare the player, open a popup and look its parts up
 * by template name; where a popup needs data, the test then hands it over through Init or Set.
 * Player state is prepared through Arrange, changes from elsewhere go through OnServer, and Settle
 * stands between a request and the checks on its outcome. The tests that count sort announcements
 * share one counter and static events, so they reset the counter first and take their handler off
 * again.
 */
#include "engine/ui/UI.h"
#include "engine/ui/events/PointerHandler.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "startup/OptionState.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_AutoSelect.h"
#include "ui/screens/character/UIPopup_Inventory.h"
#include "ui/screens/character/UIPopup_RuneAllCombine.h"
#include "ui/screens/character/UIPopup_Sell.h"
#include "ui/screens/character/UIPopup_SellDecomp.h"
#include "ui/screens/character/UIPopup_SortFilter.h"
#include "ui/screens/character/items/UIPopup_ItemInfo_Select.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/character/UIElement_FilterBtn.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

namespace {

using Qv::QvUIManager;

// Reduces a label with markup to its bare text, so that a test can compare the number without
// knowing the colour. Each '<' is expected to have its '>' later in the text.
std::string WithoutTags(std::string text) {
  for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<')) {
    // The count includes both brackets. In "<b>3</b>" the first pass erases 3 characters from 0
    // and leaves "3</b>"; the second erases 4 from 1 and leaves "3".
    text.erase(open, text.find('>', open) - open + 1);
  }
  return text;
}

// Lives outside the fixture because the handler is a plain function with no object to count in.
// Its value carries over from test to test, so a test sets it to 0 before subscribing.
int announced = 0;
// Being a named function, it has one address that can be given to Add and later to Remove.
void CountAnnouncement() { ++announced; }

/// The bag's screens from their templates, against the real server and tables.
class InventoryScreens : public WealthyPlayerTest {
 protected:
  // Runs for every test, as the framework builds a new fixture object for each one.
  InventoryScreens() { ReadyScreens(); }

  // The address defaults to the class's own name. It is passed explicitly where the template is
  // named differently, as with UIPopup_Sell_ItemRune, which is opened here from
  // "UIPopup_Sell_ItemRune_Emblem".
  template <class Screen>
  Ref<Screen> Open(std::string_view address = Screen::StaticType().Name()) {
    const auto screen = QvUIManager::OpenPopup<Screen>(address);
    // Gives the popup time to appear before anything in it is read or pressed; the data from Init
    // or Set comes only after this.
    Step(30);
    return screen;
  }
  // Callers use the result straight away, so the name has to exist somewhere below the popup's
  // object.
  static Ref<SceneObject> Part(Ref<Component> screen, std::string_view name) {
    return screen->Object()->FindDescendant(name);
  }
  // Takes the first Text found in the part, so the name may be that of a cell or button that
  // merely contains the label.
  static std::string TextOf(Ref<Component> screen, std::string_view name) {
    return Part(screen, name)->GetComponentInChildren<Text>()->GetText();
  }
  /// Grants that many of a select box and opens its popup on them; empty when the table has no such box.
  Ref<UIPopup_ItemInfo_Select> OpenSelectBox(const std::string& tid, int count) {
    const auto box = GameTable_Item::Instance()->FindItemData(eItemType::SELECTBOX, tid);
    // An empty popup reference tells the caller that the table has no such box; the tests assert
    // on it before going on.
    if (!box) return {};
    Arrange([&](Server::Player& player) {
      RandomBoxProcessResult gains;
      gains.AddItem(*box, count);
      player.Grant(gains);
    });
    const auto popup = Open<UIPopup_ItemInfo_Select>();
    // The stack is fetched from the client's player only after the grant, since it is that stack,
    // with its count, which the popup works on.
    popup->Set(Me()->GetSelectBox(tid), true);
    return popup;
  }
  // The two steps cover only what the screen does by itself. A press that sends a request also
  // needs Settle before its outcome is checked.
  static void Press(Ref<Component> screen, std::string_view name) {
    Part(screen, name)->GetComponent<Button>()->Press();
    Step(2);
  }
  // Turns ids into the records that the popups take, in the same order and without dropping
  // duplicates.
  static std::vector<Ptr<ServerData_Item_Rune>> Runes(const std::vector<int64_t>& ids) {
    std::vector<Ptr<ServerData_Item_Rune>> runes;
    for (const int64_t id : ids) runes.push_back(Rune(id));
    return runes;
  }
  // Grants the runes one by one, so each has an id of its own and can be followed through a
  // combine or a sale.
  std::vector<int64_t> GiveRunes(const std::string& tid, int count) {
    std::vector<int64_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(GiveRune(tid));
    return ids;
  }
  // Replaces the balance instead of adding to it, so a test can put the player exactly at a price
  // or one below it.
  void SetSilver(int64_t amount) {
    Arrange([&](Server::Player& player) { player.state.moneyData->moneyDefault = amount; });
  }
  /// The combine-all table's cell of runes that fit any socket, at that grade, without its colours.
  static std::string AnySocketCell(Ref<UIPopup_RuneAllCombine> popup, int grade) {
    // The columns start at grade 3, so grade 3 reads Cell5_0 and grade 5 reads Cell5_2. Lower
    // grades have no cell.
    return WithoutTags(TextOf(popup, Format("Cell5_{0}", grade - 3)));
  }
};

// Combining all

TEST_F(InventoryScreens, CombiningAllTakesThreeOfAGradeAndLeavesTheRest) {
  // Five runes hold one full set of three, and two are left over.
  const auto five = GiveRunes("Rune_Might_3", 5);
  const auto popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes(five));
  EXPECT_EQ(popup->CombineRuneList().size(), 3u);
  // The starting grade's cell counts the runes that are used up, 3, and not the 5 owned or the 2
  // left. The next grade's cell counts what is made, 1.
  EXPECT_EQ(AnySocketCell(popup, 3), "3");
  EXPECT_EQ(AnySocketCell(popup, 4), "1");
  EXPECT_TRUE(Part(popup, "Start")->GetComponent<Button>()->IsInteractable());
}

TEST_F(InventoryScreens, CombiningAllClimbsAsFarAsTheRunesGoAndShowsOnlyTheLastResult) {
  // Nine is the smallest number that climbs two grades: nine of grade 3 make three of grade 4, and
  // those make one of grade 5.
  const auto nine = GiveRunes("Rune_Vigor_3", 9);
  const auto popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes(nine));
  // Every rune is used, the three of grade 4 were made by the plan and appear only as its last result.
  EXPECT_EQ(popup->CombineRuneList().size(), 9u);
  EXPECT_EQ(AnySocketCell(popup, 3), "9");
  EXPECT_EQ(AnySocketCell(popup, 4), "0");
  EXPECT_EQ(AnySocketCell(popup, 5), "1");
  // A step costs its three runes times their grade times 200. Three steps at grade 3 come to 5400
  // and one at grade 4 to 2400, so the label has to show the sum of both grades, 7800.
  const int64_t stepsCost = 3 * 3 * 3 * 200 + 4 * 3 * 200;
  EXPECT_EQ(TextOf(popup, "Cost"), Format("{0:N0}", stepsCost));
}

TEST_F(InventoryScreens, CombiningAllPlansOnlyTheStepsThatTheMoneyCoversAndEqualIsEnough) {
  // Six runes would allow two steps, so it is the money alone that holds the plan to one.
  const auto six = GiveRunes("Rune_Might_3", 6);
  // The price of one step: three runes, times grade 3, times the table's value.
  const int64_t step = 3 * 3 * GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_MIX_VALUE);
  SetSilver(step);
  auto popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes(six));
  EXPECT_EQ(popup->CombineRuneList().size(), 3u);
  EXPECT_EQ(TextOf(popup, "Cost"), Format("{0:N0}", step));

  // One silver short of a single step. The popup is closed and opened anew so that Init plans
  // against the lower balance.
  SetSilver(step - 1);
  QvUIManager::CloseAllPopup();
  popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes(six));
  EXPECT_TRUE(popup->CombineRuneList().empty());
  // With no step affordable, the cost label carries the message in place of an amount, and both
  // buttons go dead because there is nothing to start or to list.
  EXPECT_EQ(TextOf(popup, "Cost"), Qv::QvLocaleTable::GetLocalstring("UI_NotEnoughMoney"));
  EXPECT_FALSE(Part(popup, "Start")->GetComponent<Button>()->IsInteractable());
  EXPECT_FALSE(Part(popup, "UsedRunes")->GetComponent<Button>()->IsInteractable());
}

TEST_F(InventoryScreens, CombiningAllCombinesWithinEachSocketAndTheResultKeepsIt) {
  // Two Blaze symbols and a Dawn symbol of the first socket make one; two of the second socket are too few, and
  // neither joins the first socket's.
  auto ids = GiveRunes("Rune_Blaze_3", 2);
  ids.push_back(GiveRune("Rune_Dawn_3"));
  for (const int64_t id : GiveRunes("Rune_Blaze_S2_3", 2)) ids.push_back(id);
  const auto popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes(ids));
  // Rows count sockets from 0 and columns count grades from 3, so the second socket's grade 3 is
  // Cell1_0.
  const auto cell = [&](int socket, int grade) {
    return WithoutTags(TextOf(popup, Format("Cell{0}_{1}", socket, grade - 3)));
  };
  // Three of the five runes are used. The fifth and fourth given belong to the second socket and
  // must not fill up a set in the first.
  EXPECT_EQ(popup->CombineRuneList().size(), 3u);
  EXPECT_EQ(cell(0, 3), "3");
  EXPECT_EQ(cell(0, 4), "1");
  // The two runes of the second socket are owned but not used, so their cell shows 0 and not 2.
  EXPECT_EQ(cell(1, 3), "0");
  EXPECT_EQ(cell(1, 4), "0");
}

TEST_F(InventoryScreens, CombiningAllNeedsThreeOfOneGrade) {
  // Three runes in all, but one each of grades 3, 4 and 5, so no grade has a set.
  const int64_t a = GiveRune("Rune_Might_3"), b = GiveRune("Rune_Might_4"), c = GiveRune("Rune_Might_5");
  const auto popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes({a, b, c}));
  EXPECT_TRUE(popup->CombineRuneList().empty());
}

TEST_F(InventoryScreens, ACombineAllThatTheServerRefusedCanBeStartedAgain) {
  const auto three = GiveRunes("Rune_Might_3", 3);
  // Remembered so that the balance can be put back to exactly this before the second attempt.
  const int64_t silver = Silver();
  const auto popup = Open<UIPopup_RuneAllCombine>();
  popup->Init(Runes(three));
  ASSERT_EQ(popup->CombineRuneList().size(), 3u);
  const int64_t account = std::stoll(Me()->UniqueID());
  // Writes to the player as the server loads it, playing the part of another device; the popup has
  // already made its plan from the earlier balance.
  const auto setSilver = [&](int64_t amount) {
    OnServer([&](Server::Call& call) { call.LoadPlayer(account).state.moneyData->moneyDefault = amount; });
  };

  // Another device spends the silver first, so the server refuses and nothing answers.
  setSilver(0);
  Press(popup, "Start");
  Settle();
  Step(30);
  // A refusal must leave no result on screen and keep the combine popup open, because the second
  // attempt is made from that same popup.
  ASSERT_FALSE(QvUIManager::IsOpened<UIPopup_RandomBoxResult>());
  ASSERT_TRUE(QvUIManager::IsOpened<UIPopup_RuneAllCombine>());
  // The notice is closed if there is one, but the test does not insist on it.
  if (const auto error = QvUIManager::GetUIPopup<UIPopup_Notice>()) error->ClosePopup();
  Step(30);

  setSilver(silver);
  // Init is not called again, so both the plan and the Start button have to have survived the
  // refusal.
  Press(popup, "Start");
  Settle();
  Step(30);
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_RandomBoxResult>());
  // Asks only that the three no longer all exist, which leaves open what becomes of each single
  // rune.
  EXPECT_FALSE(Rune(three[0]) && Rune(three[1]) && Rune(three[2]));
}

// Selling

TEST_F(InventoryScreens, AProposalTakesOnlyWhatTheListShowsUpToTheLimit) {
  const int limit = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_ITEM_SELECT_MAX_COUNT);
  std::vector<int64_t> free;
  // Three more than the limit, so that free emblems are still left outside once the sale is full.
  for (int i = 0; i < limit + 3; ++i) free.push_back(GiveRune("Rune_Edge_1"));
  const int64_t worn = GiveRune("Rune_Edge_1");
  const int64_t blade = GiveEquipment("Equip_Weapon_SR");
  Arrange([&](Server::Player& player) {
    // Wearing is recorded on both sides, in the equipment's first rune socket and as the rune's
    // owner, and the two have to agree.
    player.state.FindEquipmentItemState(blade)->rune.at(0) = worn;
    player.state.FindRuneItemState(worn)->ownerUniqueID = blade;
  });
  const auto sale = Open<UIPopup_Sell_ItemRune>("UIPopup_Sell_ItemRune_Emblem");
  sale->Init(true);
  Press(sale, "AutoSelect");
  const auto dialog = QvUIManager::GetUIPopup<UIPopup_AutoSelect_Rune>();
  ASSERT_TRUE(dialog);
  Part(dialog, "Grade1")->GetComponent<Toggle>()->SetOn(true);
  // The dialog proposes the worn emblem as well; the sale leaves it out and stops at the limit.
  std::vector<int64_t> proposed = dialog->GetAutoSelectResult();
  EXPECT_NE(std::ranges::find(proposed, worn), proposed.end());
  Press(dialog, "Ok");
  ASSERT_EQ(std::ssize(sale->SelectedList()), limit);
  for (const auto& picked : sale->SelectedList()) EXPECT_NE(picked->uniqueID, worn);
  // The one argument fills both places: a limit of 50 would read "50 / 50".
  EXPECT_EQ(TextOf(sale, "Count"), Format("{0} / {0}", limit));

  // At the limit a tap on another emblem changes nothing; a tap on a chosen one lets it go.
  const auto& shown = sale->Object()->GetComponentInChildren<UIElement_RuneList>()->SortedList();
  // Looks for an emblem that the list shows but the sale has not chosen. With at least three free
  // ones left over, there has to be one.
  const auto outside = std::ranges::find_if(shown, [&](const auto& rune) {
    return std::ranges::none_of(sale->SelectedList(), [&](const auto& picked) { return picked->Equals(rune); });
  });
  ASSERT_NE(outside, shown.end());
  // The second argument says whether the tapped element is already chosen: false asks to add it,
  // true to let it go.
  sale->OnClickElement(*outside, false);
  EXPECT_EQ(std::ssize(sale->SelectedList()), limit);
  sale->OnClickElement(sale->SelectedList().front(), true);
  EXPECT_EQ(std::ssize(sale->SelectedList()), limit - 1);
}

TEST_F(InventoryScreens, AutoSelectTakesPiecesByGradeAndLevelGroupAndExperienceBarsByTheirOwnGrades) {
  const int64_t fresh = GiveEquipment("Equip_Weapon_N");
  const int64_t grown = GiveEquipment("Equip_Weapon_N");
  const int64_t bar = GiveEquipment("Equip_Ingot_1");
  const int64_t armour = GiveEquipment("Equip_Armor_N");
  Arrange([&](Server::Player& player) {
    // The level is not stored but follows from the experience, so the piece is raised by giving it
    // what level 5 requires. The assertion below confirms the conversion.
    player.state.FindEquipmentItemState(grown)->exp = GameTable_EnvVars::GetEquipReqExpByLevel(5);
  });
  ASSERT_EQ(Equipment(grown)->GetCurLevel(), 5);
  const auto dialog = Open<UIPopup_AutoSelect_Equip>();
  ASSERT_TRUE(dialog);
  // Starts from nothing ticked, whatever the template or an earlier choice had switched on.
  for (const auto& toggle : dialog->Object()->GetComponentsInChildren<Toggle>()) toggle->SetOn(false);
  const auto tick = [&](std::string_view name, bool on) {
    Part(dialog, name)->GetComponentInChildren<Toggle>()->SetOn(on);
  };
  // Boils the proposal down to one letter for each of the four pieces, in the fixed order f, g, b,
  // a, so the dialog's own order does not matter. Other equipment it may propose is ignored.
  const auto taken = [&] {
    const std::vector<int64_t> ids = dialog->GetAutoSelectResult();
    std::string shown;
    for (const auto& [id, mark] : {std::pair{fresh, 'f'}, {grown, 'g'}, {bar, 'b'}, {armour, 'a'}}) {
      if (std::ranges::find(ids, id) != ids.end()) shown += mark;
    }
    return shown;
  };

  // Nothing ticked proposes nothing; an empty filter does not mean everything.
  EXPECT_EQ(taken(), "");
  tick("Weapon", true);
  tick("Grade1", true);
  tick("Level0", true);
  // Kind, grade and level group have to match together. The grown weapon has the right kind and
  // grade, but level 5 lies outside the first level group.
  EXPECT_EQ(taken(), "f");
  tick("Level1", true);
  EXPECT_EQ(taken(), "fg");
  // A bar of experience follows its own grades alone.
  tick("Exp1", true);
  EXPECT_EQ(taken(), "fgb");
  tick("Grade1", false);
  tick("Level0", false);
  tick("Level1", false);
  EXPECT_EQ(taken(), "b");
  tick("Weapon", false);
  tick("Armor", true);
  tick("Grade1", true);
  tick("Level0", true);
  // Exp1 is still on, yet the bar has gone along with Weapon: the kind toggle applies to bars as
  // well as their own grade does.
  EXPECT_EQ(taken(), "a");
}

TEST_F(InventoryScreens, TheConfirmationListsEachCurrencyWithATotalAndClosesOnNothing) {
  const int64_t edge = GiveRune("Rune_Edge_2");
  const int64_t might = GiveRune("Rune_Might_3");
  auto confirmation = Open<UIPopup_SellDecomp>();
  confirmation->Init(UIPopup_SellDecomp::eWorkType::Decomp, {}, {}, {}, Runes({edge, might}), {});
  Step(2);
  const auto lines = Part(confirmation, "Totals");
  int shown = 0;
  // Counts only the active children, since the container may hold lines that are not in use.
  for (int i = 0; i < lines->ChildCount(); ++i) shown += lines->Child(i)->IsActiveSelf() ? 1 : 0;
  // Both break down into rune dust: one line, the sum.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(TextOf(confirmation, "Question"), Qv::QvLocaleTable::GetLocalstring("GameText_Decom_Rune"));

  // With five empty lists there is nothing to confirm, so the popup has to close by itself without
  // any press.
  confirmation->Init(UIPopup_SellDecomp::eWorkType::Sell, {}, {}, {}, {}, {});
  Step(2);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_SellDecomp>());
}

TEST_F(InventoryScreens, ASaleConfirmedTwiceSellsOnce) {
  // The second rune is of the same kind and is not chosen, so a repeated sale that took a like one
  // would be noticed.
  const int64_t a = GiveRune("Rune_Edge_2"), b = GiveRune("Rune_Edge_2");
  const int64_t before = Silver();
  const auto confirmation = Open<UIPopup_SellDecomp>();
  confirmation->Init(UIPopup_SellDecomp::eWorkType::Sell, {}, {}, {}, Runes({a}), {});
  confirmation->ClickSellOkBtn();
  // Comes with no step in between, so the first request has not been settled when the second press
  // arrives.
  confirmation->ClickSellOkBtn();
  Settle();
  // A grade 2 rune sells for 200 plus twice the table's value per grade. The gain has to be
  // exactly that; a second payment would double it.
  const int64_t price = 200 + 2 * GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_GRADE_SELL_VALUE);
  EXPECT_EQ(Silver() - before, price);
  EXPECT_FALSE(Rune(a));
  EXPECT_TRUE(Rune(b));
}

// Sorting and filtering

TEST_F(InventoryScreens, ClosingTheFilterStoresItsTogglesAndAnnouncesItOnce) {
  OptionState& saved = *OptionManager::State();
  // Both flags start off, so finding all of them on afterwards can only come from the reset
  // toggles.
  saved.sortSymbol.showBySlot.assign(2, Flag(false));
  saved.sortSymbol.SetSort(SortStateSymbol::Set);
  saved.sortSymbol.SetUpSort(false);
  announced = 0;
  // Subscribed before the popup opens, so an announcement made while opening or on Reset would
  // also be counted and break the expected 1.
  OptionState::onRuneSortChanged.Add(&CountAnnouncement);

  const auto popup = Open<UIPopup_SortFilter_ItemSymbol>();
  EXPECT_EQ(popup->GetSortIndex(), SortStateSymbol::Set);
  EXPECT_FALSE(popup->GetIsUpSort());
  Press(popup, "Reset");
  popup->ClosePopup();
  Step(30);
  OptionState::onRuneSortChanged.Remove(&CountAnnouncement);

  EXPECT_EQ(announced, 1);
  // The flags take the toggles' count, all on after the reset; the key and the direction stay.
  EXPECT_EQ(std::ssize(saved.sortSymbol.showBySlot), popup->GetFilterLength(0));
  // all_of also holds for an empty list, which is why the count is compared with the popup's
  // toggles first.
  EXPECT_TRUE(std::ranges::all_of(saved.sortSymbol.showBySlot, [](Flag on) { return bool(on); }));
  EXPECT_EQ(saved.sortSymbol.Sort(), SortStateSymbol::Set);
  EXPECT_FALSE(saved.sortSymbol.UpSort());
}

TEST_F(InventoryScreens, AFilterOpenedAgainOrLeftOpenSpeaksTheLanguageChosenMeanwhile) {
  using Qv::QvLocaleTable;
  // The language is global. Its destructor puts English back even when a failed ASSERT leaves the
  // test early, so later tests still read English labels.
  struct BackToEnglish {
    ~BackToEnglish() { QvLocaleTable::ChangeLanguage(SystemLanguage::English, true); }
  } restore;
  const auto keyLabel = [](Ref<UIPopup_SortFilter_Actor> popup) { return popup->Btn_Sort_Names().at(0)->GetText(); };
  // Asks for each language by name, so the expected texts do not depend on the language in force.
  const auto inEach = [](std::string_view key) {
    return std::pair{QvLocaleTable::GetLocalstring(SystemLanguage::English, key),
                     QvLocaleTable::GetLocalstring(SystemLanguage::Korean, key)};
  };
  const auto [levelEn, levelKo] = inEach("UI_Level_Text");
  // If both languages had the same text, the label checks below could not tell them apart.
  ASSERT_NE(levelEn, levelKo);

  auto popup = Open<UIPopup_SortFilter_Actor>();
  EXPECT_EQ(keyLabel(popup), levelEn);
  popup->ClosePopup();
  Step(30);
  QvLocaleTable::ChangeLanguage(SystemLanguage::Korean, true);
  popup = Open<UIPopup_SortFilter_Actor>();
  EXPECT_EQ(keyLabel(popup), levelKo);
  // The part names count from 0 and the labels from 1, so Grade0 reads 1 and Trans2 below reads 3.
  EXPECT_EQ(TextOf(popup, "Grade0"), Format(inEach("UI_Filter_Grade").second, 1));

  QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
  // No step and no reopening since the change: the open popup has to renew its labels during the
  // call itself.
  EXPECT_EQ(keyLabel(popup), levelEn);
  EXPECT_EQ(TextOf(popup, "Trans2"), Format(inEach("UI_Filter_Trans").first, 3));
}

// The sort control and the select box

TEST_F(InventoryScreens, TheSortControlAnnouncesToListsThatCameAfterIt) {
  OptionState& saved = *OptionManager::State();
  // Begins at another key, so that choosing Level is a real change.
  saved.sortEquip.SetSort(SortStateEquip::Grade);
  const bool ascending = saved.sortEquip.UpSort();
  const auto bag = Open<UIPopup_Inventory>();
  const auto control = Part(bag, "EquipmentPage")->GetComponentInChildren<UIElement_FilterBtn_Equip>();
  ASSERT_TRUE(control);
  // Subscribed only now, long after the control woke.
  announced = 0;
  OptionState::onEquipSortChanged.Add(&CountAnnouncement);
  control->ChangeValue(SortStateEquip::Level);
  control->ListUpper();
  control->ListUpper();
  OptionState::onEquipSortChanged.Remove(&CountAnnouncement);
  // One for the new key and one for each turn of the direction. The two turns cancel out, which is
  // why the direction ends where it began.
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(saved.sortEquip.Sort(), SortStateEquip::Level);
  EXPECT_EQ(saved.sortEquip.UpSort(), ascending);
}

TEST_F(InventoryScreens, ABoxOfCharactersOffersThemAndGivesThePickedOne) {
  const auto popup = OpenSelectBox("Select_Character", 2);
  ASSERT_TRUE(popup);
  Step(2);

  std::vector<Ref<UIList_Slot_Actor>> offered;
  for (const Ref<SceneObject>& choice : Part(popup, "Choices")->Children()) {
    // The container's other children, and choices that are switched off, are not on offer and must
    // not be counted.
    if (choice->IsActiveSelf() && choice->Name() == "CharacterChoice")
      offered.push_back(choice->GetComponent<UIList_Slot_Actor>());
  }
  ASSERT_EQ(offered.size(), 3u) << "every character of the box is offered";
  // Looks through the client's list anew on each call, so the same check serves before and after
  // the box is used.
  const auto owns = [](const std::string& tid) {
    return std::ranges::any_of(Me()->CharacterList(), [&](const auto& actor) { return actor->charTid == tid; });
  };
  // Picks a character the player lacks; with one already owned, the final check would pass even if
  // the box gave nothing.
  const auto wanted = std::ranges::find_if(offered, [&](const auto& slot) { return !owns(slot->CurActor()->charTid); });
  ASSERT_NE(wanted, offered.end());
  const std::string tid = (*wanted)->CurActor()->charTid;
  EXPECT_TRUE(Part(popup, "Amount")->IsActiveSelf()) << "the first character stands picked";

  (*wanted)->Object()->GetComponent<Button>()->Press();
  Step(2);
  Press(popup, "Use");
  Settle();
  EXPECT_TRUE(owns(tid)) << tid;
  // Two boxes were granted and one was used.
  EXPECT_EQ(Me()->GetSelectBox("Select_Character")->stackCount, 1);
}

TEST_F(InventoryScreens, HoldingPlusCountsOneAtATapAndFasterLaterButNeverPastTheBoxes) {
  const auto popup = OpenSelectBox("Select_Core", 40);
  ASSERT_TRUE(popup);
  Step(1);
  const auto plus = Part(popup, "Plus")->GetComponent<Qv::UIEventer_ClickHandler>();
  ASSERT_TRUE(plus);
  EXPECT_EQ(popup->Count(), 1);
  plus->OnPointerDown({});
  // One step between down and up makes a tap, which takes the count from 1 to 2.
  Step(1);
  plus->OnPointerUp({});
  EXPECT_EQ(popup->Count(), 2);

  plus->OnPointerDown({});
  // Held for about a second. The press itself counts one, to 3, so anything above that has to come
  // from repeating.
  Step(60);
  const int afterASecond = popup->Count();
  // Long enough to run past 40 if nothing stopped it, so ending at exactly 40 shows the cap at the
  // boxes owned.
  Step(600);
  plus->OnPointerUp({});
  EXPECT_GT(afterASecond, 3);
  EXPECT_EQ(popup->Count(), 40);
  EXPECT_FALSE(Part(popup, "Plus")->GetComponent<Button>()->IsInteractable());
  EXPECT_TRUE(Part(popup, "Minus")->GetComponent<Button>()->IsInteractable());
}

TEST_F(InventoryScreens, ARefusedSaleClosesTheConfirmationAndKeepsTheChoice) {
  const int64_t rune = GiveRune("Rune_Edge_2");
  const auto sale = Open<UIPopup_Sell_ItemRune>("UIPopup_Sell_ItemRune_Emblem");
  sale->Init(true);
  sale->OnClickElement(Rune(rune), false);
  ASSERT_EQ(sale->SelectedList().size(), 1u);
  Press(sale, "Sell");
  const auto confirmation = QvUIManager::GetUIPopup<UIPopup_SellDecomp>();
  ASSERT_TRUE(confirmation);
  // Another device sells it first.
  OnServer([&](Server::Call& call) {
    // Removes the rune from the server's player while the open sale still has it chosen, so the
    // request that follows names a rune which is no longer there.
    call.LoadPlayer(std::stoll(Me()->UniqueID())).RemoveRune(rune, eServerActorRemoveReason::sell);
  });
  // Taken after that removal, so the comparison covers the refused sale alone.
  const int64_t before = Silver();
  confirmation->ClickSellOkBtn();
  Settle();
  Step(30);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_SellDecomp>());
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_RandomBoxResult>());
  EXPECT_EQ(Silver(), before);
  EXPECT_EQ(sale->SelectedList().size(), 1u);
}

}  // namespace
