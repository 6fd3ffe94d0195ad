/*
 * Checks what the reward result popup shows for merged rewards, summons, stage previews and
 * rewards with nothing in them. Small builders make the reward records, a popup is opened through
 * QvUIManager, and a separate OnOpen call then fills it. Shown turns the active slots of the grid
 * into short strings, which the tests compare in screen order. Some tests fill the same popup more
 * than once, so the slots and the window height of the earlier content must not carry over.
 */
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ServerData_Actor_Client.h"
#include "support/game/ServerTest.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"

namespace {

using Qv::QvUIManager;

class RewardResultTest : public ServerTest {
 protected:
  RewardResultTest() { ReadyScreens(); }

  void Pass(float seconds) {
    // The end is fixed once and time is read again after every step, so the number of steps
    // depends on how far each one moves the clock. A span of zero takes no step.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) Step();
  }

  static std::string Texts(Ref<SceneObject> object) {
    std::string texts;
    // Only the object's own flag is asked here. Its children are visited whatever that flag says,
    // and their texts follow the parent's in child order.
    if (const auto text = object->GetComponent<Text>(); text && object->IsActiveSelf()) texts += text->GetText();
    for (int i = 0; i < object->ChildCount(); ++i) texts += Texts(object->Child(i));
    return texts;
  }

  /// What the grid shows, in screen order: the count of each general slot, "item TID xN", "equip TID", "char TID",
  /// and "pieces" for a character shown as its pieces.
  static std::vector<std::string> Shown(const UIPopup_RandomBoxResult& popup) {
    std::vector<std::string> slots;
    const Ref<SceneObject> root = popup.GetContentRoot()->Object();
    for (int i = 0; i < root->ChildCount(); ++i) {
      const Ref<SceneObject> slot = root->Child(i);
      // A slot that is switched off is not on screen, and counting it would add an entry that the
      // player does not see.
      if (!slot->IsActiveSelf()) continue;
      // The first matching kind names the slot, and the general slot is asked for last, so a slot
      // that carried both components would be listed under its specific kind.
      if (const auto item = slot->GetComponent<UIList_Slot_Item>()) {
        slots.push_back("item " + item->CurItem()->itemTid + " x" + std::to_string(item->CurItem()->stackCount));
      } else if (const auto equip = slot->GetComponent<UIList_Slot_ItemEquip>()) {
        slots.push_back("equip " + equip->CurItem()->tId);
      } else if (const auto rune = slot->GetComponent<UIList_Slot_ItemRune>()) {
        slots.push_back("rune " + rune->CurItem()->tId);
      } else if (const auto actor = slot->GetComponent<UIList_Slot_Actor>()) {
        // An actor slot without a current actor is how a character turned into pieces is
        // recognised.
        slots.push_back(actor->CurActor() ? "char " + actor->CurActor()->charTid : "pieces");
      } else if (const auto general = slot->GetComponent<UIList_EntitySlot>()) {
        // A general slot has no item to name, so its visible text stands for it. With no text
        // showing, the entry is an empty string.
        slots.push_back(Texts(slot));
      } else {
        slots.push_back("other");
      }
    }
    return slots;
  }

