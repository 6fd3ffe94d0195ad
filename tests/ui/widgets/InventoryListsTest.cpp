/*
 * Checks which items, characters, character pieces, equipment and runes the inventory lists show,
 * and in what order. A test prepares the player's data first, then makes or refreshes a list and
 * reads its SortedList; the equipment and rune tests make no list and ask the filter's Shows
 * directly. Changes are not picked up by themselves: a list needs Refresh after its data or filter
 * changes, and a rune filter needs SyncShowState after the saved options change.
 */
#include "base/Text.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/lists/UIElement_CharList.h"

namespace {

using Qv::QvUIManager;

class InventoryLists : public WealthyPlayerTest {
 public:
  InventoryLists() {
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  // Places an element of the type List inside the template at the address, using the type's own
  // name as the tag. That lets two list types share one template, as the item and piece lists do
  // with "Lists/Items". Init fills the list, so what it should show must be arranged before this
  // call.
  template <class List>
  static Ref<List> Make(std::string_view address) {
    const Ref<SceneObject> object = Spawn(Format(R"(<Template as="Canvas"><Use template="{0}">
        <{1}/></Use></Template>)",
                                                 address, List::StaticType().Name()));
    const Ref<List> list = object->GetComponentInChildren<List>();
    list->Init({});
    return list;
  }
  // Empty for an item that is not a material, which the order test uses to pick the materials out
  // of the list.
  static Ptr<GameItemData_Material> Material(const Ptr<ServerData_Item>& stack) {
    return GameTable_Item::Instance()->TableData_Material().Retrieve(stack->itemTid);
  }
};

TEST_F(InventoryLists, TheItemListPutsMaterialsInTheirOrderAndLeavesOutEmptyStacks) {
  // Emptied before the list is made, so the list has to drop it while filling. Index 1 needs at
  // least two materials in the account.
  const Ptr<ServerData_Item> spent = Me()->ItemListMaterial().at(1);
  spent->stackCount = 0;
  const auto list = Make<UIElement_ItemList>("Lists/Items");

  std::vector<Ptr<ServerData_Item>> materials;
  for (const auto& stack : list->SortedList()) {
    EXPECT_NE(stack->stackCount, 0) << stack->itemTid;
    if (Material(stack)) materials.push_back(stack);
  }
  EXPECT_EQ(std::ranges::count(list->SortedList(), spent), 0);
  // One less than the player owns: only the emptied stack may be missing.
  ASSERT_EQ(materials.size(), Me()->ItemListMaterial().size() - 1);

  // Crystals come last; before them the cheapest come first, and experience materials by the experience they give.
  const auto isCrystal = [](const auto& stack) { return Strings::Contains(stack->itemTid, "Crystal"); };
  const auto firstCrystal = std::ranges::find_if(materials, isCrystal);
  // Everything from the first crystal to the end must be a crystal, so none can stand among the
  // other materials.
  EXPECT_TRUE(std::all_of(firstCrystal, materials.end(), isCrystal));
  // The loop below starts at the second material and stops at the first crystal; if that were the
  // very first entry, the loop would never meet its end.
  ASSERT_NE(firstCrystal, materials.begin());
  for (auto stack = materials.begin() + 1; stack != firstCrystal; ++stack) {
    // Compares neighbours; equal prices are allowed.
    EXPECT_LE(Material(stack[-1])->sellPrice, Material(*stack)->sellPrice) << (*stack)->itemTid;
  }
  int lastValue = 0;
  for (const auto& stack : materials) {
    if (!Strings::Contains(stack->itemTid, "Exp")) continue;
    // Strictly rising from 0, so each experience material must give something and no two may give
    // the same.
    EXPECT_GT(Material(stack)->value, lastValue) << stack->itemTid;
    lastValue = Material(stack)->value;
  }
}

TEST_F(InventoryLists, TheCharacterListLeavesOutWhatItIgnoresAndAddsTheMissingOnlyInTheCollection) {
  const int64_t head = Me()->HeadCharacter()->uniqueID;
  const int64_t liked = GiveCharacter("PC_005_Corvin"), plain = GiveCharacter("PC_002_Seora");
  // The like is put straight into the saved options, which the list's like filter has to take into
  // account.
  OptionManager::State()->likedActorList.push_back(liked);
  const auto list = Make<UIElement_CharList>("Lists/Actors");
  // A reference to the list's own state, so it stays valid when that state is reset by assignment
  // further down.
  auto& shows = list->ShowState();
  shows.ResetShowElement(true);
  const auto listed = [&](int64_t id) {
    // Refreshes first, so each call answers for the filter as it stands at that moment.
    list->Refresh();
    return std::ranges::count_if(list->SortedList(), [&](const auto& actor) { return actor->uniqueID == id; }) > 0;
  };
  EXPECT_TRUE(listed(head) && listed(liked) && listed(plain));
  // The exclusions add up: the head character goes first, then the liked one, then all playable
  // characters. Each step also checks that the next character to go is still there, so no
  // exclusion takes out more than its own.
  shows.headChar = eListShow::Ignore;
  EXPECT_FALSE(listed(head));
  EXPECT_TRUE(listed(liked));
  shows.like = eListShow::Ignore;
  EXPECT_FALSE(listed(liked));
  EXPECT_TRUE(listed(plain));
  shows.pcChar = eListShow::Ignore;
  EXPECT_FALSE(listed(plain));
  for (const auto& actor : list->SortedList()) EXPECT_TRUE(actor->charTid.starts_with("EXP_")) << actor->charTid;

  list->ShowState() = {};
  shows.ResetShowElement(true);
  // Rows for characters the player does not own carry kNoID, and they are left out while the
  // collection is not open.
  EXPECT_FALSE(listed(kNoID));
  QvUIManager::OpenPopup("UIPopup_Character");
  Step(5);
  EXPECT_TRUE(listed(kNoID));
  QvUIManager::OpenPopup<UIPopup_Notice>();
  Step(5);
  EXPECT_TRUE(listed(kNoID));
  // One notice over the collection keeps the missing characters listed; a second one on top takes
  // them out again.
  QvUIManager::OpenPopup<UIPopup_Notice>();
  Step(5);
  EXPECT_FALSE(listed(kNoID));
}

TEST_F(InventoryLists, OnlyThePiecesOfCharactersAtTheLastLimitBreakAreOfferedForSale) {
  const int lastLimit = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_LIMIT_MAX_LEVEL);
  const int64_t ivan = Me()->HeadCharacter()->uniqueID, corvin = GiveCharacter("PC_005_Corvin");
  // Reports a character without a piece and gives an empty id, as a lambda that returns a value
  // cannot use ASSERT.
  const auto pieceOf = [](const std::string& charTid) {
    const auto piece = GameTable_Item::Instance()->FindCharacterPiece(charTid);
    EXPECT_TRUE(piece) << charTid;
    return piece ? piece->TId() : std::string();
  };
  const std::string ivans = pieceOf(Me()->HeadCharacter()->charTid), corvins = pieceOf("PC_005_Corvin"),
                    seoras = pieceOf("PC_002_Seora");
  // Each character has seven pieces, so only the limit break can tell them apart: Ivan is one
  // short of the last, Corvin has reached it and Seora is not owned.
  Arrange([&](Server::Player& player) {
    for (const std::string& tid : {ivans, corvins, seoras}) player.state.GetItemState(tid, true)->stackCount = 7;
    player.state.FindActorState(ivan)->limit = lastLimit - 1;
    player.state.FindActorState(corvin)->limit = lastLimit;
  });
  const auto list = Make<UIElement_ItemList_CharacterPiece>("Lists/Items");
  std::vector<std::string> offered;
  for (const auto& stack : list->SortedList()) offered.push_back(stack->itemTid);
  // Comparing the whole list also shows that no ordinary material is offered.
  EXPECT_EQ(offered, std::vector<std::string>{corvins});

