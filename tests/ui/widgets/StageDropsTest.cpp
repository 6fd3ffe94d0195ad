/*
 * Checks how a reward grid spreads a stage's drops over its pools of slots, one pool for each
 * kind, and what a tapped rune opens. The fixture wires the grid by hand to the parts of a raid
 * card and then initialises it. Each test passes in a list and counts the active slots of the
 * pools; a new list replaces the one before, so slots are handed back as well as taken.
 */
#include <gmock/gmock.h>

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/records/ServerData_Actor_Client.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/character/items/UIPopup_ItemInfoRune.h"
#include "ui/widgets/rewards/RewardSlotGrid.h"
#include "ui/widgets/stages/UIElement_RaidInfo.h"

namespace {

using Qv::QvUIManager;

/// A stage's reward list on the slots of the raid card's row.
class StageDropsTest : public WidgetTest {
 protected:
  StageDropsTest() {
    _card = Make<UIElement_RaidInfo>("Rows/Stages/Raid")->Object();
    const auto part = [this](std::string_view name) { return _card->FindDescendant(name); };
    // All kinds share one root, while each kind has a sample slot of its own.
    _grid._contentRoot = part("Rewards")->GetComponent<RectTransform>();
    _grid._contentInstance = part("Rewards/Amount")->GetComponent<UIList_EntitySlot>();
    _grid._contentInstance_Actor = part("Rewards/Character")->GetComponent<UIList_Slot_Actor>();
    _grid._contentInstance_Mat = part("Rewards/Item")->GetComponent<UIList_Slot_Item>();
    _grid._contentInstance_Equip = part("Rewards/Equipment")->GetComponent<UIList_Slot_ItemEquip>();
    _grid._contentInstance_Rune = part("Rewards/Rune")->GetComponent<UIList_Slot_ItemRune>();
    // Comes last, once the root and all the sample slots are set.
    _grid.Init();
  }

  // Only the upper bound varies. The sorting test expects a slot to show it as the amount: a drop
  // of 1 to 5 appears as 5.
  static Ptr<DropItemInfo> ItemDrop(std::string_view tid, int most = 1) {
    const auto drop = New<DropItemInfo>();
    drop->item = GameTable_Item::Instance()->FindItemData(tid);
    drop->itemCountMin = 1;
    drop->itemCountMax = most;
    return drop;
  }
  // Leaves the item unset; a box drop names only its box.
  static Ptr<DropItemInfo> BoxDrop(std::string_view tid) {
    const auto drop = New<DropItemInfo>();
    drop->randomBox = GameTable_RandomBox::Instance()->FindRandomBoxData(tid);
    return drop;
  }

  Ref<SceneObject> _card;
  RewardSlotGrid _grid;
};

TEST_F(StageDropsTest, SortsAStagesItemsByKindInTheirOrderAndLeavesTheBoxesOut) {
  // Of six drops five get a slot: two materials, one piece of equipment and two runes. The box
  // gets none, not even in the general pool. The kinds are mixed up here so that the order within
  // each pool can be checked against the order of the list.
  _grid.ShowDropItems({ItemDrop("Rune_Might_2"), BoxDrop("Box_Equip_N"), ItemDrop("Mat_Exp_2", 5),
                       ItemDrop("Equip_Weapon_SR"), ItemDrop("Rune_Might_1"), ItemDrop("Mat_Exp_2", 3)},
                      RewardSlotGrid::Tap::CommonInfo);

  EXPECT_EQ(_grid._objectPool.ActivatedCount(), 0);
  ASSERT_EQ(_grid._objectPool_Mat.ActivatedCount(), 2);
  // The same material listed twice keeps two slots of 5 and 3; the drops are not added up to 8.
  EXPECT_EQ(_grid._objectPool_Mat.Item(0)->CurItem()->stackCount, 5);
  EXPECT_EQ(_grid._objectPool_Mat.Item(1)->CurItem()->stackCount, 3);
  ASSERT_EQ(_grid._objectPool_Equip.ActivatedCount(), 1);
  EXPECT_EQ(std::string(_grid._objectPool_Equip.Item(0)->CurItem()->tId), "Equip_Weapon_SR");
  ASSERT_EQ(_grid._objectPool_Rune.ActivatedCount(), 2);
  EXPECT_EQ(std::string(_grid._objectPool_Rune.Item(0)->CurItem()->tId), "Rune_Might_2");
  EXPECT_EQ(std::string(_grid._objectPool_Rune.Item(1)->CurItem()->tId), "Rune_Might_1");

  // A shorter list takes the slots of the longer one back.
  _grid.ShowDropItems({ItemDrop("Equip_Weapon_SR")}, RewardSlotGrid::Tap::CommonInfo);
  EXPECT_EQ(_grid._objectPool_Mat.ActivatedCount(), 0);
  EXPECT_EQ(_grid._objectPool_Equip.ActivatedCount(), 1);
  EXPECT_EQ(_grid._objectPool_Rune.ActivatedCount(), 0);
}

TEST_F(StageDropsTest, ATappedRuneShowsTheInformationItsListAsksFor) {
  const struct {
    RewardSlotGrid::Tap tap;
    bool showOnly;
  } cases[] = {{RewardSlotGrid::Tap::CommonInfo, false}, {RewardSlotGrid::Tap::SimpleInfo, true}};
  for (const auto& [tap, showOnly] : cases) {
    // The kind of information is given with the list, but it takes effect only when a slot is
    // tapped.
    _grid.ShowDropItems({ItemDrop("Rune_Might_1")}, tap);
    _grid._objectPool_Rune.Item(0)->SelectSlot();
    // Gives the popup time to open before it is looked up.
    StepFor(0.5f);
    const auto info = QvUIManager::GetUIPopup<UIPopup_ItemInfoRune>();
    ASSERT_TRUE(info) << showOnly;
    // A rune of nobody's offers its management only in the full information.
    EXPECT_EQ(PartOf(info, "Manage")->IsActiveSelf(), !showOnly);
    info->ClosePopup();
    // Closing takes time too. No popup may be left when the next round starts, or its lookup could
    // find this one.
    StepFor(1);
    ASSERT_EQ(QvUIManager::OpenedPopupCount(), 0);
  }
}

TEST_F(StageDropsTest, ACharacterDropShowsTheCharacterAsItStarts) {
  const Ptr<ActorTableData_PC> seora = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>("PC_002_Seora");
  // Fatal, because the row is read again below for the starting grade.
  ASSERT_TRUE(seora);
  const auto drop = New<DropActorInfo>();
  // The drop holds only the character's table row. The slot works with a server record, so one has
  // to be made from the row, with the starting grade as its grade.
  drop->actor = seora;
  _grid.ShowDropCharacters({drop});

  ASSERT_EQ(_grid._objectPool_Actor.ActivatedCount(), 1);
  const Ptr<ServerData_Actor> shown = _grid._objectPool_Actor.Item(0)->CurActor();
  EXPECT_EQ(std::string(shown->charTid), "PC_002_Seora");
  EXPECT_EQ(shown->grade, seora->startGrade);
  // An empty list is valid and clears the slots.
  _grid.ShowDropCharacters({});
  EXPECT_EQ(_grid._objectPool_Actor.ActivatedCount(), 0);
}

}  // namespace
