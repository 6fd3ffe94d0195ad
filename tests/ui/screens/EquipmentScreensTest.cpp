/*
 * Opens equipment and rune popups on a player whose state the tests arrange on the server, then
 * reads buttons, texts, colours and lists back from the built widgets. A typical test gives items,
 * links or alters them through Arrange, opens and fills a popup, steps some frames and compares
 * named parts with a table of cases. Records are fetched by unique ID after the state has changed,
 * so that the popup is filled from the arranged state. Some widgets are instead instantiated alone
 * under the helper canvas and fed records made on the spot.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "server/player/Player.h"
#include "support/game/WealthyScreenTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_ChangeEquipment.h"
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"
#include "ui/screens/character/UIPopup_EquipLimit.h"
#include "ui/screens/character/UIPopup_EquipLimitSelect.h"
#include "ui/screens/character/UIPopup_EquipReinforce.h"
#include "ui/screens/character/UIPopup_EquipRuneSet.h"
#include "ui/screens/character/UIPopup_RuneCreate.h"
#include "ui/screens/character/UIPopup_RuneSet.h"
#include "ui/screens/character/items/UIPopup_ItemInfoEquip.h"
#include "ui/screens/character/items/UIPopup_ItemInfoRune.h"
#include "ui/widgets/character/UIElement_DescEquipLimit.h"
#include "ui/widgets/character/UIElement_RuneSlotActor.h"
#include "ui/widgets/character/UIList_RuneSet.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

namespace {

using Qv::QvUIManager;

/// The equipment and rune screens from their templates, against the real server and tables.
class EquipmentScreens : public WealthyScreenTest {
 protected:
  /// Gives a character and mounts the rune on it, or in the socket of a piece of its own.
  void MountOnCharacter(int64_t rune, int64_t character) {
    // The link has two ends, the character's first socket and the rune's owner, and both are
    // written here. With one end missing, the character and the rune would disagree on whether the
    // rune is worn.
    Arrange([&](Server::Player& player) {
      player.state.FindActorState(character)->rune.at(0) = rune;
      player.state.FindRuneItemState(rune)->ownerUniqueID = character;
    });
  }
  // Works like MountOnCharacter, but the owner is the piece's ID, so a rune's ownerUniqueID may
  // name either a character or a piece of equipment.
  void MountInPiece(int64_t rune, int64_t piece) {
    Arrange([&](Server::Player& player) {
      player.state.FindEquipmentItemState(piece)->rune.at(0) = rune;
      player.state.FindRuneItemState(rune)->ownerUniqueID = piece;
    });
  }
  // Here too both ends are set: the slot on the character holds the piece, and the piece names its
  // wearer. The slot is not checked against the kind of piece, so the caller must pass one that
  // matches.
  void Wear(int64_t piece, int64_t character, eActorEquipSlot::e slot) {
    Arrange([&](Server::Player& player) {
      player.state.FindActorState(character)->equipment.at(slot) = piece;
      player.state.FindEquipmentItemState(piece)->ownerUniqueID = character;
    });
  }
  // The player must already have a character, as at(0) throws on an empty list.
  int64_t FirstCharacter() const { return Me()->CharacterList().at(0)->uniqueID; }
};

TEST_F(EquipmentScreens, TheRuneButtonsFollowWhatTheRuneIsAndWhereItIs) {
  const int64_t freeSymbol = GiveRune("Rune_Might_1");
  const int64_t wornSymbol = GiveRune("Rune_Might_1");
  const int64_t topSymbol = GiveRune("Rune_Might_8");
  const int64_t wornGlyph = GiveRune("Rune_Edge_2");
  const int64_t blade = GiveEquipment("Equip_Weapon_SR");
  MountOnCharacter(wornSymbol, FirstCharacter());
  MountInPiece(wornGlyph, blade);

  struct Case {
    const char* what;
    Ptr<ServerData_Item_Rune> rune;
    bool showOnly;
    bool compose, decompose, decomposeUsable, unequip, sell, sellUsable;
  };
  // This record has a table ID but was never given to the player, so it stands for a rune known
  // from the tables alone. It is shown with showOnly set, like another player's.
  const auto designOnly = New<ServerData_Item_Rune>();
  designOnly->tId = "Rune_Might_1";
  // Being worn affects the two kinds differently: a worn symbol keeps its decompose button but
  // greyed out, while a worn glyph has none. Selling stays visible and greyed out for both. Where
  // a button is hidden, the usable column is false as well, so Usable has to answer false for a
  // hidden button.
  const Case cases[] = {
      {"a free symbol", Rune(freeSymbol), false, true, true, true, false, true, true},
      {"a worn symbol", Rune(wornSymbol), false, false, true, false, true, true, false},
      {"a symbol at the top grade", Rune(topSymbol), false, false, true, true, false, true, true},
      {"a worn glyph", Rune(wornGlyph), false, true, false, false, true, true, false},
      {"another player's symbol", Rune(freeSymbol), true, false, false, false, false, false, false},
      {"a symbol of the tables", designOnly, true, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const auto popup = Open<UIPopup_ItemInfoRune>();
    popup->Set(c.rune, nullptr, c.showOnly);
    Step(1);
    EXPECT_EQ(Shows(popup, "btn_Compose"), c.compose) << c.what;
    EXPECT_EQ(Shows(popup, "btn_Decompose"), c.decompose) << c.what;
    EXPECT_EQ(Usable(popup, "btn_Decompose"), c.decomposeUsable) << c.what;
    EXPECT_EQ(Shows(popup, "btn_UnEquip"), c.unequip) << c.what;
    EXPECT_EQ(Shows(popup, "btn_Sell"), c.sell) << c.what;
    EXPECT_EQ(Usable(popup, "btn_Sell"), c.sellUsable) << c.what;
    EXPECT_EQ(Shows(popup, "Default"), c.showOnly) << c.what;
  }
}

TEST_F(EquipmentScreens, ARuneSellsForItsPricePlusItsGradeTimesTheGradeValue) {
  const int64_t rune = GiveRune("Rune_Edge_4");
  const auto popup = Open<UIPopup_ItemInfoRune>();
  popup->Set(Rune(rune), nullptr, false);
  Part(popup, "btn_Sell")->GetComponent<Button>()->Press();
  Step(2);
  const auto notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
  ASSERT_TRUE(notice);
  // The 800 is the rune's own price and the 4 its grade. If the grade value were 100, the sum
  // would be 800 + 4 * 100 = 1200, and the N0 format would show it as 1,200 with its thousands
  // separated.
  const int64_t expected = 800 + 4 * GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_GRADE_SELL_VALUE);
  EXPECT_EQ(Part(notice, "Cost")->FindDescendant("Amount")->GetComponent<Text>()->GetText(),
            Format("{0:N0}", expected));
}

TEST_F(EquipmentScreens, TheInformationOfARuneSoldFromAnotherClosesRatherThanOfferItForSaleAgain) {
  const int64_t rune = GiveRune("Rune_Edge_4");
  const auto under = Open<UIPopup_ItemInfoRune>();
  under->Set(Rune(rune), nullptr, false);
  // The second popup is opened through the manager on top of the first, for the same rune. The
  // test needs two separate instances, which the ASSERT_NE below makes certain; with one reused
  // popup, nothing would be left underneath to close.
  const auto over = QvUIManager::OpenPopup<UIPopup_ItemInfoRune>();
  over->Set(Rune(rune), nullptr, false);
  Step(30);
  ASSERT_NE(under, over);
  Part(over, "btn_Sell")->GetComponent<Button>()->Press();
  Step(2);
  const auto notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
  ASSERT_TRUE(notice);
  Part(notice, "Accept")->GetComponent<Button>()->Press();
  Settle();
  Step(60);
  // The sale has to have reached the player's state first. If it had not gone through, closed
  // popups would say nothing about how they react to a sold rune.
  ASSERT_FALSE(Me()->FindRuneItemState(rune));
  // A popup counts as closed when its reference has become empty or its object is inactive, so the
  // test does not depend on whether closing destroys the popup or only hides it.
  EXPECT_FALSE(under && under->Object()->IsActiveInHierarchy());
  EXPECT_FALSE(over && over->Object()->IsActiveInHierarchy());
}

TEST_F(EquipmentScreens, APieceSoldFromOneInformationLeavesNoOtherOfferingIt) {
  // Two pieces make the check cut both ways: the two popups on the sold piece must go, and the one
  // on the kept piece must stay. A popup that closed on any sale would pass the first half and
  // fail the second.
  const int64_t sold = GiveEquipment("Equip_Weapon_SSR");
  const int64_t kept = GiveEquipment("Equip_Armor_SSR");
  const auto other = Open<UIPopup_ItemInfoEquip>();
  other->Set(Equipment(kept), nullptr, false, true);
  const auto under = QvUIManager::OpenPopup<UIPopup_ItemInfoEquip>();
  under->Set(Equipment(sold), nullptr, false, true);
  const auto over = QvUIManager::OpenPopup<UIPopup_ItemInfoEquip>();
  over->Set(Equipment(sold), nullptr, false, true);
  Step(30);
  // All three must be different instances, compared pair by pair. If the manager handed out one of
  // them twice, a later Set would replace the piece an earlier popup was showing.
  ASSERT_TRUE(under != over && other != under && other != over);
  Part(over, "btn_Sell")->GetComponent<Button>()->Press();
  Step(2);
  const auto notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
  ASSERT_TRUE(notice);
  Part(notice, "Accept")->GetComponent<Button>()->Press();
  Settle();
  Step(60);
  ASSERT_FALSE(Me()->FindEquipmentItemState(sold));
  EXPECT_FALSE(under && under->Object()->IsActiveInHierarchy());
  EXPECT_FALSE(over && over->Object()->IsActiveInHierarchy());
  // Another piece's information has nothing to do with the sale.
  ASSERT_TRUE(other && other->Object()->IsActiveInHierarchy());
  EXPECT_TRUE(Shows(other, "btn_Sell"));
}

TEST_F(EquipmentScreens, TheEquipmentButtonsFollowThePieceAndItsWearer) {
  const int64_t ingot = GiveEquipment("Equip_Ingot_1");
  const int64_t free = GiveEquipment("Equip_Weapon_SSR");
  const int64_t worn = GiveEquipment("Equip_Armor_SSR");
  const int64_t topped = GiveEquipment("Equip_Boots_SSR");
  Wear(worn, FirstCharacter(), eActorEquipSlot::ARMOR);
  // Step 6 is the last one, so this piece differs from the free one in having no further limit
  // break.
  Arrange([&](Server::Player& player) { player.state.FindEquipmentItemState(topped)->limit = 6; });

  struct Case {
    const char* what;
    int64_t piece;
    bool sockets, reinforce, change, unequip, sell, limitBreakUsable;
  };
  // Unlike a worn rune, whose sell button is greyed out, a worn piece has no sell button at all.
  // Change and unequip appear only for the worn piece, and experience material offers nothing but
  // its sale.
  const Case cases[] = {
      {"experience material", ingot, false, false, false, false, true, false},
      // A free piece has nobody to take it off.
      {"a free piece", free, true, true, false, false, true, true},
      {"a worn piece", worn, true, true, true, true, false, true},
      {"a piece at its last step", topped, true, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    const auto popup = Open<UIPopup_ItemInfoEquip>();
    popup->Set(Equipment(c.piece), nullptr, false, true);
    Step(1);
    EXPECT_EQ(Shows(popup, "RuneSockets"), c.sockets) << c.what;
    EXPECT_EQ(Shows(popup, "btn_Reinforce"), c.reinforce) << c.what;
    EXPECT_EQ(Shows(popup, "btn_Change"), c.change) << c.what;
    EXPECT_EQ(Shows(popup, "btn_Unequip"), c.unequip) << c.what;
    EXPECT_EQ(Shows(popup, "btn_Sell"), c.sell) << c.what;
    EXPECT_EQ(Usable(popup, "btn_LimitBreak"), c.limitBreakUsable) << c.what;
  }
  // The worn piece is used because it showed reinforce, change and unequip in the table above.
  // With the third argument true these must vanish, so their absence comes from that flag and not
  // from the state of the piece.
  const auto shown = Open<UIPopup_ItemInfoEquip>();
  shown->Set(Equipment(worn), nullptr, true, true);
  Step(1);
  for (const char* button : {"btn_Reinforce", "btn_Change", "btn_Unequip", "btn_Sell", "btn_LimitBreak"}) {
    EXPECT_FALSE(Shows(shown, button)) << button;
  }
}

TEST_F(EquipmentScreens, MaterialsCloseUpWhenOneLeavesAndCarryTheirBonus) {
  const int64_t target = GiveEquipment("Equip_Weapon_SSR");
  const int64_t first = GiveEquipment("Equip_Ingot_1");
  const int64_t second = GiveEquipment("Equip_Ingot_2");
  const int64_t third = GiveEquipment("Equip_Weapon_R");
  // Grade 2 is no rare piece, but one broken past its first step is.
  Arrange([&](Server::Player& player) { player.state.FindEquipmentItemState(third)->limit = 2; });
  const auto screen = Open<UIPopup_EquipReinforce>();
  screen->Init(Equipment(target), nullptr);
  for (const int64_t piece : {first, second, third}) screen->PushToMaterialList(Equipment(piece), true);
  EXPECT_EQ(screen->GetMaterialList(), (std::vector{first, second, third}));
  EXPECT_TRUE(Usable(screen, "levelUpButton"));

  // Taking out the first entry must leave no gap: second and third move up in their old order. The
  // count and the total experience are checked too, since a stale sum would still include the
  // piece that left.
  screen->PopFromMaterialList(Equipment(first));
  EXPECT_EQ(screen->GetMaterialList(), (std::vector{second, third}));
  EXPECT_EQ(screen->GetRegistedMaterialCount(), 2);
  EXPECT_EQ(screen->CalculateMaterialTotalExp(), Equipment(second)->GetProvideExp(Equipment(target)->tId) +
                                                     Equipment(third)->GetProvideExp(Equipment(target)->tId));
  // Only the third piece makes the list rare, being broken to step 2. The answer therefore has to
  // turn false as soon as that piece leaves, although another material remains.
  EXPECT_TRUE(screen->CheckRareEquip());
  screen->PopFromMaterialList(Equipment(third));
  EXPECT_FALSE(screen->CheckRareEquip());
  EXPECT_EQ(screen->GetMaterialList(), (std::vector{second}));

  // A piece made for one character gives half as much again, which its slot reads as X 1.5.
  const int64_t exclusive = GiveEquipment("Equip_Weapon_Ivan");
  // The second ingot is still in place 0, so the new piece lands in place 1. Its bonus must show
  // there and stay hidden on the ingot's slot.
  screen->PushToMaterialList(Equipment(exclusive), true);
  EXPECT_EQ(Part(screen, "Material1")->FindDescendant("Bonus")->GetComponent<Text>()->GetText(), "X 1.5");
  EXPECT_TRUE(Part(screen, "Material1")->FindDescendant("Bonus")->IsActiveSelf());
  EXPECT_FALSE(Part(screen, "Material0")->FindDescendant("Bonus")->IsActiveSelf());
}

TEST_F(EquipmentScreens, NearTheTopLevelTapsStopAddingAndTheBarSaysMax) {
  const int max = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EQUIPMENT_MAX_LEVEL);
  const int64_t target = GiveEquipment("Equip_Weapon_SSR");
  Arrange([&](Server::Player& player) {
    // The target starts exactly at the threshold of the level below the top, so a few ingots are
    // enough to reach the maximum and the six on hand are more than needed.
    player.state.FindEquipmentItemState(target)->exp = GameTable_EnvVars::GetEquipReqExpByLevel(max - 1);
  });
  for (int i = 0; i < 6; ++i) GiveEquipment("Equip_Ingot_2");
  const auto screen = Open<UIPopup_EquipReinforce>();
  screen->Init(Equipment(target), nullptr);
  Step(2);
  const auto list = Part(screen, "Pieces")->GetComponent<UIElement_EquipList>();
  std::vector<Ptr<ServerData_Item_Equip>> ingots;
  for (const auto& piece : list->SortedList()) {
    if (piece->tId == "Equip_Ingot_2") ingots.push_back(piece);
  }
  ASSERT_EQ(ingots.size(), 6u);
  // All six are tapped on purpose, and the screen itself has to ignore the surplus. The checks
  // below work out where it should have stopped.
  for (const auto& ingot : ingots) list->GetSlot(ingot)->SelectSlot();

  // Each tap adds until the prediction reaches the top, and none after that.
  const uint32_t exp = Equipment(target)->exp;
  const uint32_t total = screen->CalculateMaterialTotalExp();
  // The ingots are of one kind, so the last one accepted is worth the same as any other. With
  // three accepted, for example, three must reach the top level and two must fall short of it,
  // which proves that the screen stopped neither early nor late. At least one must have been
  // accepted, or at() throws.
  const uint32_t last = ingots.at(screen->GetRegistedMaterialCount() - 1)->GetProvideExp(Equipment(target)->tId);
  EXPECT_GE(GameTable_EnvVars::GetEquipLevelByExp(exp + total), max);
  EXPECT_LT(GameTable_EnvVars::GetEquipLevelByExp(exp + total - last), max);
  EXPECT_LT(screen->GetRegistedMaterialCount(), 6);
  // The text and the slider are read only after the screen has run on for a while, so that the bar
  // has time to reach its end.
  StepFor(2);
  EXPECT_EQ(Part(screen, "Progress")->GetComponent<Text>()->GetText(), "MAX");
  EXPECT_FLOAT_EQ(screen->GetSliderLerpRatio(), static_cast<float>(max));
}

TEST_F(EquipmentScreens, TheListOrderPutsMaterialFirstThenGradeElementStepAndSlot) {
  const auto piece = [&](const std::string& tid, int limit = 1) {
    const int64_t id = GiveEquipment(tid);
    Arrange([&](Server::Player& player) { player.state.FindEquipmentItemState(id)->limit = limit; });
    return Equipment(id);
  };
  const auto ingot = piece("Equip_Ingot_2"), common = piece("Equip_Armor_N"), rare = piece("Equip_Weapon_R");
  const auto broken = piece("Equip_Weapon_R", 3), ownWeapon = piece("Equip_Weapon_Ivan"),
             plain = piece("Equip_Weapon_SSR");
  const auto armour = piece("Equip_Armor_SSR");
  // Each pair is meant to be decided by one rule. The pair of rare and broken, for instance, is
  // the same weapon at steps 1 and 3, so only the step can tell them apart. Lower grades come
  // before higher ones, which puts the cheapest materials at the front.
  const std::pair<Ptr<ServerData_Item_Equip>, Ptr<ServerData_Item_Equip>> ordered[] = {
      {ingot, common}, {common, rare}, {rare, broken}, {plain, ownWeapon}, {plain, armour},
  };
  for (const auto& [first, second] : ordered) {
    // A negative result means that the first piece comes earlier. Both directions are checked
    // because a sort needs the comparison to change sign when its arguments are swapped.
    EXPECT_LT(UIPopup_EquipReinforce::SortOverride(first, second), 0) << first->tId << " " << second->tId;
    EXPECT_GT(UIPopup_EquipReinforce::SortOverride(second, first), 0) << first->tId << " " << second->tId;
  }
}

TEST_F(EquipmentScreens, ALimitMaterialWarnsFromAThousandExperienceASecondStepOrARune) {
  const int64_t target = GiveEquipment("Equip_Weapon_SSR");
  const int64_t copy = GiveEquipment("Equip_Weapon_SSR");
  const auto screen = Open<UIPopup_EquipLimit>();
  screen->Init(Equipment(target), false);
  screen->SetSelectEquip({copy});
  EXPECT_TRUE(Usable(screen, "LimitBreak"));

  // Each call writes all three properties, so nothing carries over from the case before. The
  // screen is then filled and the copy selected again, so that the answer rests on the changed
  // piece.
  const auto setCopy = [&](uint32_t exp, int limit, int64_t rune) {
    Arrange([&](Server::Player& player) {
      const auto piece = player.state.FindEquipmentItemState(copy);
      piece->exp = exp;
      piece->limit = limit;
      piece->rune.at(0) = rune;
    });
    screen->Init(Equipment(target), false);
    screen->SetSelectEquip({copy});
    return screen->CheckMaterialEquipState();
  };
  // The experience limit is inclusive: one point below it gives no warning, the exact value does.
  // The later cases leave the experience at 0, so the step or the rune alone must raise the
  // warning.
  EXPECT_FALSE(setCopy(UIPopup_EquipLimit::CHECK_EQUIPEXP - 1, 1, kNoID));
  EXPECT_TRUE(setCopy(UIPopup_EquipLimit::CHECK_EQUIPEXP, 1, kNoID));
  EXPECT_TRUE(setCopy(0, 2, kNoID));
  // Only the piece's socket is filled here and the rune's owner is left as it was, so the warning
  // has to come from the piece's own record.
  EXPECT_TRUE(setCopy(0, 1, GiveRune("Rune_Edge_1")));
}

TEST_F(EquipmentScreens, ThePickerOffersOnlyFreeCopiesOfThePieceAndKeepsOne) {
  const int64_t target = GiveEquipment("Equip_Weapon_SSR");
  const int64_t copyA = GiveEquipment("Equip_Weapon_SSR");
  const int64_t copyB = GiveEquipment("Equip_Weapon_SSR");
  const int64_t worn = GiveEquipment("Equip_Weapon_SSR");
  // The armour and the ingot are there to be left out, as are the target itself and the worn copy.
  // Only copyA and copyB meet all the conditions.
  GiveEquipment("Equip_Armor_SSR");
  GiveEquipment("Equip_Ingot_1");
  Wear(worn, FirstCharacter(), eActorEquipSlot::WEAPON);

  std::vector<int64_t> picked;
  const auto picker = Open<UIPopup_EquipLimitSelect>();
  picker->Init(Equipment(target), nullptr, [&picked](std::vector<int64_t> ids) { picked = ids; });
  const auto list = Part(picker, "Copies")->GetComponent<UIElement_EquipList>();
  std::vector<int64_t> listed;
  for (const auto& piece : list->SortedList()) listed.push_back(piece->uniqueID);
  // Sorting takes the display order out of the comparison. The expected pair is written in the
  // order the copies were given, so it relies on later items getting higher IDs.
  std::ranges::sort(listed);
  EXPECT_EQ(listed, (std::vector{copyA, copyB}));

  const auto tap = [&](int64_t id) {
    const auto record = Equipment(id);
    // What a tap on its card does.
    const auto slot = list->GetSlot(record);
    if (slot) slot->SelectSlot();
  };
  Step(2);
  tap(copyA);
  Step(2);
  tap(copyB);
  Step(2);
  Part(picker, "Accept")->GetComponent<Button>()->Press();
  // The second tap replaces the first instead of adding to it, so the callback receives copyB
  // alone even though it takes a whole list of IDs.
  EXPECT_EQ(picked, (std::vector{copyB}));
}

TEST_F(EquipmentScreens, ASetRowIsNamedAfterTheFirstRuneWithASetAndPaintedByItsSize) {
  // Builds a row from its template with runes that exist only as table IDs, and returns the row's
  // name text, from which both the wording and the colour can be read.
  const auto row = [](std::vector<std::string> tids) {
    const Ref<SceneObject> object = Qv::Utils::Instantiate("Rows/RuneSet", false);
    object->SetParent(QvUIManager::UiHelperCanvas()->Object());
    std::vector<Ptr<ServerData_Item_Rune>> runes;
    for (const auto& tid : tids) {
      runes.push_back(New<ServerData_Item_Rune>());
      runes.back()->tId = tid;
    }
    const auto set = object->GetComponent<UIList_RuneSet>();
    set->SetData(runes, nullptr);
    return object->FindDescendant("Name")->GetComponent<Text>();
  };
  // Might belongs to no set, as the last check shows with its empty name. The row therefore has to
  // skip its first rune and take the name from Blaze, the next one, while the number in the text
  // still counts all three runes.
  const auto threes = row({"Rune_Might_1", "Rune_Blaze_2", "Rune_Dawn_3"});
  EXPECT_EQ(threes->GetText(), Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring("Item_Symbol_Text_Set_Rune_List"),
                                                   Qv::QvLocaleTable::GetLocalstring("RuneSet_Blaze_Name"), 3));
  // The colour follows the number of runes: three give green, a single one gives light blue.
  EXPECT_EQ(threes->GetColor(), Color(0, 1, 0));
  EXPECT_EQ(row({"Rune_Dawn_1"})->GetColor(), Color(0, 190 / 255.f, 1));
  EXPECT_EQ(row({"Rune_Might_1"})->GetText(), "");
}

TEST_F(EquipmentScreens, ALimitDescriptionFillsThePlaceholdersWhoseValuesTheStepHas) {
  const Ref<SceneObject> object = Qv::Utils::Instantiate("Widgets/EquipLimitDesc", false);
  object->SetParent(QvUIManager::UiHelperCanvas()->Object());
  const auto panel = object->GetComponent<UIElement_DescEquipLimit>();
  const auto step = New<EquipLimitListData>("Test");
  step->condition = New<LimitCondition>("Condition");
  step->condition->IntValue = 10;
  step->conditionValueIncrement = 2.5f;
  const auto ability = [](float value, float buffTime) {
    const auto made = New<LimitAbility>("Ability");
    made->value = value;
    made->buffTime = buffTime;
    return made;
  };
  step->abilityList = {ability(0.2f, 0), ability(-0.1f, 4)};
  // The increments match the abilities by position: the first ability does not grow, the second
  // gains 0.02 for each step after the first.
  step->equipAbilityIncrementList = {{0, 0}, {0.02f, 0}};
  panel->SetShownStep(3);

  struct Case {
    const char* text;
    std::string expected;
  };
  // Growth counts from step 1, so step 3 adds it twice. [CV] becomes 10 + 2 * 2.5 = 15. [AV:2]
  // becomes -0.1 + 2 * 0.02 = -0.06, shown as a highlighted 6%, while [AV:1] stays at 20% without
  // colour. The numbers in the placeholders start at 1, and one that names no ability is left as
  // written.
  const Case cases[] = {
      // 10 and 2.5 a step, at step 3, truncated.
      {"[CV] hits", "15 hits"},
      // A value that grows is highlighted and shown positive even where it lowers something.
      {"[AV:2] and [AV:1]", "<color=#F1B700>6%</color> and 20%"},
      // No buff time for the first ability: every such placeholder stays as written.
      {"[AB:1] then [AB:2] and [AB:1]", "[AB:1] then [AB:2] and [AB:1]"},
      {"[AB:2] s", "4 s"},
      {"[AV:9] is no ability", "[AV:9] is no ability"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(panel->ParseEquipLimitDesc(c.text, step), c.expected) << c.text;

  // Without growth the negative value keeps its sign and plain colour.
  step->equipAbilityIncrementList = {{0, 0}, {0, 0}};
  EXPECT_EQ(panel->ParseEquipLimitDesc("[AV:2]", step), "-10%");
  // The result is the whole placeholder with both brackets, ready to be searched for and replaced,
  // and it is the first one where several match. Without a closing bracket there is no result at
  // all, rather than the rest of the text.
  EXPECT_EQ(UIElement_DescEquipLimit::GetLocalstringParameter("a [CT] b [CT]", "[CT"), "[CT]");
  EXPECT_EQ(UIElement_DescEquipLimit::GetLocalstringParameter("no closing [CT", "[CT"), std::nullopt);
}

TEST_F(EquipmentScreens, ALimitPanelLightsTheReachedStepsAndDescribesTheShownOne) {
  // The piece's group grows its defence by 4% and its buff by a second a step; its cooldown stays.
  const int64_t id = GiveEquipment("Equip_Weapon_SSR");
  const Ref<SceneObject> object = Qv::Utils::Instantiate("Widgets/EquipLimitDesc", false);
  object->SetParent(QvUIManager::UiHelperCanvas()->Object());
  const auto panel = object->GetComponent<UIElement_DescEquipLimit>();
  const auto text = object->FindDescendant("Desc")->GetComponent<Text>();
  const auto at = [&](int limit) {
    Arrange([&](Server::Player& player) { player.state.FindEquipmentItemState(id)->limit = limit; });
    return Equipment(id);
  };
  // Returns the positions of the active marks among the six, counted from 0, so a piece at step 2
  // gives {0, 1}.
  const auto lit = [&] {
    std::vector<int> marks;
    for (int i = 0; i < 6; ++i) {
      if (object->FindDescendant(Format("Step{0}", i))->IsActiveSelf()) marks.push_back(i);
    }
    return marks;
  };
  const auto gear = [](const char* defence, const char* seconds, const char* cooldown) {
    return std::string("Being hit has a 25% chance to give defence +<color=#F1B700>") + defence +
           "</color> for <color=#F1B700>" + seconds + "</color> s, once in " + cooldown + " s.";
  };

  // A piece that has not reached the first step lights no mark and shows zeros for the values that
  // depend on the step. The 25% chance is part of the text in every case.
  panel->Init(at(0), false);
  EXPECT_EQ(lit(), std::vector<int>{});
  EXPECT_EQ(text->GetText(), gear("0%", "0", "0"));

  panel->Init(at(2), false);
  EXPECT_EQ(lit(), (std::vector<int>{0, 1}));
  // With 4% more for each step, 14% at step 2 means 10% at step 1. The preview below describes
  // step 3 and so reads 10 + 2 * 4 = 18%, with the buff going from 6 to 7 seconds and the cooldown
  // staying at 12.
  EXPECT_EQ(text->GetText(), gear("14%", "6", "12"));

  // The preview lights the next mark too, and that one blinks.
  panel->Init(at(2), true);
  EXPECT_EQ(lit(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(text->GetText(), gear("18%", "7", "12"));
  const auto next = object->FindDescendant("Step2")->GetComponent<Image>();
  const auto steady = object->FindDescendant("Step1")->GetComponent<Image>();
  // Enough frames pass for the blinking mark to fade visibly below full opacity. The mark before
  // it must stay at exactly 1, so only the step still to be gained blinks.
  Step(20);
  EXPECT_LT(next->GetColor().a, 0.9f);
  EXPECT_EQ(steady->GetColor().a, 1);

  // A text scrolled down starts again at its top, and the blink stops.
  text->SetText(std::string(40, '\n'));
  const auto scroll = object->FindDescendant("Text")->GetComponent<ScrollView>();
  scroll->SetVerticalPosition(0);
  ASSERT_GT(scroll->Content()->AnchoredPosition().y, 0);
  // At step 6 the preview has nothing further to show, so the marks disappear and the text says
  // that the limit is reached. The mark that was blinking must be back at full opacity and not
  // stuck halfway through its fade.
  panel->Init(at(6), true);
  EXPECT_EQ(scroll->Content()->AnchoredPosition().y, 0);
  EXPECT_FALSE(object->FindDescendant("Steps")->IsActiveSelf());
  EXPECT_EQ(text->GetText(), Qv::QvLocaleTable::GetLocalstring("Item_Equipment_Limit_Max"));
  EXPECT_EQ(next->GetColor().a, 1);
}

TEST_F(EquipmentScreens, ASymbolSocketShowsOneSetEffectPerGradeAboveTheFirst) {
  const Ref<SceneObject> object = Qv::Utils::Instantiate("Widgets/RuneSocket", false);
  object->SetParent(QvUIManager::UiHelperCanvas()->Object());
  const auto socket = object->GetComponent<UIElement_RuneSlotActor>();
  const auto rune = [](const char* tid) {
    const auto made = New<ServerData_Item_Rune>();
    made->tId = tid;
    return made;
  };
  const auto rowsShown = [&] {
    int shown = 0;
    // IsActiveSelf gives a bool, which adds 1 for each visible row.
    for (int i = 0; i < 3; ++i) shown += object->FindDescendant(Format("SetStat{0}", i))->IsActiveSelf();
    return shown;
  };
  const auto text = [&](const char* name) { return object->FindDescendant(name)->GetComponent<Text>()->GetText(); };
  const auto owner = Character(FirstCharacter());

  struct Case {
    const char* tid;
    int rows;
  };
  // The number of rows is the grade less one, held at the three rows that the widget has: grade 3
  // gives 2, grade 4 gives 3, and grade 8 still gives 3.
  for (const Case c :
       {Case{"Rune_Blaze_1", 0}, Case{"Rune_Blaze_3", 2}, Case{"Rune_Blaze_4", 3}, Case{"Rune_Blaze_8", 3}}) {
    // The 2 passed here is the number of set pieces in place. It comes out as the first figure of
    // "Set 2/3" whatever the grade of the rune.
    socket->Set(owner, nullptr, rune(c.tid), 0, 2, false);
    EXPECT_EQ(rowsShown(), c.rows) << c.tid;
    EXPECT_EQ(text("SetName"), "Blaze Set effect") << c.tid;
    EXPECT_EQ(text("SetCount"), "Set 2/3") << c.tid;
  }

  // A glyph has no set; it says what it fits into.
  socket->Set(owner, nullptr, rune("Rune_Focus_1"), 0, 0, false);
  EXPECT_EQ(rowsShown(), 0);
  EXPECT_EQ(text("SetName"), "<color=#FF7458>- Any piece -</color>");
  EXPECT_EQ(text("SetCount"), "");
  // An empty socket must clear the name as well, or the text of the glyph shown just before would
  // remain.
  socket->Set(owner, nullptr, nullptr, 0, 0, false);
  EXPECT_EQ(text("SetName"), "");
}

TEST_F(EquipmentScreens, ACraftingTierCanBeStartedWithExactlyItsPrice) {
  eCostType::e costType{}, materialType{};
  int cost = 0, material = 0;
  GameTable_EnvVars::GetRuneCreateCost(eRuneCreateType::Low, false, costType, cost, materialType, material);
  // The loop sets only the default money, so the test means something only if this tier is paid in
  // it.
  ASSERT_EQ(costType, eCostType::DEFAULT);
  const auto screen = Open<UIPopup_RuneCreate>();
  // The exact price must be enough and one less must not, which catches a comparison that demands
  // more than the price. The screen is filled again each time to take in the new balance.
  for (const int silver : {cost, cost - 1}) {
    Arrange([&](Server::Player& player) { player.state.moneyData->moneyDefault = silver; });
    screen->Init(true, {});
    EXPECT_EQ(Usable(screen, "Low/Create1"), silver >= cost) << silver;
  }
}

// Collects the unique IDs a rune list offers and sorts them, so that callers can check what is in
// the list without depending on its display order.
std::vector<int64_t> Listed(const Ref<UIElement_RuneList>& list) {
  std::vector<int64_t> ids;
  for (const auto& rune : list->SortedList()) ids.push_back(rune->uniqueID);
  std::ranges::sort(ids);
  return ids;
}

TEST_F(EquipmentScreens, TheSymbolPickerOffersFreeSymbolsThatFitTheSocketAndTheCharacter) {
  const auto rows = GameTable_Item::Instance();
  const auto row = [&](const char* tid) { return rows->TableData_Rune().Retrieve(tid); };
  const int64_t anySocket = GiveRune("Rune_Might_2");
  const int64_t thirdSocket = GiveRune("Rune_Vigor_2");
  const int64_t firstSocket = GiveRune("Rune_Vigor_3");
  const int64_t someoneElses = GiveRune("Rune_Might_3");
  const int64_t worn = GiveRune("Rune_Might_4");
  const int64_t glyph = GiveRune("Rune_Edge_2");
  MountOnCharacter(worn, FirstCharacter());
  // These edits go to the table instance itself and not to a copy, so they would reach whatever
  // reads these rows later. Sockets count from 0: the 2 matches the third socket for which the
  // picker is opened below, and the 0 ties the other symbol to the first.
  row("Rune_Vigor_2")->exclusiveSlot = 2;
  row("Rune_Vigor_3")->exclusiveSlot = 0;
  row("Rune_Might_3")->exclusive = "PC_999_Nobody";

  const auto picker = Open<UIPopup_CharacterRuneSet>();
  picker->Init(Character(FirstCharacter()), 2, nullptr);
  const auto listed = Listed(Part(picker, "Runes")->GetComponent<UIElement_RuneList>());
  // The rows are reset as soon as the list has been read and before anything is checked, so a
  // failed expectation cannot leave the changed rows behind. Here -1 means that a symbol fits any
  // socket.
  row("Rune_Vigor_2")->exclusiveSlot = -1;
  row("Rune_Vigor_3")->exclusiveSlot = -1;
  row("Rune_Might_3")->exclusive.clear();
  EXPECT_EQ(std::ranges::count(listed, anySocket), 1);
  EXPECT_EQ(std::ranges::count(listed, thirdSocket), 1);
  // Each of these is left out for a reason of its own: the wrong socket, another character,
  // already worn, and a glyph instead of a symbol.
  for (const int64_t left : {firstSocket, someoneElses, worn, glyph})
    EXPECT_EQ(std::ranges::count(listed, left), 0) << left;
}

TEST_F(EquipmentScreens, TheSetOverviewListsSetsWhoseSocketsAreCoveredAboveGradeTwo) {
  // Blaze symbols go into the first three sockets, Bulwark symbols into the last three.
  GiveRune("Rune_Blaze_2");
  const int64_t first = GiveRune("Rune_Blaze_S2_3");
  GiveRune("Rune_Blaze_S3_4");
  const int64_t better = GiveRune("Rune_Blaze_S3_5");
  const int64_t wall0 = GiveRune("Rune_Bulwark_3");
  const int64_t wall1 = GiveRune("Rune_Bulwark_S4_4");
  const int64_t wall2 = GiveRune("Rune_Bulwark_S5_5");
  MountOnCharacter(wall2, FirstCharacter());

  const auto overview = Open<UIPopup_RuneSet>();
  overview->Init();
  Step(2);
  const auto rows = [&] { return Part(overview, "Rows")->GetComponentsInChildren<UIList_RuneSet>(); };
  const auto shownSets = [&] {
    std::vector<std::vector<int64_t>> sets;
    for (const auto& set : rows()) {
      std::vector<int64_t> ids;
      // A socket without a rune is kept as kNoID, so the position in the list still tells which of
      // the five sockets a rune fills.
      for (const auto& rune : set->RuneList()) ids.push_back(rune ? rune->uniqueID : kNoID);
      sets.push_back(ids);
    }
    return sets;
  };
  // Blaze covers two sockets with what counts, as the grade-2 symbol in the first adds nothing; Bulwark's third is
  // worn.
  EXPECT_TRUE(shownSets().empty());
  EXPECT_TRUE(Shows(overview, "NoSet"));

  // This symbol fills the first socket, where the grade-2 one did not count. With that all three
  // Blaze sockets are covered and the row appears after the refresh.
  const int64_t third = GiveRune("Rune_Blaze_6");
  overview->Refresh();
  Step(2);
  // The higher grade keeps the third socket.
  EXPECT_EQ(shownSets(), (std::vector<std::vector<int64_t>>{{third, first, better, kNoID, kNoID}}));

  // Counting worn symbols adds the grade-5 Bulwark that the character wears. Its set then covers
  // sockets 2 to 4 and becomes a second row, while the Blaze row keeps its place before it.
  Part(overview, "IncludeWorn")->GetComponent<Toggle>()->SetOn(true);
  Step(2);
  const auto withWorn = shownSets();
  ASSERT_EQ(withWorn.size(), 2u);
  EXPECT_EQ(withWorn[1], (std::vector<int64_t>{kNoID, kNoID, wall0, wall1, wall2}));

  // The lowest grade of the row is 3, which reaches only the first step of the set.
  const auto pick = [&](int row) {
    // The rows are looked up anew on every pick, so a pick after a redraw works on the rows that
    // are there now.
    rows().at(row)->Object()->GetComponent<Toggle>()->SetOn(true);
    Step(2);
  };
  pick(1);
  EXPECT_TRUE(Shows(overview, "Effects"));
  const auto colourOf = [&](int line) {
    return Part(overview, Format("Effect{0}", line))->FindDescendant("Name")->GetComponent<Text>()->GetColor();
  };
  // White marks an effect that the row has reached and grey one it has not. With grades 3, 4 and 5
  // the lowest decides, so only the first line is white.
  EXPECT_EQ(colourOf(0), Color::White());
  EXPECT_EQ(colourOf(1), Color(0.5f, 0.5f, 0.5f, 1));

  // A redraw hides the effects and lets go of the row, so that picking it again shows them again.
  overview->Refresh();
  Step(2);
  EXPECT_FALSE(Shows(overview, "Effects"));
  EXPECT_FALSE(rows().at(1)->Object()->GetComponent<Toggle>()->IsOn());
  pick(1);
  EXPECT_TRUE(Shows(overview, "Effects"));
}

TEST_F(EquipmentScreens, AWeaponListsWeaponGlyphsAndOtherPiecesArmourGlyphs) {
  const int64_t weaponGlyph = GiveRune("Rune_Edge_2");
  const int64_t armourGlyph = GiveRune("Rune_Ward_2");
  const int64_t anyGlyph = GiveRune("Rune_Focus_2");
  const int64_t symbol = GiveRune("Rune_Might_2");
  const int64_t weapon = GiveEquipment("Equip_Weapon_SR");
  const int64_t boots = GiveEquipment("Equip_Boots_SR");
  const auto listedFor = [&](int64_t piece) {
    const auto sockets = Open<UIPopup_EquipRuneSet>();
    sockets->Set(Equipment(piece), 0, nullptr);
    const auto listed = Listed(Part(sockets, "Runes")->GetComponent<UIElement_RuneList>());
    // The counts stand in the order weapon glyph, armour glyph, glyph for any piece, symbol. The
    // symbol must be 0 for both pieces, and the any-piece glyph 1 for both.
    return std::tuple{std::ranges::count(listed, weaponGlyph), std::ranges::count(listed, armourGlyph),
                      std::ranges::count(listed, anyGlyph), std::ranges::count(listed, symbol)};
  };
  EXPECT_EQ(listedFor(weapon), std::tuple(1, 0, 1, 0));
  EXPECT_EQ(listedFor(boots), std::tuple(0, 1, 1, 0));

  // Grade 3 has two sockets: the third is locked.
  const auto sockets = Open<UIPopup_EquipRuneSet>();
  sockets->Set(Equipment(weapon), 0, nullptr);
  // The names count from 0, so Socket1 is the second socket and still open, while Socket2 is the
  // third and shows its lock in place of its information.
  EXPECT_TRUE(Shows(sockets, "Socket1/Info"));
  EXPECT_FALSE(Shows(sockets, "Socket2/Info"));
  EXPECT_TRUE(Shows(sockets, "Socket2/Locked"));
}

TEST_F(EquipmentScreens, ASlotIsBlockedUntilTheAccountReachesItsLevel) {
  const int gloves = GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON);
  // Opens the screen afresh for each answer, so the lock is worked out from the account level at
  // that moment. The screen is opened for the weapon slot, yet the lock read is that of another
  // slot.
  const auto blocked = [&] {
    const auto screen = Open<UIPopup_ChangeEquipment>();
    screen->Init(Character(FirstCharacter()), eActorEquipSlot::WEAPON, nullptr);
    return Shows(screen, "Slot3/Locked");
  };
  // The account must start below the required level, or there would be no lock to see. Reaching
  // exactly that level is then enough to open the slot.
  ASSERT_LT(Me()->UserLevel(), gloves);
  EXPECT_TRUE(blocked());
  ReachAccountLevel(gloves);
  EXPECT_FALSE(blocked());
}

}  // namespace
