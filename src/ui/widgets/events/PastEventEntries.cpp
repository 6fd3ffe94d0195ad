/*
 * Leads from a button to the event hub, opened on a past event. Init stores the list entry, and
 * the click hands it to the hub. The derived slot also looks through the events of that entry for
 * a dungeon, whose name and picture it shows.
 */
#include "ui/widgets/events/PastEventEntries.h"

#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "ui/screens/store/UIPopup_GameEvent.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_PrevEvent)

void UIElement_PrevEvent::Describe(Fields& f) {
  FIELDS(f, _btn);
  OPTIONAL_FIELDS(f, _eventImage, _eventName);
}

void UIElement_PrevEvent::OnWake() { _btn->onClick.Add(this, &UIElement_PrevEvent::OnClickButton); }

void UIElement_PrevEvent::OnClickButton() {
  if (const auto hub = Qv::Utils::OpenScreen<UIPopup_GameEvent>()) hub->Init(_eventData, true);
}

DEFINE_COMPONENT(UIElement_AlwaysEventSlot)

void UIElement_AlwaysEventSlot::Init(Ptr<EventListData> pEventData) {
  Base::Init(std::move(pEventData));
  const auto table = GameTable_Event::Instance();
  for (const Ptr<EventData>& event : table->AllEventData()) {
    if (!_eventData->CheckEqual(event->szEventListTid)) continue;
    // Events without dungeon data are passed over. If several have it, the last one's name and
    // picture remain.
    const auto dungeon = table->GetEventDungeonData(event->TId());
    if (!dungeon) continue;
    SafeSetText(_eventName, Localised(dungeon->nameLocale));
    SafeSetImage(_eventImage, SpriteOf(dungeon->prevEventImage));
  }
}
