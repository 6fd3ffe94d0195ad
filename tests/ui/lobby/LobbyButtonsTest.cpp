/*
 * Checks that the dungeon event's lobby banner shows while such an event runs, and hides once the
 * last running one has ended.
 */
#include "base/Clock.h"
#include "game/content/events/GameTable_Event.h"
#include "net/NetworkManager.h"
#include "support/game/WealthyPlayerTest.h"

namespace {

using LobbyButtons = WealthyPlayerTest;

TEST_F(LobbyButtons, TheDungeonBannerGoesWhenItsEventHasEnded) {
  const Ref<SceneObject> banner = Spawn("<Template><UIPopupCallRegister_MainMenu_EventBanner/></Template>");
  Step();
  ASSERT_TRUE(banner->IsActiveSelf()) << "a dungeon event runs in the starter content";

  int64_t lastEnd = 0;
  for (const Ptr<EventData>& event : GameTable_Event::Instance()->AllEventData()) {
    if (event->eventType == eGameEventType::DUNGEON && event->IsRunning())
      lastEnd = std::max(lastEnd, event->validEndTIme);
  }
  // The extra 1000 ms puts the clock a second past the latest end, so none of the events counted
  // above still runs.
  Clock::Advance(TimeSpan::FromMilliseconds(lastEnd - ServerClock::Current().NowUtcMillis() + 1000));
  Step();
  EXPECT_FALSE(banner->IsActiveSelf());
}

}  // namespace
