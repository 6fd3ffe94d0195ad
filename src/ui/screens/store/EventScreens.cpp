/*
 * Picks the screen class that matches an event's type, opens it and hands it the event's Tid, so a
 * new kind of event needs its own case in the switch.
 */
#include "ui/screens/store/EventScreens.h"

#include "game/Shortcuts.h"
#include "game/content/events/EventTableData.h"
#include "ui/screens/events/UIPopup_Bingo.h"
#include "ui/screens/events/UIPopup_Dice.h"
#include "ui/screens/events/UIPopup_EventDungeon.h"
#include "ui/screens/events/UIPopup_EventStore.h"
#include "ui/screens/events/UIPopup_Roulette.h"
#include "ui/screens/store/UIPopup_Attendance.h"

namespace EventScreens {

namespace {

template <class T>
void OpenOn(const EventData& event) {
  // Init is skipped if no screen comes back. Open still returns true then, because its result
  // tells whether the type has a screen, not whether that screen appeared.
  if (const auto screen = Qv::Utils::OpenScreen<T>()) screen->Init(event.TId());
}

}  // namespace

bool Open(const EventData& event) {
  switch (event.eventType) {
    case eGameEventType::ATTENDANCE: OpenOn<UIPopup_Attendance>(event); return true;
    case eGameEventType::ROULETTE: OpenOn<UIPopup_Roulette>(event); return true;
    case eGameEventType::DUNGEON: OpenOn<UIPopup_EventDungeon>(event); return true;
    case eGameEventType::DICE: OpenOn<UIPopup_Dice>(event); return true;
    case eGameEventType::BINGO: OpenOn<UIPopup_Bingo>(event); return true;
    case eGameEventType::EVENTSTORE: OpenOn<UIPopup_EventStore>(event); return true;
    default: return false;
  }
}

}  // namespace EventScreens