  static Ptr<ServerData_CoreData> Cash(int64_t free) {
    const auto rewards = New<ServerData_CoreData>();
    rewards->moneyData->AddState(eCashType::FREE, free);
    return rewards;
  }
  static Ptr<ServerData_CoreData> Items(int64_t count, int copies = 1) {
    const auto rewards = New<ServerData_CoreData>();
    // The copies are separate records of the same item. A single reward is not merged, so Items(1,
    // 5) fills five slots and not one slot of five.
    for (int i = 0; i < copies; ++i) rewards->itemData.push_back(New<ServerData_Item>("Mat_Exp_1", count));
    return rewards;
  }
  static Ptr<ServerData_CoreData> Drawn(const std::vector<std::string>& tids) {
    const auto rewards = New<ServerData_CoreData>();
    // Order and repeats are kept, since the summon treats the first copy of a character
    // differently from the later ones.
    for (const std::string& tid : tids) {
      const auto actor = New<ServerData_Actor>();
      actor->charTid = tid;
      rewards->charData.push_back(actor);
    }
    return rewards;
  }
  static std::vector<Ptr<ServerData_Actor_Client>> Owning(const std::string& tid) {
    const auto actor = New<ServerData_Actor_Client>();
    actor->charTid = tid;
    return {actor};
  }
  static Ptr<ServerData_CoreData> Equipment(std::string tid) {
    const auto rewards = New<ServerData_CoreData>();
    const auto equip = New<ServerData_Item_Equip>();
    equip->tId = std::move(tid);
    rewards->itemDataEquip.push_back(equip);
    return rewards;
  }
};

TEST_F(RewardResultTest, MergedRewardsAddUpSameItemsAndOnlyTheCashThatCameIn) {
  const auto popup = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
  // A record of something bought: 40 cash paid and 4 items received. The payment must not lower
  // the total, so the window shows 100 and not 60, while the items add up to 3 + 4 = 7.
  const auto paid = Cash(-40);
  paid->itemData.push_back(New<ServerData_Item>("Mat_Exp_1", 4));
  // This record has nothing that a slot could show, and the null after it is no record at all.
  // Neither may add a slot or stop the merge.
  const auto sweepless = New<ServerData_CoreData>();
  sweepless->skipStagePlayCount = New<ServerData_StageSweep>();
  popup->OnOpen(
      {Cash(100), Items(3), paid, Equipment("Equip_Accessory_N"), Equipment("Equip_Accessory_N"), sweepless, nullptr},
      "GameText_Reward_Get_Complete", true);
  // Equipment does not stack, so two pieces with the same tid keep a slot each.
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"100", "item Mat_Exp_1 x7", "equip Equip_Accessory_N",
                                                     "equip Equip_Accessory_N"}));
  // The callers' own records are left as they were.
  EXPECT_EQ(paid->itemData[0]->stackCount, 4);
}

// The first copy of a new character joins as a character; further copies, and characters owned before the summon, come
// as pieces. A character that only serves as experience always stays a character.
TEST_F(RewardResultTest, ASummonShowsRepeatsAndCharactersOwnedBeforeAsPieces) {
  const Ptr<PCActorListData> bram = GameTable_PCActorList::Instance()->FindDataByActorTid("PC_003_Bram");
  // This changes the row in the shared table, so it is set back below. EXPECT_EQ does not end the
  // test, so the reset is reached even after a mismatch.
  bram->exclusiveOnlyExpProvide = true;
  const auto popup = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
  // Slot by slot: Ivan is new and stays a character, Seora was owned before, the second Ivan is a
  // repeat, and both copies of Bram stay characters because of the flag. The cash added to this
  // draw gets no slot.
  const auto draw = Drawn({"PC_001_Ivan", "PC_002_Seora", "PC_001_Ivan", "PC_003_Bram", "PC_003_Bram"});
  draw->moneyData->AddState(eCashType::FREE, 100);
  popup->OnOpen_ChangeCharPiece(draw, "UI_Text_Summon_Result", Owning("PC_002_Seora"), true);
  EXPECT_EQ(Shown(*popup),
            (std::vector<std::string>{"char PC_001_Ivan", "pieces", "pieces", "char PC_003_Bram", "char PC_003_Bram"}));
  bram->exclusiveOnlyExpProvide = false;

  // With nothing to turn into pieces, the summon is shown as any other reward.
  popup->OnOpen_ChangeCharPiece(Drawn({"PC_001_Ivan", "PC_002_Seora"}), "UI_Text_Summon_Result", Owning("PC_004_Mirae"),
                                true);
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"char PC_001_Ivan", "char PC_002_Seora"}));
  // Ivan is new and drawn once, so no pieces arise. The cash that the mixed summon left out now
  // has its slot, ahead of the character.
  const auto withCash = Drawn({"PC_001_Ivan"});
  withCash->moneyData->AddState(eCashType::FREE, 100);
  popup->OnOpen_ChangeCharPiece(withCash, "UI_Text_Summon_Result", Owning("PC_004_Mirae"), true);
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"100", "char PC_001_Ivan"}));
}

