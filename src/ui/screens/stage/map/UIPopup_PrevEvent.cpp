/*
 * Filters the event table down to entries flagged prevEvent and shows one pooled slot for each.
 */
#include "ui/screens/stage/map/UIPopup_PrevEvent.h"

#include "engine/ui/UI.h"
#include "game/content/events/GameTable_Event.h"

DEFINE_COMPONENT(UIPopup_PrevEvent)

void UIPopup_PrevEvent::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _content, _element);
}

void UIPopup_PrevEvent::OnAwake() { _pool.Init(_element, _content); }

std::vector<Ptr<EventListData>> UIPopup_PrevEvent::PastEvents() {
  // Works on a copy, so erasing leaves the table's own list whole.
  std::vector<Ptr<EventListData>> events = GameTable_Event::Instance()->EventList();
  std::erase_if(events, [](const Ptr<EventListData>& event) { return !event->prevEvent; });
  return events;
}

void UIPopup_PrevEvent::Init() {
  const auto events = PastEvents();
  const int count = static_cast<int>(events.size());
  _pool.ChangeObjectCount(count);
  for (int i = 0; i < count; ++i) _pool.Item(i)->Init(events[i]);
}

void UIPopup_PrevEvent::OnTextSetting() {
  // A closed popup can skip this, as its opener calls Init.
  if (PopupState() == ePopupState::eOpen) Init();
}
