/*
 * Checks the character reveal, the cells of the battle pass track and the battle pass screen, with
 * characters, equipment and the season taken from the game's tables. The reveal is driven by taps
 * and timed waits: a popup opens, receives its draws through Set, and is then skipped or tapped
 * from the train to the door of each draw. The cells are tested alone through Init and Refresh,
 * while the whole screen reads its progress from a player record prepared beforehand.
 */
#include <optional>

#include "base/Format.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/missions/BattlePassData.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/records/ItemRecords.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/store/UIPopup_BattlePass.h"
#include "ui/screens/store/UIPopup_CharGatchaResult.h"
#include "ui/widgets/pass/UiElement_BattlePassItem.h"

namespace {

using Qv::QvUIManager;
using State = UiElement_BattlePassItem::State;

class PassScreensTest : public WidgetTest {
 protected:
  /// A new character of that rarity, the first in the tables.
  static Ptr<ServerData_Actor> OfRarity(int rarity) {
    for (const auto& row : GameTable_Actor::Instance()->TableData_PC().Values()) {
      const auto character = ServerData_Actor::Create(std::string(row->TId()), 1, 1);
      // Rows that yield no character are passed over. If no row fits, the failure is recorded and
      // null returned, but the calling test runs on.
      if (character && character->GetCharacterRarity() == rarity) return character;
    }
    ADD_FAILURE() << "no character of rarity " << rarity;
    return nullptr;
  }

  // Takes the first table row of that grade and fills in only the id.
  static Ptr<ServerData_Item_Equip> OfGrade(int grade) {
    for (const auto& row : GameTable_Item::Instance()->TableData_Equipment().Values()) {
      if (row->grade != grade) continue;
      const auto piece = New<ServerData_Item_Equip>();
      piece->tId = std::string(row->TId());
      return piece;
    }
    ADD_FAILURE() << "no equipment of grade " << grade;
    return nullptr;
  }

  static Ref<UIPopup_CharGatchaResult> Reveal() {
    const auto popup = QvUIManager::OpenPopup<UIPopup_CharGatchaResult>();
    // The popup is given half a second before the test hands it the draws.
    StepFor(0.5f);
    return popup;
  }

  // Each scene has a Skip button of its own, so the scene showing at the moment has to be named:
  // "FirstSeq" for the train, "DoorSeq" for the door.
  static void TapSkip(Ref<UIPopup_CharGatchaResult> popup, std::string_view scene) {
    Part<Button>(popup, std::string(scene) + "/Skip")->Press();
    Step();
  }

  const Ptr<BattlePassData> season = GameTable_BattlePass::Instance()->GetPassDataWithTid("BattlePass_Season1");
};

TEST_F(PassScreensTest, TheTrainsLightFollowsTheRarestDraw) {
  struct Case {
    std::vector<int> rarities;
    std::optional<std::vector<int>> grades;
    int line;
  };
  const Case cases[] = {
      {{3, 1}, std::vector<int>{}, 1},  // with an empty equipment list, the scale of equipment
      {{3, 1}, std::nullopt, 2},        // without one, the scale of characters
      {{1, 1}, std::nullopt, 0},        // nothing rare
      {{}, std::vector<int>{4, 2}, 2},  // the highest grade of equipment
      {{2}, std::vector<int>{2}, 0},    // rarity 2 is no more than grade 2
  };
  for (const Case& c : cases) {
    std::vector<Ptr<ServerData_Actor>> characters;
    for (const int rarity : c.rarities) characters.push_back(OfRarity(rarity));
    const auto popup = Reveal();
    if (c.grades) {
      std::vector<Ptr<ServerData_Item_Equip>> pieces;
      for (const int grade : *c.grades) pieces.push_back(OfGrade(grade));
      popup->Set(characters, pieces);
    } else {
      popup->Set(characters, std::nullopt);
    }
    // The loop variable refers into the array, so the distance from its start is the case's index.
    EXPECT_EQ(popup->LightLineIndex(), c.line) << "case " << &c - cases;
    // Closes without waiting, so that the next case does not meet this one's popup.
    popup->DoCloseInstant();
  }
}

TEST_F(PassScreensTest, ASkipRunsOnToTheNextRareDrawAndOpensItsDoor) {
  // All ten entries point to the same common character; the sixth is then replaced by the rare
  // one.
  std::vector<Ptr<ServerData_Actor>> draws(10, OfRarity(1));
  draws[5] = OfRarity(3);
  const auto popup = Reveal();
  popup->Set(draws, {});
  EXPECT_TRUE(PartOf(popup, "FirstSeq")->IsActiveSelf());

  TapSkip(popup, "FirstSeq");
  EXPECT_TRUE(PartOf(popup, "DoorSeq")->IsActiveSelf()) << "the first skip leaves the train for the door";
  // Leaving the train lands on the first draw, although it is common. Only skips made at the door
  // pass over draws.
  EXPECT_EQ(popup->CurrentGrade(), draws[0]->grade);

  // Passes the remaining common draws and stops at the sixth.
  TapSkip(popup, "DoorSeq");
  const Ref<ClipPlayer> opening = PartOf(popup, "DoorSeq")->GetComponent<ClipPlayer>();
  EXPECT_EQ(Shown(popup, "DoorSeq/Close/Plate/Row/Name"), "") << "the door is still shut";
  // Measures the delay from both sides: at 0.3 seconds the clip must not have started, and at 0.6
  // it must be running.
  StepFor(0.3f);
  EXPECT_FALSE(opening->IsPlaying());
  StepFor(0.3f);
  EXPECT_TRUE(opening->IsPlaying()) << "the rare draw's door opens by itself half a second on";
  StepFor(1.5f);
  // Checked in the hierarchy, as the mark is only visible when everything above it is active too.
  EXPECT_TRUE(PartOf(popup, "DoorSeq/Close/Plate/Row/Rarity/SSR")->IsActiveInHierarchy());

  // The four draws after the rare one are common, so this skip finds nowhere to stop and closes
  // the popup.
  TapSkip(popup, "DoorSeq");
  StepFor(0.5f);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_CharGatchaResult>()) << "no rare draw is left";
}