  Arrange([&](Server::Player& player) { player.state.GetItemState(corvins, false)->stackCount = 0; });
  list->Refresh();
  EXPECT_TRUE(list->SortedList().empty());
}

TEST_F(InventoryLists, EquipmentThatOnlyGivesExperienceIgnoresTheSlotFilter) {
  const int64_t ingot = GiveEquipment("Equip_Ingot_1");
  const int64_t armour = GiveEquipment("Equip_Armor_SSR");
  UIElement_EquipList::EquipableListShowState filter;
  // The ingot follows excludeOnlyExp alone and the armour follows its slot alone. In the first row
  // the slot is hidden, yet the ingot is shown.
  const std::tuple<eListShow::e, bool, bool, bool> cases[] = {
      // excludeOnlyExp, armour slot shown, ingot shown, armour shown
      {eListShow::Show, false, true, false},
      {eListShow::Ignore, false, false, false},
      {eListShow::Show, true, true, true},
      {eListShow::Ignore, true, false, true},
  };
  filter.ResetShowElement(true);
  for (const auto& [onlyExp, slotShown, ingotShown, armourShown] : cases) {
    filter.excludeOnlyExp = onlyExp;
    // Clears the slots left open by the previous pass, so the armour slot is the only one that can
    // be on.
    filter.ResetShowCategory(false);
    filter.showCategory[eActorEquipSlot::ARMOR] = slotShown;
    EXPECT_EQ(filter.Shows(Equipment(ingot)), ingotShown) << int{onlyExp} << slotShown;
    EXPECT_EQ(filter.Shows(Equipment(armour)), armourShown) << int{onlyExp} << slotShown;
  }
}

