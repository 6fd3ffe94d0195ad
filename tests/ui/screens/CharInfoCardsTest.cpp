/*
 * Checks the small read-only popups around a character and the rules behind them. Some tests build
 * a popup from its template and read its texts or slots; the others call static functions of the
 * popup classes with made-up input and need no screen at all.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/records/ActorRecords.h"
#include "player/records/MoneyRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "player/records/ServiceRecords.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/character/UIPopup_DNATransitionView.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/screens/character/UIPopup_Tooltip.h"
#include "ui/screens/character/archive/UIPopup_Archives.h"
#include "ui/screens/character/archive/UIPopup_Record.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

namespace {

/// The read-only cards and the reward tooltip, made from their templates.
class CharInfoCardsTest : public WidgetTest {};

TEST_F(CharInfoCardsTest, AChainSkillWithoutANameIsCalledOneOnTheCardAlone) {
  const auto actor = GameTable_Actor::Instance()->TableData_PC().Values().at(1);
  ASSERT_FALSE(actor->skillList.empty());
  // A copy, so that clearing the name does not touch the skill in the shared table.
  const auto skill = New<SkillTableData>(*actor->skillList.front());
  skill->nameTid.clear();

  const auto card = Make<UIPopup_SimpleInfo_Skill>("UI/UIPopup_SimpleInfo_Skill");
  card->Init(nullptr, skill, true);
  EXPECT_EQ(Shown(card, "Skill/Name"), Drawing::Localised("UI_Chain_Skill"));
  // The substitute name belongs to the card's text only; the skill data must stay without one.
  EXPECT_EQ(skill->nameTid, "");
  // Shown again, as a skill of its own, it has no name to show.
  card->Init(nullptr, skill, false);
  EXPECT_EQ(Shown(card, "Skill/Name"), "");
}

TEST_F(CharInfoCardsTest, TheTooltipGrowsByFourSlotsARowAndLeavesTheArenaTokensOut) {
  // One slot measures 300 by 300. Each further column adds 180 up to the fourth, and each further
  // row adds 235: nine entries make four columns and three rows, so 300 + 3 * 180 = 840 by 300 + 2
  // * 235 = 770.
  const std::tuple<int, float, float> sizes[] = {
      {1, 300, 300}, {2, 480, 300}, {4, 840, 300}, {5, 840, 535}, {9, 840, 770}};
  for (const auto& [entries, width, height] : sizes) {
    const Vector2 size = UIPopup_Tooltip::GridSize(entries);
    EXPECT_EQ(size.x, width) << entries;
    EXPECT_EQ(size.y, height) << entries;
  }

  ServerData_CoreData reward;
  reward.moneyData->tokenPVP = 500;
  // The tokens are the only thing in the reward so far, and they must not take a slot.
  EXPECT_EQ(UIPopup_Tooltip::EntryCount(reward), 0);
  reward.moneyData->moneyDefault = 100;
  reward.moneyData->cashState->data[eCashType::FREE] = 20;
  reward.moneyData->cashState->data[eCashType::EVENT] = 5;
  reward.foodData->stack = 3;
  reward.itemData = {New<ServerData_Item>("Mat_Exp_1", 2)};
  // Five things were added besides the tokens: default money, free cash, event cash, food and one
  // item. The two kinds of cash take a slot each, and the stack sizes do not matter.
  EXPECT_EQ(UIPopup_Tooltip::EntryCount(reward), 5);
}

TEST_F(CharInfoCardsTest, ATooltipForAReplyWithoutMoneyShowsItsThings) {
  const auto reward = New<ServerData_CoreData>();
  reward->moneyData = nullptr;
  reward->itemData = {New<ServerData_Item>("Mat_Exp_1", 2), New<ServerData_Item>("Mat_Exp_2", 1)};
  const auto tooltip = Qv::QvUIManager::OpenPopup<UIPopup_Tooltip>();
  tooltip->OnOpen(reward, {}, "");
  Step(2);
  ASSERT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_Tooltip>());
  int shown = 0;
  // A slot counts only if it is visible with all its parents and holds an item, so empty or hidden
  // slots do not blur the result.
  for (const auto& slot : tooltip->Object()->GetComponentsInChildren<UIList_EntitySlot>()) {
    shown += slot->Object()->IsActiveInHierarchy() && slot->ItemState() != nullptr;
  }
  EXPECT_EQ(shown, 2);
}

TEST_F(CharInfoCardsTest, APassedOnGeneKeepsItsShareOfTheLevelRoundedDown) {
  // Four fifths by the tables.
  const std::pair<int, int> levels[] = {{2, 1}, {5, 4}, {10, 8}, {61, 48}};
  // 61 * 4 / 5 is 48.8 and gives 48; 2 gives 1.6 and so 1.
  for (const auto& [given, kept] : levels)
    EXPECT_EQ(UIPopup_DNATransitionView::TransitionedLevel(given), kept) << given;
}

TEST_F(CharInfoCardsTest, AWalletAddressIsLongerThanFortyOneCharactersAndHasNoBlanks) {
  const std::string address = "0x9400f1b21cb527d7fa3d3eabba93557a18ebe7a2";
  ASSERT_EQ(address.size(), 42u);
  // The cases with a blank or control character inside are all longer than 41, so it is that
  // character and not the length that gets them refused. The longer address shows that 42 is not
  // an upper limit.
  const std::pair<std::string, bool> cases[] = {
      {address, true},
      {address.substr(0, 41), false},
      {address + "ff", true},
      {"", false},
      {address.substr(0, 20) + " " + address.substr(20), false},
      {address.substr(0, 20) + "\t" + address.substr(20), false},
      {address + "\n", false},
      {std::string(1, '\x7f') + address, false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(UIPopup_Record::IsValidAddress(text), valid) << text;
}

TEST_F(CharInfoCardsTest, TheLogShowsTheLastTwentyEntriesNewestFirstAndPassesEmptyOnes) {
  std::vector<Ptr<ServerData_NftLogItemData>> logs;
  for (int i = 0; i < 25; ++i) {
    const auto entry = New<ServerData_NftLogItemData>();
    entry->timemillis = i;
    if (i != 22) entry->character = New<ServerData_Actor>();
    // Entry 22 is there but has no character, and 23 is a null pointer; both lie among the last
    // twenty.
    logs.push_back(i == 23 ? nullptr : entry);
  }
  const auto shown = UIPopup_Archives::ShownLog(logs);
  // Entries 5 to 24, less the one without a thing and the missing one, the reply's last at the top.
  ASSERT_EQ(shown.size(), 18u);
  EXPECT_EQ(shown.front()->timemillis, 24);
  EXPECT_EQ(shown[1]->timemillis, 21);
  // The last twenty are taken first and the empty ones dropped afterwards. Dropping them first
  // would reach back to entry 3 and give twenty rows.
  EXPECT_EQ(shown.back()->timemillis, 5);
  EXPECT_TRUE(UIPopup_Archives::ShownLog({}).empty());
}

}  // namespace
