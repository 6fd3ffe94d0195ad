#include <set>

#include "engine/platform/Screen.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Event.h"
#include "game/definitions/GameDefine.h"
#include "net/ServerClock.h"
#include "support/engine/WorldTest.h"
#include "support/game/ServerTest.h"
#include "ui/screens/events/UIPopup_Bingo.h"
#include "ui/screens/events/UIPopup_Dice.h"
#include "ui/screens/store/UIPopup_GameEvent.h"
#include "ui/widgets/Drawing.h"

namespace {

using Qv::QvUIManager;
using State = Qv::UIPopup::ePopupState;

constexpr int64_t kHour = 3'600'000;

class EventHubTest : public ServerTest {
 protected:
  EventHubTest() {
    ReadyScreens();
    EXPECT_EQ(LogIn("visitor"), eServerResult::OK_Success);
  }

  static Ptr<EventListData> List(std::string_view tid) {
    for (const Ptr<EventListData>& list : GameTable_Event::Instance()->EventList()) {
      if (list->TId() == tid) return list;
    }
    return nullptr;
  }
  /// Every event of the list ends that long from now; `latest` ends later still.
  static void EndIn(std::string_view list, int64_t millis, std::string_view latest = {}, int64_t later = 0) {
    const int64_t now = ServerClock::Current().NowUtcMillis();
    for (const Ptr<EventData>& event : GameTable_Event::Instance()->AllEventData()) {
      if (event->szEventListTid != list) continue;
      event->validEndTIme = now + (event->TId() == latest ? later : millis);
    }
  }
  static std::string Remaining(const Ref<Qv::UIPopup>& hub) {
    return hub->Object()->FindDescendant("Remain")->GetComponent<Text>()->GetText();
  }
};

TEST_F(EventHubTest, CountsDownToTheLatestEndOfItsEvents) {
  EndIn("EventList_Dice", 2 * kHour, "Dungeon_Dice", 5 * kHour);
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  hub->Init(List("EventList_Dice"), false);
  WorldTest::StepFor(1);
  EXPECT_EQ(Remaining(hub), "5h");
}

TEST_F(EventHubTest, APooledHubForgetsTheEndOfTheListItShowedBefore) {
  EndIn("EventList_Dice", 30 * kHour);
  EndIn("EventList_Bingo", 2 * kHour);
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  hub->Init(List("EventList_Dice"), false);
  WorldTest::StepFor(1);
  hub->Init(List("EventList_Bingo"), false);
  WorldTest::StepFor(1);
  EXPECT_EQ(Remaining(hub), "2h");
}

TEST_F(EventHubTest, ClosesItselfInTheLastSecondButNotAsAPastEvent) {
  EndIn("EventList_Dice", 900);
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  hub->Init(List("EventList_Dice"), false);
  WorldTest::StepFor(1);
  EXPECT_NE(hub->PopupState(), State::eOpen);

  const auto past = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  past->Init(List("EventList_Dice"), true);
  WorldTest::StepFor(2);
  EXPECT_EQ(past->PopupState(), State::eOpen);
  EXPECT_EQ(Remaining(past), "");
}

// A past event with a dungeon alone leaves the game's button and the ticket count out, also in a popup that showed a
// game's list before.
TEST_F(EventHubTest, APastEventWithADungeonAloneShowsOnlyTheDungeon) {
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  const auto shown = [&](std::string_view name) { return hub->Object()->FindDescendant(name)->IsActiveInHierarchy(); };
  hub->Init(List("EventList_Dice"), false);
  WorldTest::StepFor(1);
  ASSERT_TRUE(shown("UseTicket"));
  ASSERT_TRUE(shown("Tickets"));

  hub->Init(List("EventList_FirstSnow"), true);
  WorldTest::StepFor(1);
  EXPECT_FALSE(shown("UseTicket"));
  EXPECT_FALSE(shown("Tickets"));
  EXPECT_TRUE(shown("GetTicket"));
  EXPECT_EQ(hub->Object()->FindDescendant("Dungeon")->FindDescendant("Name")->GetComponent<Text>()->GetText(),
            Qv::QvLocaleTable::GetLocalstring("Dungeon_FirstSnow_Name"));
}

// The dungeon's card shows the picture of the hub's own dungeon, each dungeon a different one, also in a popup that
// showed another list before.
TEST_F(EventHubTest, EachDungeonCardShowsItsOwnDungeonsPicture) {
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  const auto picture = hub->Object()->FindDescendant("Dungeon")->FindDescendant("Picture");
  const auto events = GameTable_Event::Instance();
  std::set<Sprite*> seen;
  for (const char* list :
       {"EventList_Roulette", "EventList_Dice", "EventList_Bingo", "EventList_Festival", "EventList_FirstSnow"}) {
    SCOPED_TRACE(list);
    hub->Init(List(list), std::string_view(list) == "EventList_FirstSnow");
    WorldTest::StepFor(1);
    Ptr<EventDungeonData> dungeon;
    for (const Ptr<EventData>& event : events->AllEventData()) {
      if (event->szEventListTid == list && event->eventType == eGameEventType::DUNGEON)
        dungeon = events->GetEventDungeonData(event->TId());
    }
    ASSERT_TRUE(dungeon);
    const Ptr<Sprite> expected = Drawing::SpriteOf(dungeon->eventImage);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(picture->IsActiveInHierarchy());
    EXPECT_EQ(picture->GetComponent<Image>()->GetSprite(), expected);
    EXPECT_TRUE(seen.insert(expected.Get()).second) << dungeon->TId() << " shares its picture";
  }
}

// The hub's title picture keeps its proportions and lies whole in its panel on a short screen, a tall one and a wide
// one, so that neither its sides nor the title painted at its foot are cropped: on a tall screen the night below it
// grows instead, and on a wide one the night beside it, into which its sides fade. Where it spans the page it ends
// with the page, unfaded.
TEST_F(EventHubTest, TheTitlePictureKeepsItsProportionsOnEveryScreen) {
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  const auto title = hub->Object()->FindDescendant("Title");
  const auto picture = title->FindDescendant("Picture");
  const auto rectOf = [](const Ref<SceneObject>& part) { return part->GetComponent<RectTransform>()->ScreenRect(); };
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {1080, 2400}, {1200, 1600}, {540, 800}}) {
    Screen::SetDisplaySize(width, height);
    for (const char* list : {"EventList_Roulette", "EventList_Festival", "EventList_FirstSnow"}) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + list);
      hub->Init(List(list), std::string_view(list) == "EventList_FirstSnow");
      WorldTest::StepFor(1);
      const Ptr<Sprite> sprite = picture->GetComponent<Image>()->GetSprite();
      ASSERT_TRUE(sprite);
      const Rect shown = rectOf(picture), panel = rectOf(title);
      const float proportions = float(sprite->Area().width) / float(sprite->Area().height);
      EXPECT_NEAR(shown.width / shown.height, proportions, 0.02f * proportions);
      EXPECT_GE(shown.x, panel.x - 1);
      EXPECT_LE(shown.Max().x, panel.Max().x + 1);
      EXPECT_GE(shown.y, panel.y - 1);
      const bool nightBeside = shown.width < panel.width - 1;
      EXPECT_EQ(title->FindDescendant("LeftFade")->IsActiveInHierarchy(), nightBeside);
      EXPECT_EQ(title->FindDescendant("RightFade")->IsActiveInHierarchy(), nightBeside);
    }
  }
  Screen::SetDisplaySize(540, 960);
}

