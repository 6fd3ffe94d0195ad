/*
 * Draws reward, item, equipment, rune, skill and character slots, along with prices, counters,
 * lists and a pool, and compares the parts they show with the tables and records behind them. Many
 * tests edit a table row or record through its shared pointer and then call Init or SetData again,
 * since that call is what redraws the widget. Texts are compared with the localised string looked
 * up by key, so a change of wording alone does not break those checks. The purchase record and the
 * character unlock go through the server side, by way of Arrange and Settle.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/EventTableData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/records/EventRecords.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/store/UIPopup_CharGatchaResult.h"
#include "ui/widgets/CanvasObjectPool.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/UIElement_List.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/money/UserCounters.h"
#include "ui/widgets/rewards/EventSlots.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/rows/ItemRows.h"
#include "ui/widgets/rows/UIList_ItemDropShortcut.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/status/UIElement_CharacterElementChainInfo.h"

namespace {

using Qv::QvUIManager;

/// Slots as their templates make them, drawing the starter content of a new guest.
class SlotLooksTest : public WidgetTest {
 protected:
  // A part also counts as hidden when something above it is switched off, so a test need not know
  // which level of the template was turned off.
  static bool Visible(Ref<Component> widget, std::string_view path) {
    return PartOf(widget, path)->IsActiveInHierarchy();
  }
  static Ptr<GameItemData> Item(std::string_view tid) { return GameTable_Item::Instance()->FindItemData(tid); }
  static Ptr<GameItemData_Equipment> Equipment(std::string_view tid) { return Item(tid).As<GameItemData_Equipment>(); }
  // Fills in just the two ids, so what a slot shows for such a piece comes from its table row. The
  // uniqueID is the same for each piece and cannot tell two of them apart.
  static Ptr<ServerData_Item_Equip> Piece(std::string_view tid) {
    const auto piece = New<ServerData_Item_Equip>();
    piece->uniqueID = 77;
    piece->tId = std::string(tid);
    return piece;
  }
};

TEST_F(SlotLooksTest, ARewardSlotNamesEachCurrencyAndCountsItsAmount) {
  const auto card = Make<UIList_EntitySlot>("Slots/RewardCard");
  const std::tuple<eMoneyType::e, eCostType::e, std::string_view> cases[] = {
      {eMoneyType::DEFAULT, eCostType::DEFAULT, "Item_Token_Silver_Info"},
      {eMoneyType::RAIDPOINT, eCostType::RAIDPOINT, "Item_Token_RaidPoint_Info"},
      {eMoneyType::RUNEDUST, eCostType::RUNEDUST, "Item_Token_RuneDust_Info"}};
  // The slot is given a money type, but its name is looked up through the matching cost type,
  // which is why the cases pair the two enums.
  for (const auto& [money, cost, description] : cases) {
    card->SetData(money, 12'500);
    EXPECT_EQ(Shown(card, "Name"), Drawing::Localised(eCostType::GetLocalName(cost))) << int{money};
    EXPECT_EQ(Shown(card, "Description"), Drawing::Localised(description)) << int{money};
    EXPECT_EQ(Shown(card, "Count"), "12,500");
    EXPECT_EQ(card->SlotType(), UIList_EntitySlot::eSlotType::MoneyState);
  }
  // Max stands for no currency. The name and description left by the last case must disappear,
  // while the amount is still printed.
  card->SetData(eMoneyType::Max, 7);
  EXPECT_FALSE(Visible(card, "Name"));
  EXPECT_FALSE(Visible(card, "Description"));
  EXPECT_EQ(Shown(card, "Count"), "7");
}

TEST_F(SlotLooksTest, ABoxCountsItsFixedDropsAndMarksACertainOne) {
  const auto slot = Make<UIList_EntitySlot>("Slots/Reward");
  Ptr<RandomBoxTableData> box;
  // Keeps the last box that is not shown by its contents. The test does not care which one, only
  // that the slot draws it as a box.
  for (const Ptr<RandomBoxTableData>& row : GameTable_RandomBox::Instance()->TableData().Values()) {
    if (!row->showIconInnerBox) box = row;
  }
  ASSERT_TRUE(box);
  // This writes to the table row itself. With a fixed 2 drops per box, 3 boxes count as 6. Once
  // the highest is 4 and the lowest 2 there is no single number to show, so the count stays empty.
  box->dropCountMin = box->dropCountMax = 2;
  slot->SetData(box, 3);
  EXPECT_EQ(Shown(slot, "Count"), "6");
  box->dropCountMax = 4;
  slot->SetData(box, 3);
  EXPECT_EQ(Shown(slot, "Count"), "");

  // The chance is given in millionths, so 1,000,000 is certain. One millionth less must show
  // nothing rather than round up to 100%, and a certain drop is marked only in the expected reward
  // view, not in the mission one.
  slot->SetData(box, 1, false, 1'000'000, eSlotDetailType::EXPECTED_REWARD);
  EXPECT_EQ(Shown(slot, "Certain"), "100%");
  slot->SetData(box, 1, false, 999'999, eSlotDetailType::EXPECTED_REWARD);
  EXPECT_EQ(Shown(slot, "Certain"), "");
  slot->SetData(box, 1, false, 1'000'000, eSlotDetailType::MISSION);
  EXPECT_EQ(Shown(slot, "Certain"), "");
}

TEST_F(SlotLooksTest, ABoxOpenedInPlaceShowsTheLastKindThatItHolds) {
  const auto card = Make<UIList_EntitySlot>("Slots/RewardCard");
  const auto table = GameTable_RandomBox::Instance();
  const Ptr<RandomBoxTableData> box = table->FindRandomBoxData("Reward_Equip_Ingot_1_x1");
  // The rest of the test relies on both flags: the box is drawn as its contents, and everything in
  // it is received.
  ASSERT_TRUE(box->showIconInnerBox && box->allReceive);
  // Kept before the insert below, which moves the ingot from place 0 to place 1.
  const Ptr<IRandomBoxElement> ingot = box->elements.at(0);
  // The box now holds silver and then the ingot. The picture and item follow the ingot, the later
  // of the two, but the name is still that of the box.
  box->elements.insert(box->elements.begin(), table->FindRandomBoxData("Reward_Silver_x5000")->elements.at(0));
  card->SetData(box, 1);
  EXPECT_EQ(Shown(card, "Count"), "1");
  EXPECT_EQ(PartOf(card, "Tile/Picture/Icon")->GetComponent<Image>()->GetSprite(),
            Drawing::SpriteOf(Item("Equip_Ingot_1")->iconData));
  EXPECT_EQ(card->ItemData(), Item("Equip_Ingot_1"));
  EXPECT_EQ(Shown(card, "Name"), Drawing::Localised(box->nameLocale));

  // With the ingot listed twice the card no longer reports a single item.
  box->elements.push_back(ingot);
  card->SetData(box, 1);
  EXPECT_EQ(card->ItemData(), nullptr);
}

TEST_F(SlotLooksTest, AnEventProductCountsWhatIsLeftToBuy) {
  Arrange([](Server::Player& player) {
    auto& record = Ensure(player.state.eventUseRecord);
    const auto store = New<ServerData_EventUseRecordData>();
    store->eventId = "EventStore_Test";
    // Purchase counts are stored as text. One that is not a number, like "many", has to count as
    // nothing bought.
    for (const auto& [key, value] : {std::pair{"Reward_Silver_x5000", "5"}, {"Reward_Cash_x30", "many"}}) {
      const auto bought = New<ServerData_RecordData>();
      bought->key = key;
      bought->value = value;
      store->recordData.push_back(bought);
    }
    record.events.push_back(store);
  });
  const auto slot = Make<UIList_EventStoreSlot_Item>("Slots/EventProduct");
  const auto product = New<EventStoreListData>();
  product->itemValue = "Reward_Silver_x5000";
  product->getCount = 2;
  product->purchaseType = eCostType::SPECIAL;
  product->purchaseValue = 300;
  // Five are already bought. Against a limit of 3 that leaves 0, not minus 2, and marks the
  // product as sold out; against 8 it leaves 3. A limit of 0 means no limit, so there is no text
  // and no sold out mark however many were bought.
  const std::tuple<std::string, int, std::string, bool> cases[] = {{"Reward_Silver_x5000", 3, "0 / 3", true},
                                                                   {"Reward_Silver_x5000", 8, "3 / 8", false},
                                                                   {"Reward_Cash_x30", 3, "3 / 3", false},
                                                                   {"Reward_Silver_x5000", 0, "", false}};
  for (const auto& [tid, limit, left, soldOut] : cases) {
    product->itemValue = tid;
    product->conditionValue = limit;
    slot->SetData(product, GameTable_RandomBox::Instance()->FindRandomBoxData(tid));
    slot->SetCompleteCount("EventStore_Test", product);
    const std::string limitText = Shown(slot, "Limit");
    // Drops the localised word before the first space. For an empty text find gives npos, and
    // adding 1 wraps it to 0, so substr returns the empty text instead of throwing.
    EXPECT_EQ(limitText.substr(limitText.find(' ') + 1), left) << tid << " " << limit;
    EXPECT_EQ(Visible(slot, "SoldOut"), soldOut) << tid << " " << limit;
  }
  // The last case left the silver box in the slot. A getCount of 2 makes two lots of 5000, printed
  // without a thousands separator.
  EXPECT_EQ(Shown(slot, "Amount"), " X 10000");
}

TEST_F(SlotLooksTest, AFocusClipBorrowsItsPlayerForOneShowing) {
  const auto slot = Make<UIList_EntitySlot>("Slots/Reward");
  slot->SetData(Item("Mat_Exp_1"), int64_t{2});
  // The player is put on the focus root for the clip alone. It is there right after the call and
  // gone two steps later, while the focus itself stays.
  slot->SetFocusWithAnimation("Focus_Pulse");
  EXPECT_TRUE(slot->IsFocused());
  EXPECT_TRUE(slot->Focus_Root()->GetComponent<ClipPlayer>());
  Step();
  Step();
  EXPECT_FALSE(slot->Focus_Root()->GetComponent<ClipPlayer>());
  EXPECT_TRUE(slot->IsFocused());
}

TEST_F(SlotLooksTest, ABoxMissingFromTheTablesIsLeftBlank) {
  const auto slot = Make<UIList_EntitySlot>("Slots/RewardCard");
  // Made by hand and not added to the table. It does carry a name key, so an empty name shows that
  // the slot gave up on the box, not that there was nothing to print.
  const auto gone = New<RandomBoxTableData>("Box_Withdrawn");
  gone->nameLocale = "Box_Withdrawn_Name";
  int redraws = 0;
  slot->onRefresh = [&] { ++redraws; };
  slot->SetData(gone, 1);
  EXPECT_EQ(Shown(slot, "Name"), "");
  EXPECT_FALSE(Visible(slot, "Tile/Picture/Icon"));
  // Leaving the slot blank does not count as a redraw, so a listener hears nothing.
  EXPECT_EQ(redraws, 0);
}

TEST_F(SlotLooksTest, ADescriptionOverrideOutlivesEveryLaterContent) {
  const auto card = Make<UIList_EntitySlot>("Slots/RewardCard");
  // Set before there is any content, and it must then hold for a currency and for a character
  // alike. Only nullopt gives the description back to the content.
  card->SetDescOverride("Item_Token_Food_Info");
  card->SetData(eMoneyType::DEFAULT, 1);
  EXPECT_EQ(Shown(card, "Description"), Drawing::Localised("Item_Token_Food_Info"));
  card->SetData(Me()->CharacterList().at(0));
  EXPECT_EQ(Shown(card, "Description"), Drawing::Localised("Item_Token_Food_Info"));
  card->SetDescOverride(std::nullopt);
  card->SetData(eMoneyType::DEFAULT, 1);
  EXPECT_EQ(Shown(card, "Description"), Drawing::Localised("Item_Token_Silver_Info"));
}

TEST_F(SlotLooksTest, AnItemSlotCountsItsStackAndCutsAPieceRound) {
  const auto slot = Make<UIList_Slot_Item>("Slots/Item");
  const auto mask = PartOf(slot, "Cutout")->GetComponent<Mask>();
  const std::tuple<std::string, int64_t, std::string, bool> cases[] = {
      {"Mat_Exp_1", 1, "1", false}, {"Mat_Exp_1", 0, "", false}, {"Piece_Mirae", 12, "12", true}};
  for (const auto& [tid, count, shown, isPiece] : cases) {
    // A single item still prints its 1, and a count of 0 prints nothing. The same slot runs
    // through the cases, so the round mask must follow the kind of item shown last.
    slot->Init(New<ServerData_Item>(tid, count), {});
    EXPECT_EQ(Shown(slot, "Count"), shown) << tid;
    EXPECT_EQ(mask->IsEnabled(), isPiece) << tid;
    EXPECT_EQ(PartOf(slot, "Piece")->GetComponent<Image>()->GetSprite() != GameDefine::GetBlankSprite(), isPiece);
  }
  // An id without a table row has no icon to draw, but its count comes from the record and is
  // still shown.
  slot->Init(New<ServerData_Item>("Mat_Withdrawn", 4), {});
  EXPECT_EQ(Shown(slot, "Count"), "4");
  EXPECT_FALSE(Visible(slot, "Cutout/Icon"));
}

TEST_F(SlotLooksTest, TheElementHelpRoundsItsAdvantageHalfToEven) {
  const auto help = Make<UIElement_CharacterElementChainInfo>("Widgets/ElementHelp");
  const Ptr<EnvVarTableData> advantage =
      GameTable_EnvVars::FindEnvVar(eGameEnvVar::GAME_PROPERTIES_DAMAGE_PERCENT_VALUE);
  // These fractions are exact in binary, so 12.5 and 37.5 are true ties: the first goes down to 12
  // and the second up to 38, the even neighbour in both cases.
  for (const auto& [value, percent] : {std::pair{0.125f, 12}, {0.375f, 38}, {0.25f, 25}}) {
    advantage->varValue = value;
    // The text is filled in when the object is switched on, so it has to go off and on again to
    // pick up the new value.
    help->Object()->SetActive(false);
    help->Object()->SetActive(true);
    const std::string text = help->Object()->GetComponentsInChildren<Text>(true).back()->GetText();
    EXPECT_EQ(text, Drawing::Localised("Gameplay_Text_Property_Guide", percent)) << value;
  }
}

TEST_F(SlotLooksTest, AnEquipmentSlotSaysWhoMayWearIt) {
  const auto card = Make<UIList_Slot_ItemEquip>("Slots/EquipCard");
  const auto rect = card->GetComponent<RectTransform>();

  const Ptr<GameItemData_Equipment> common = Equipment("Equip_Weapon_SR");
  // The restriction is set on the shared table row, so the piece made next is drawn with it.
  // Setting it to Max below means that anyone may wear the weapon, which removes both the mark and
  // the line.
  common->typeRestraint = eActorElementType::Fire;
  card->Init(Piece("Equip_Weapon_SR"), {});
  EXPECT_TRUE(Visible(card, "Tile/Marks/Element"));
  EXPECT_EQ(Shown(card, "Restriction"),
            Drawing::Localised("Character_Private_Text", Drawing::Localised("UI_Assassin")));
  EXPECT_EQ(rect->Height(), UIList_Slot_ItemEquip::NON_SPECIALDESC_HEIGHT);
  common->typeRestraint = eActorElementType::Max;
  card->Init(Piece("Equip_Weapon_SR"), {});
  EXPECT_FALSE(Visible(card, "Tile/Marks/Element"));
  EXPECT_EQ(Shown(card, "Restriction"), "");

  const Ptr<GameItemData_Equipment> own = Equipment("Equip_Weapon_Seora");
  // Turning the sign around makes the description say that the stat falls. The wording carries the
  // direction, so the figure appears as 25.00% without a minus.
  own->exclusiveStat->statValue = -own->exclusiveStat->statValue;
  card->Init(Piece("Equip_Weapon_Seora"), {});
  EXPECT_NE(Shown(card, "Special").find("falls by 25.00%"), std::string::npos) << Shown(card, "Special");
  EXPECT_EQ(rect->Height(), UIList_Slot_ItemEquip::SPECIALDESC_HEIGHT);
  EXPECT_EQ(Shown(card, "Restriction"), "");
  // An empty slot must also shrink back, or it would keep the tall shape that the special
  // description needed.
  card->Init(nullptr, {});
  EXPECT_EQ(rect->Height(), UIList_Slot_ItemEquip::NON_SPECIALDESC_HEIGHT);
  EXPECT_EQ(Shown(card, "Special"), "");
}

TEST_F(SlotLooksTest, AnEquipmentSlotShowsItsSocketsAndWhatFillsThem) {
  const auto slot = Make<UIList_Slot_ItemEquip>("Slots/Equip");
  const auto piece = Piece("Equip_Weapon_SSR");
  piece->rune = {kNoID, 5, kNoID};
  slot->Init(piece, {});
  const int sockets = piece->GetRuneSlotCount();
  // Socket 1 holds the one rune, so it has to be open for the glyph check below to mean anything.
  ASSERT_GT(sockets, 1);
  for (int i = 0; i < ServerData_Item_Equip::kRuneSlots; ++i) {
    const std::string socket = Format("Socket{0}", i);
    // Sockets beyond the count of this piece are hidden, and an open one without a rune shows no
    // glyph.
    EXPECT_EQ(Visible(slot, socket), i < sockets) << i;
    EXPECT_EQ(Visible(slot, socket + "/Glyph"), i == 1) << i;
  }

  // An ingot is material rather than gear: it gets the experience mark, and its icon takes the
  // colour for grade 2.
  slot->Init(Piece("Equip_Ingot_2"), {});
  EXPECT_TRUE(Visible(slot, "OnlyExp"));
  EXPECT_EQ(PartOf(slot, "Picture/Icon")->GetComponent<Image>()->GetColor(), GameDefine::GetExpEquipGradeColor(2));
}

TEST_F(SlotLooksTest, ASymbolTurnsWithItsSocketAndAGlyphNever) {
  const auto slot = Make<UIList_Slot_ItemRune>("Slots/Rune");
  // Brings the angle into the range from -180 to 180, so that a turn read back as 270 compares
  // equal to -90.
  const auto turn = [&] { return std::remainder(PartOf(slot, "Turning")->LocalEulerAngles().z, 360.f); };
  const auto rune = New<ServerData_Item_Rune>();
  rune->tId = std::string("Rune_Might_3");
  const auto symbol = Item("Rune_Might_3").As<GameItemData_Rune>();
  ASSERT_TRUE(symbol->IsActorRune());
  symbol->exclusiveSlot = 4;
  // The slot is given no socket of its own here (-1), so the turn comes from the symbol: 90
  // degrees for slot 4, and none once the symbol is bound to no slot.
  slot->Init(rune, {}, true, -1);
  EXPECT_FLOAT_EQ(turn(), 90);
  symbol->exclusiveSlot = -1;
  slot->Init(rune, {}, true, -1);
  EXPECT_FLOAT_EQ(turn(), 0);
  // Without a rune the socket number decides, and socket 0 turns the empty frame to -90. When the
  // third argument is false, as in the next call, the socket number has no effect.
  slot->Init(nullptr, {}, true, 0);
  EXPECT_FLOAT_EQ(turn(), -90);
  slot->Init(nullptr, {}, false, 3);
  EXPECT_FLOAT_EQ(turn(), 0);
}

TEST_F(SlotLooksTest, APriceShowsItsDiscountAndWhetherThePlayerCanPay) {
  const auto price = Make<UIElement_MoneyViewer>("Widgets/Price");
  // A quarter off 800 leaves 600, with the old price struck through beside it. With no discount
  // both of those texts go empty and the price moves to the plain amount.
  price->SetMoney(eCostType::DEFAULT, int64_t{800}, true, 0.25f);
  EXPECT_EQ(Shown(price, "Struck"), "800");
  EXPECT_EQ(Shown(price, "Discounted"), "600");
  price->SetMoney(eCostType::DEFAULT, int64_t{800}, true, 0);
  EXPECT_EQ(Shown(price, "Struck") + Shown(price, "Discounted"), "");
  EXPECT_EQ(Shown(price, "Amount"), "800");

  // Real money arrives as a float, and neither 4.99 nor 1.01 is exact in one, so the text has to
  // round to cents. Whole amounts print no decimals.
  const std::tuple<float, std::string> realMoney[] = {{4.99f, "$ 4.99"}, {1.01f, "$ 1.01"}, {5900.f, "$ 5,900"}};
  for (const auto& [amount, expected] : realMoney) {
    price->SetMoney(eCostType::ENCASH, amount, true, 0, "$");
    EXPECT_EQ(Shown(price, "Amount"), expected);
  }
}

TEST_F(SlotLooksTest, ACharacterSlotShowsStarsUntilTranscendenceReplacesThem) {
  const auto slot = Make<UIList_Slot_Actor>("Slots/Actor");
  const auto stars = [&] {
    int shown = 0;
    // Adding the bool counts the active stars, whatever order they are in.
    for (const Ref<SceneObject> star : PartOf(slot, "Stars")->Children()) shown += star->IsActiveSelf();
    return shown;
  };
  const auto actor = ServerData_Actor::Create("PC_002_Seora", 10, 5);
  slot->Init(actor, {});
  EXPECT_EQ(stars(), 5);
  EXPECT_FALSE(Visible(slot, "Trans"));
  EXPECT_EQ(Shown(slot, "Growth/Level"), "Lv.10");
  // The grade is still 5, but once trans is above 0 its mark takes the place of the stars.
  actor->trans = 1;
  slot->Init(actor, {});
  EXPECT_EQ(stars(), 0);
  EXPECT_TRUE(Visible(slot, "Trans"));

  const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid("PC_002_Seora");
  // The flag sits on the shared list row, not on the actor. It blanks the level and empties the
  // experience bar, and it is cleared again before the slot is tried without an actor.
  listed->exclusiveOnlyExpProvide = true;
  slot->Init(actor, {});
  EXPECT_TRUE(Visible(slot, "OnlyExp"));
  EXPECT_EQ(Shown(slot, "Growth/Level"), "");
  EXPECT_EQ(stars(), 0);
  EXPECT_EQ(PartOf(slot, "Exp")->GetComponent<Image>()->FillAmount(), 0);
  listed->exclusiveOnlyExpProvide = false;

  // With no actor the slot must clear the transcendence mark left by the calls before, not merely
  // skip drawing.
  slot->Init(nullptr, {});
  EXPECT_FALSE(Visible(slot, "Trans"));
  EXPECT_FALSE(Visible(slot, "Element"));
  EXPECT_EQ(stars(), 0);
}

TEST_F(SlotLooksTest, TwoQuickTapsUnlockACharacterOnce) {
  const int cost = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHARPIECE_CHAR_UNLOCK_COST);
  // There are pieces for three unlocks, so a second one would not fail for lack of them. With a
  // cost of 10 the stack starts at 30, and 20 left over proves that one unlock was paid for.
  Arrange([&](Server::Player& player) { player.state.GetItemState("Piece_Bram", true)->stackCount = 3 * cost; });
  const auto slot = Make<UIList_Slot_Actor>("Slots/Actor");
  slot->Init(ServerData_Actor::Create("PC_003_Bram", 1, 1), {});
  slot->OnClick_CharacterPieceLock("PC_003_Bram", true);
  slot->OnClick_CharacterPieceLock("PC_003_Bram", true);
  slot->OnClick_CharacterPieceLock("PC_003_Bram", false);
  // Nothing is checked until the requests have been answered, since the pieces, the character and
  // the popup all depend on the reply.
  Settle();
  EXPECT_EQ(GameTable_Item::Instance()->GetPieceCount("PC_003_Bram", Me()->ItemListCharacterPiece()), 2 * cost);
  EXPECT_TRUE(GameTable_Actor::CheckOwnedCharacter("PC_003_Bram", Me()->CharacterList()));
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_CharGatchaResult>()) << "the new character is revealed";
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 1) << "a second request would have been refused";
}

TEST_F(SlotLooksTest, ASkillSlotShowsTheLevelItWouldHaveAfterTheOffset) {
  const auto card = Make<UIList_Slot_Skill>("Slots/SkillCard");
  const auto actor = ServerData_Actor::Create("PC_002_Seora", 10, 5);
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>("PC_002_Seora");
  Ptr<SkillTableData> skill;
  for (const Ptr<SkillTableData>& each : definition->skillList) {
    // Takes the first skill that has a valid index. The level is read from skillState at that
    // index, so another skill could not be set up below.
    if (!skill && eSkillIndexType::IsValid(eSkillIndexType::GetSkillIndexType(definition, each))) skill = each;
  }
  ASSERT_TRUE(skill);
  actor->skillState.at(eSkillIndexType::GetSkillIndexType(definition, skill))->grade = 3;
  // The offset is added to the stored grade: 3 and 1 give Lv.4, and the description must be the
  // one for level 4, not for the level the actor has now.
  card->Init(actor, skill, {}, 1);
  EXPECT_EQ(Shown(card, "Level"), "Lv.4");
  EXPECT_EQ(Shown(card, "Description"), skill->ParseDescriptionLocalstring(4, true));

  actor->skillState.at(eSkillIndexType::GetSkillIndexType(definition, skill))->grade = 1;
  // Grade 1 with an offset of -1 gives 0, a skill not yet learned. No level is printed, but the
  // description and the cooldown fall back to those of the first level.
  card->Init(actor, skill, {}, -1);
  EXPECT_EQ(Shown(card, "Level"), "");
  EXPECT_EQ(Shown(card, "Description"), skill->ParseDescriptionLocalstring(1, true));
  EXPECT_EQ(Shown(card, "CoolTime"), Drawing::Localised("UI_Second", Math::ToInt(skill->GetSkillValue(0)->coolTime)));
}

TEST_F(SlotLooksTest, ADropShortcutLeadsOnlyToPlacesThatAreOpen) {
  const auto row = Make<UIList_ItemDropShortcut>("Rows/DropShortcut");
  const auto go = PartOf(row, "Go")->GetComponent<Button>();
  const std::tuple<eContentType::e, bool> cases[] = {{eContentType::Scenario, true},
                                                     {eContentType::Store, true},
                                                     {eContentType::DailyDungeon, false},
                                                     {eContentType::CharacterDissemble, false}};
  for (const auto& [content, open] : cases) {
    row->Init({.content = content});
    EXPECT_EQ(go->IsInteractable(), open) << int{content};
    EXPECT_EQ(row->GetEnableContent(), open) << int{content};
    // The button is hidden for open places too, because the test does not run in the lobby.
    // Whether it can be pressed is therefore checked on its own.
    EXPECT_FALSE(go->Object()->IsActiveSelf()) << "outside the lobby";
    EXPECT_NE(Shown(row, "Place"), "") << int{content};
  }
  row->Init({.content = eContentType::DailyDungeon});
  // Calls the handler directly, past the disabled button, to show that the handler makes its own
  // check and opens nothing.
  row->OnClickShortCut();
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 0);
}

TEST_F(SlotLooksTest, OddsAndCouponsShowWhatTheyOffer) {
  const auto odds = Make<UIList_RandomboxProbability>("Rows/Odds");
  // Odds are given as a fraction and printed as a percentage with four decimals. A bare name has
  // no element to show, while the character passed further down does.
  odds->Init("Item_Token_Silver_Info", 0.0123f);
  EXPECT_EQ(Shown(odds, "Value"), "1.2300%");
  EXPECT_FALSE(Visible(odds, "Element"));
  odds->Init(GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>("PC_002_Seora"), 0.5f);
  EXPECT_TRUE(Visible(odds, "Element"));

  const auto coupon = Make<UIList_CouponSlot>("Rows/Coupon");
  const auto look = coupon->GetComponent<Image>();
  const auto free = New<GameItemData_Coupon>("Coupon_Free");
  // A discount of 1 means the whole price is taken off and has its own picture. The same coupon is
  // then changed to 0.3, so the discount is the one thing that can explain a different sprite.
  free->discount = 1;
  coupon->SetData(free);
  const Ptr<Sprite> freeLook = look->GetSprite();
  free->discount = 0.3f;
  coupon->SetData(free);
  EXPECT_NE(look->GetSprite(), freeLook);
  EXPECT_EQ(Shown(coupon, "Count"), "0");
  int chosen = 0;
  coupon->onClicked = [&](auto) { ++chosen; };
  coupon->GetComponent<Button>()->onClick();
  EXPECT_EQ(chosen, 1);
}

TEST_F(SlotLooksTest, StaminaTurnsAmberWhenFullAndRedBeyondIt) {
  const auto counter = Make<UIElement_UserFoodText>("Widgets/StaminaCounter");
  const int most = Me()->LastUserData()->GetFoodMaxCount();
  const auto show = [&](int stack) {
    // The stamina is written to both records, so the counter finds the same value whichever of
    // them it reads.
    for (const Ptr<ServerData_Food>& food : {Me()->LastUserData()->foodData, Me()->FoodData()}) {
      food->stack = stack;
      // A period that has yet to begin adds nothing.
      food->updatedTimeMillis = std::numeric_limits<UtcMillis>::max() / 2;
    }
    // Run by hand, so the label follows the new stack without waiting for a real fixed step.
    counter->OnFixedStep();
  };
  // Above the maximum the number is red, exactly at it amber, and below it plain. The countdown
  // runs only below the maximum, as nothing refills after that. The shown number stops at 9,999,
  // but the colour still goes by the comparison with the maximum.
  const std::tuple<int, std::string, bool> cases[] = {
      {most + 20, Format("<color=#FF0000>{0:N0}</color> / {1:N0}", most + 20, most), false},
      {most, Format("<color=#FAB800>{0:N0}</color> / {1:N0}", most, most), false},
      {most - 1, Format("{0:N0} / {1:N0}", most - 1, most), true},
      {12'000, Format("<color=#FF0000>{0:N0}</color> / {1:N0}", 9'999, most), false}};
  for (const auto& [stack, expected, countsDown] : cases) {
    show(stack);
    EXPECT_EQ(Shown(counter, "Label"), expected);
    EXPECT_EQ(Visible(counter, "Countdown"), countsDown) << stack;
  }
}

TEST_F(SlotLooksTest, AListFillsItsLastRowAndKeepsRepeatedFocus) {
  const Ref<SceneObject> object = Make<UIElement_ListBase>("Lists/Items")->Object();
  object->GetComponent<UIElement_ListBase>()->DestroyComponentNow();
  const auto list = object->AddComponent<StackList>();
  list->Adopt();
  constexpr int perRow = 5;
  // Eleven items at five to a row make two full rows and one with a single slot, so three rows and
  // eleven slots in all.
  for (int i = 0; i < 2 * perRow + 1; ++i) list->stacks.push_back(New<ServerData_Item>(Format("Mat_{0}", i), 1));
  int refreshes = 0;
  list->Init({}, [&] { ++refreshes; });
  Step();
  EXPECT_EQ(list->GetScrollView()->TotalCount(), 3);
  EXPECT_EQ(list->ActivatedSlotList().size(), 2u * perRow + 1);

  const Ptr<ServerData_Item> first = list->stacks.front();
  list->SetFocus(first, true, false);
  list->SetFocus(first, true, false);
  // Focus is counted. The two calls above make 2, and focusing everything must not add a third:
  // one release then leaves the item focused and the second clears it. With a third count it would
  // still be focused at the end.
  list->SetFocusAll(true);
  list->SetFocus(first, false, false);
  EXPECT_TRUE(list->IsFocused(first));
  list->SetFocus(first, false, false);
  EXPECT_FALSE(list->IsFocused(first));

  list->stacks.clear();
  refreshes = 0;
  // Going from eleven items to none has to empty the scroll view and still call the refresh
  // callback.
  list->Refresh();
  EXPECT_EQ(list->GetScrollView()->TotalCount(), 0);
  EXPECT_GE(refreshes, 1);
}

TEST_F(SlotLooksTest, ACanvasPoolGrowsByBatchesAndHandsOutTheOldestFirst) {
  const auto root = Make<RectTransform>("Widgets/Price");
  const auto original = Make<UIElement_MoneyViewer>("Widgets/Price");
  // The root is made from the price template and has four children of its own, which are taken off
  // so that only the clones are counted.
  const auto clones = [&] { return std::ssize(root->Object()->Children()) - 4; };
  CanvasObjectPool<UIElement_MoneyViewer> pool;
  pool.Init(root, original, 5);
  std::vector<Ref<UIElement_MoneyViewer>> taken;
  // Six are taken from batches of five, so a second batch is needed. That makes ten clones, with
  // four still waiting in the pool.
  for (int i = 0; i < 6; ++i) taken.push_back(pool.Dequeue());
  EXPECT_EQ(clones(), 10);
  // The returned widget goes behind the four that are waiting. They come out first, and the fifth
  // Dequeue gives it back.
  pool.Enqueue(taken.front());
  for (int i = 0; i < 4; ++i) pool.Dequeue();
  EXPECT_EQ(pool.Dequeue(), taken.front());

  // By now all ten clones are handed out. They stay under the root after Clear, and the next
  // Dequeue makes a new batch, which brings the count to 15.
  pool.Clear();
  pool.Dequeue();
  EXPECT_EQ(clones(), 15);

  CanvasObjectPool<UIElement_MoneyViewer> none;
  // A batch size of 0 can never fill the pool, so Dequeue has to return an empty reference instead
  // of trying again.
  none.Init(root, original, 0);
  EXPECT_FALSE(none.Dequeue());
}

}  // namespace