TEST_F(InventoryLists, RunesAreFilteredBySetSizeAndGlyphsByTheSavedGrades) {
  const int64_t plain = GiveRune("Rune_Might_1"), blaze = GiveRune("Rune_Blaze_1"), edge = GiveRune("Rune_Edge_2");
  UIElement_RuneList::RuneListShowState symbols;
  // Leaves out the weapon and armour runes, so the Edge rune stays hidden whatever the set flags
  // say.
  symbols.showWeaponRune = symbols.showArmorRune = eListShow::Ignore;
  symbols.ResetAndShowExclusiveSlot(true, -1, true);
  symbols.ResetAndShowGrade(true, -1, true);
  // Flag 0 stands for the runes of no set as well as for sets of one; Blaze needs three pieces.
  const std::tuple<int, bool, bool> sets[] = {{-1, true, true}, {0, false, true}, {2, true, false}, {9, true, true}};
  for (const auto& [hidden, plainShown, blazeShown] : sets) {
    // Opens all set flags and then closes the one at the given index. Closing flag 2 hides Blaze,
    // as its three pieces map to index 2; -1 and 9 match no flag and hide nothing.
    symbols.ResetAndShowSet(true, hidden, false);
    EXPECT_EQ(symbols.Shows(Rune(plain)), plainShown) << hidden;
    EXPECT_EQ(symbols.Shows(Rune(blaze)), blazeShown) << hidden;
    EXPECT_FALSE(symbols.Shows(Rune(edge))) << hidden;
  }

  OptionState& saved = *OptionManager::State();
  // Five set flags and nine grade flags, all on; the next lines turn off one of each, the set flag
  // being the one that hides Blaze.
  saved.sortSymbol.showBySet.assign(5, true);
  saved.sortSymbol.showBySet[2] = false;
  saved.sortGlyph.showByGrade.assign(9, true);
  saved.sortGlyph.showByGrade[1] = false;
  // Replaces the set flags left by the loop, whose last pass had Blaze showing, with the saved
  // ones.
  symbols.SyncShowState();
  EXPECT_TRUE(symbols.Shows(Rune(plain)));
  EXPECT_FALSE(symbols.Shows(Rune(blaze)));

  UIElement_RuneList::RuneListShowState glyphs;
  // The counterpart of the first filter: actor runes are left out, so the plain rune is hidden for
  // its kind and the Edge rune for its saved grade.
  glyphs.showActorRune = eListShow::Ignore;
  glyphs.SyncShowState();
  EXPECT_FALSE(glyphs.Shows(Rune(plain)));
  EXPECT_FALSE(glyphs.Shows(Rune(edge)));
  // Only this flag changes between the two checks, so the Edge rune can reappear only through the
  // saved grade.
  saved.sortGlyph.showByGrade[1] = true;
  glyphs.SyncShowState();
  EXPECT_TRUE(glyphs.Shows(Rune(edge)));
}

}  // namespace