TEST_F(PassScreensTest, EveryDrawWaitsBehindAShutDoor) {
  // Shut means that both halves have their full width again and their broken pieces are hidden.
  // The name of the moment goes into the message, as the check runs three times.
  const auto shut = [](Ref<UIPopup_CharGatchaResult> popup, const char* when) {
    for (const char* side : {"L", "R"}) {
      const std::string door = std::string("DoorSeq/Door/Door") + side;
      EXPECT_EQ(PartOf(popup, door)->LocalScale().x, 1.0f) << door << " " << when;
      EXPECT_FALSE(PartOf(popup, door + "/Broken" + side)->IsActiveSelf()) << door << " " << when;
    }
  };
  const auto openDoor = [](Ref<UIPopup_CharGatchaResult> popup) {
    Part<Button>(popup, "DoorSeq/Door/OpenDoor")->Press();
    StepFor(1.5f);
  };
  auto popup = Reveal();
  popup->Set({OfRarity(1), OfRarity(1)}, std::nullopt);
  TapSkip(popup, "FirstSeq");
  StepFor(0.2f);
  shut(popup, "at the first draw");
  openDoor(popup);
  // Makes sure the door has really moved; otherwise finding it shut at the second draw would show
  // no reset at all.
  ASSERT_LT(PartOf(popup, "DoorSeq/Door/DoorL")->LocalScale().x, 0.5f) << "the door opened";

  // A tap on the opened draw goes on to the next one. After the last draw the same tap ends the
  // reveal.
  Part<Button>(popup, "DoorSeq/Close")->Press();
  StepFor(0.2f);
  shut(popup, "at the second draw");
  openDoor(popup);
  Part<Button>(popup, "DoorSeq/Close")->Press();
  StepFor(0.5f);
  ASSERT_FALSE(QvUIManager::IsOpened<UIPopup_CharGatchaResult>());

  // A new summon after a finished one must also begin with a shut door, whatever state the last
  // one left it in.
  popup = Reveal();
  popup->Set({OfRarity(1)}, std::nullopt);
  TapSkip(popup, "FirstSeq");
  StepFor(0.2f);
  shut(popup, "at the next summon");
}

TEST_F(PassScreensTest, ASkipPastOnlyCommonEquipmentEndsTheReveal) {
  const auto popup = Reveal();
  // Neither the character of rarity 1 nor the pieces of grade 2 count as rare, so the skip at the
  // door has nothing to stop for.
  popup->Set({OfRarity(1)}, std::vector{OfGrade(2), OfGrade(2)});
  TapSkip(popup, "FirstSeq");
  TapSkip(popup, "DoorSeq");
  StepFor(0.5f);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_CharGatchaResult>());
}