TEST_F(RewardResultTest, TheWindowGrowsARowForEachFiveSlotsUpToItsLimit) {
  const auto popup = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
  // The height is taken before any reward is shown, so it is the measure of a single row.
  const float oneRow = popup->Object()->FindDescendant("Root")->GetComponent<RectTransform>()->Height();
  popup->OnOpen(Items(1, 5), "UI_Reward", true);
  const auto root = popup->Object()->FindDescendant("Root")->GetComponent<RectTransform>();
  // Five slots make a row and each further row adds 190: 6 slots need two rows, 11 need three and
  // so add 380, and 14 still fit in those three.
  const std::pair<int, float> cases[] = {{1, 0}, {5, 0}, {6, 190}, {10, 190}, {11, 380}, {14, 380}};
  for (const auto& [slots, extra] : cases) {
    popup->OnOpen(Items(1, slots), "UI_Reward", true);
    EXPECT_EQ(std::ssize(Shown(*popup)), slots);
    EXPECT_FLOAT_EQ(root->Height(), std::min(oneRow + extra, oneRow + 380)) << slots;
  }
}

TEST_F(RewardResultTest, AStagePreviewAfterALongRewardIsOneRowHigh) {
  const auto popup = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
  const auto root = popup->Object()->FindDescendant("Root")->GetComponent<RectTransform>();
  const float oneRow = root->Height();
  popup->OnOpen(Items(1, 7), "UI_Reward", true);
  // Seven slots take two rows. If the window had not grown here, the last check would pass without
  // any return to one row.
  ASSERT_GT(root->Height(), oneRow);
  const auto stage =
      GameTable_Stage::Instance()->FindMainStageTableData(0)->FindSubStageTableData(3, eDifficulty::Hard, false);
  ASSERT_TRUE(stage);
  popup->OnOpen(stage, "UI_Reward", false);
  ASSERT_GT(std::ssize(Shown(*popup)), 0);
  EXPECT_FLOAT_EQ(root->Height(), oneRow);
}

// A box shows how many drop only when that number is certain. Items of kinds that no slot shows are left out.
TEST_F(RewardResultTest, AStagePreviewShowsItsDropsByKind) {
  const auto stage = New<SubStageTableData>();
  const auto actor = New<DropActorInfo>();
  actor->actor = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>("PC_001_Ivan");
  stage->dropActorInfo.push_back(actor);
  // Each call sets either an item or a box and passes null for the other. The two counts are the
  // fewest and the most that can drop.
  const auto drop = [&](Ptr<GameItemData> item, Ptr<RandomBoxTableData> box, int fewest, int most) {
    const auto info = New<DropItemInfo>();
    std::tie(info->item, info->randomBox, info->itemCountMin, info->itemCountMax) = std::tuple(item, box, fewest, most);
    stage->dropItemInfo.push_back(info);
  };
  const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData("Box_Equip_N");
  const auto item = [](std::string_view tid) { return GameTable_Item::Instance()->FindItemData(tid); };
  // The drops go in mixed, but the grid groups them: the character, the boxes, then items,
  // equipment and runes. Seven entries go in and six come out, because the raid ticket has no
  // slot.
  drop(item("Rune_Might_1"), nullptr, 1, 1);
  drop(item("Mat_Exp_1"), nullptr, 1, 4);
  // One to three is uncertain, so this box shows no number, while the later box with 2 and 2 shows
  // "2". An item differs: with one to four it shows the most, x4.
  drop(nullptr, box, 1, 3);
  drop(item("Equip_Weapon_N"), nullptr, 1, 1);
  drop(nullptr, box, 2, 2);
  drop(item("Ticket_NormalRaid"), nullptr, 1, 1);

  const auto popup = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
  popup->OnOpen(stage, "UI_Reward", false);
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"char PC_001_Ivan", "", "2", "item Mat_Exp_1 x4",
                                                     "equip Equip_Weapon_N", "rune Rune_Might_1"}));
}

TEST_F(RewardResultTest, NothingToShowClosesAtOnce) {
  // An empty record, a zero amount and a pure payment all count as nothing to show. The popup
  // count must be back at 0 each time, so the next pass starts with none open.
  for (const auto& rewards : {New<ServerData_CoreData>(), Cash(0), Cash(-5)}) {
    const auto popup = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
    popup->OnOpen(rewards, "UI_Reward", true);
    Pass(0.1f);
    EXPECT_EQ(QvUIManager::OpenedPopupCount(), 0);
  }
  const auto merged = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>();
  merged->OnOpen({Cash(0), New<ServerData_CoreData>()}, "UI_Reward", true);
  Pass(0.1f);
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 0);
}

}  // namespace