// On a tall screen the dungeon's picture stands in its own proportions, with no band above or below it in its box, and
// the night below the title picture holds the countdown in its middle; on a short one the countdown lies over the
// picture's foot.
TEST_F(EventHubTest, OnATallScreenThePicturesKeepTheirBoxesAndTheCountdownStandsInTheNightBelow) {
  EndIn("EventList_Roulette", 30 * kHour);
  const auto hub = QvUIManager::OpenPopup<UIPopup_GameEvent>();
  const auto title = hub->Object()->FindDescendant("Title");
  const auto rectOf = [](const Ref<SceneObject>& part) { return part->GetComponent<RectTransform>()->ScreenRect(); };
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {1080, 2400}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Screen::SetDisplaySize(width, height);
    hub->Init(List("EventList_Roulette"), false);
    WorldTest::StepFor(1);
    const auto picture = hub->Object()->FindDescendant("Dungeon")->FindDescendant("Picture");
    ASSERT_TRUE(picture->IsActiveInHierarchy());
    const Ptr<Sprite> sprite = picture->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(sprite);
    const Rect box = rectOf(picture);
    const float drawnHeight = box.width * float(sprite->Area().height) / float(sprite->Area().width);
    EXPECT_LE(box.height, drawnHeight * 1.02f);

    // Screen rectangles run up from the bottom.
    const Rect panel = rectOf(title), frame = rectOf(title->FindDescendant("Frame"));
    const Rect countdown = rectOf(hub->Object()->FindDescendant("Remain")->Parent());
    EXPECT_GE(countdown.y, panel.y);
    if (frame.y <= panel.y + countdown.height) continue;
    const float night = frame.y - panel.y;
    EXPECT_NEAR(countdown.Center().y - panel.y, night / 2, 0.02f * float(height));
  }
  Screen::SetDisplaySize(540, 960);
}

// The bingo board names what its countdown counts; the other games show the time alone.
TEST_F(EventHubTest, TheBingoBoardNamesWhatItsCountdownCounts) {
  EndIn("EventList_Bingo", 2 * kHour);
  EndIn("EventList_Dice", 2 * kHour);
  const auto bingo = QvUIManager::OpenPopup<UIPopup_Bingo>();
  bingo->Init("Event_Bingo");
  const auto dice = QvUIManager::OpenPopup<UIPopup_Dice>();
  dice->Init("Event_Dice");
  WorldTest::StepFor(1);
  ASSERT_NE(Remaining(dice), "");
  EXPECT_EQ(Remaining(bingo), "Time left: " + Remaining(dice));
}

}  // namespace