TEST_F(PassScreensTest, ARewardCellIsLockedReceivedOrOpenByItsTrackAndThePlayersProgress) {
  struct Case {
    int point, claimed;
    bool paid, bought;
    State state;
  };
  // The third step of the season: 300 points.
  const Case cases[] = {
      {299, 0, false, false, State::close},  // not reached
      {300, 3, false, false, State::clear},  // claimed
      {300, 2, false, false, State::open},   // next to claim
      {900, 0, false, false, State::open},   // reached, with others to claim first
      {900, 5, true, false, State::close},   // paid, and the track not bought: claimed counts for nothing
      {900, 2, true, true, State::open},
  };
  // One cell serves every case, so Init and Refresh have to replace all that the case before left
  // behind.
  const auto cell = Make<UiElement_BattlePassItem>("Slots/PassReward");
  for (const Case& c : cases) {
    // The index counts from 0, so the third step is 2. With 3 claimed it lies among the claimed
    // ones; with 2 claimed it is the next in turn.
    cell->Init(season->rewardList.at(2), 2, c.paid, {});
    cell->Refresh(c.point, c.claimed, c.bought);
    EXPECT_EQ(cell->GetState(), c.state) << "case " << &c - cases;
  }
}

TEST_F(PassScreensTest, TheFreeCellsShareTheBarBetweenTheirSteps) {
  const auto first = Make<UiElement_BattlePassItem>("Slots/PassReward");
  const auto last = Make<UiElement_BattlePassItem>("Slots/PassReward");
  const auto fill = [](Ref<UiElement_BattlePassItem> cell, std::string_view part) {
    return Part<Image>(cell, std::string("Step/Bar/") + std::string(part))->FillAmount();
  };
  const auto& steps = season->rewardList;
  first->Init(steps.front(), 0, false, {});
  last->Init(steps.back(), static_cast<int>(steps.size()) - 1, false, {});

  // The first step is at 100 and the next at 200: its bar runs from 0 to 100 and on to 150.
  first->Refresh(50, 0, false);
  // 50 of the 100 points up to the first step fill half of the part before it, and the part after
  // it stays empty.
  EXPECT_FLOAT_EQ(fill(first, "Before"), 0.5f);
  EXPECT_FLOAT_EQ(fill(first, "After"), 0);
  first->Refresh(125, 0, false);
  EXPECT_FLOAT_EQ(fill(first, "Before"), 1);
  // The part after the step covers 100 to 150, half the way to the next one, so 125 fills half of
  // it.
  EXPECT_FLOAT_EQ(fill(first, "After"), 0.5f);
  // The last has no next step, so nothing after it fills.
  last->Refresh(100000, 0, false);
  EXPECT_FLOAT_EQ(fill(last, "After"), 0);
}

TEST_F(PassScreensTest, TheTracksScrollToTheClaimedRewards) {
  struct Case {
    int claimed;
    float position;
  };
  // The encore has ten rewards.
  for (const Case c : {Case{3, 0.2f}, Case{7, 0.8f}, Case{1, 0}}) {
    Arrange([&](Server::Player& player) {
      const auto progress =
          FindOrAddRecord(player.state.battlePassData, &ServerData_BattlePassData::tid, std::string(season->TId()));
      // Level 1 puts the player on the encore, the pass that follows the season's own.
      progress->progressLevel = 1;
      progress->isPurchaseCash = true;
      // Both tracks get the same count, so they have no reason to scroll to different places. With
      // one claimed, the view stays at its start.
      progress->freeClearNum = progress->cashClearNum = c.claimed;
    });
    const auto screen = QvUIManager::OpenPopup<UIPopup_BattlePass>();
    screen->Init(season);
    StepFor(1);
    EXPECT_NEAR(PartOf(screen, "Tracks/horizontalBar")->GetComponent<ScrollBar>()->Value(), c.position, 1e-5f)
        << c.claimed << " claimed";
    screen->DoCloseInstant();
  }
}

// A level is charged at the first level's price whatever level the player is on, so that is the price the button shows.
TEST_F(PassScreensTest, ALevelShowsThePriceItIsChargedAtOnEveryLevel) {
  const Ptr<BattlePassData> encore = season->nextPassData;
  ASSERT_TRUE(encore);
  encore->passLevelUpCostType = eCostType::DEFAULT;
  // Gives the encore a price of its own, so that the label shows which of the two passes it was
  // read from.
  encore->passLevelUpCost = 999;
  Arrange([&](Server::Player& player) {
    FindOrAddRecord(player.state.battlePassData, &ServerData_BattlePassData::tid, std::string(season->TId()))
        ->progressLevel = 1;
  });
  const auto screen = QvUIManager::OpenPopup<UIPopup_BattlePass>();
  screen->Init(season);
  StepFor(1);
  // Confirms that the player really stands on the encore; on the season's first level the right
  // price would appear anyway.
  ASSERT_EQ(season->ProgressLevelPass(), encore);
  EXPECT_EQ(Part<Text>(screen, "LevelUp/Price/Amount")->GetText(), Format("{0}", season->passLevelUpCost));
}

}  // namespace
