/*
 * Drives lobby buttons whose content runs out. Enabling a button forgets the old deadline and
 * calls its Refresh, which gathers what is running now and hands the end times to NoteEnd. The
 * frame check compares the earliest of these with the server's clock and repeats the whole pass
 * once it lies behind. The click handlers work from what the last Refresh left: the collected
 * lists or the banner's event list.
 */
#include "ui/lobby/menu/EventButtons.h"

#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "net/NetworkManager.h"
#include "ui/screens/events/UIPopup_EventBuff.h"
#include "ui/screens/store/UIPopup_GameEvent.h"
#include "ui/screens/store/UIPopup_GameEventList.h"

DEFINE_COMPONENT(ExpiringMenuButton)
DEFINE_COMPONENT(UIPopupCallRegister_MainMenu_Event)
DEFINE_COMPONENT(UIPopupCallRegister_MainMenu_EventBanner)
DEFINE_COMPONENT(UIPopupCallRegister_MainMenu_EventBuff)

void ExpiringMenuButton::OnEnable() {
  // NoteEnd can only lower the deadline, so it has to be raised here before Refresh. Otherwise an
  // end that has passed would stay the minimum and every later frame would refresh again.
  _minEndTime = kNever;
  Refresh();
}

void ExpiringMenuButton::OnFrame() {
  if (_minEndTime < ServerClock::Current().NowUtcMillis()) OnEnable();
}

void UIPopupCallRegister_MainMenu_Event::Refresh() {
  _validEventList.clear();
  for (const Ptr<EventListData>& list : GameTable_Event::Instance()->EventList()) {
    // A list runs until the latest end among its events seen so far.
    int64_t runningEnd = 0;
    for (const Ptr<EventData>& event : GameTable_Event::Instance()->AllEventData()) {
      if (event->szEventListTid != list->TId()) continue;
      runningEnd = std::max(runningEnd, event->validEndTIme);
      if (!event->IsRunning()) continue;
      // Several running events can share one list, which is still entered just once.
      if (std::ranges::count(_validEventList, list) == 0) _validEventList.push_back(list);
      NoteEnd(runningEnd);
    }
  }
}

void UIPopupCallRegister_MainMenu_Event::OnClicked() {
  if (const auto events = Qv::Utils::OpenScreen<UIPopup_GameEventList>()) events->Init(_validEventList);
}

void UIPopupCallRegister_MainMenu_EventBanner::Describe(Fields& f) { OPTIONAL_FIELDS(f, _eventBannerImage); }

void UIPopupCallRegister_MainMenu_EventBanner::Refresh() {
  _event = nullptr;
  const auto& events = GameTable_Event::Instance()->AllEventData();
  // The first running dungeon event in table order wins, and its end alone sets the deadline.
  const auto dungeon = std::ranges::find_if(events, [](const Ptr<EventData>& event) {
    return event->eventType == eGameEventType::DUNGEON && event->IsRunning();
  });
  if (dungeon != events.end()) {
    NoteEnd((*dungeon)->validEndTIme);
    for (const Ptr<EventListData>& list : GameTable_Event::Instance()->EventList()) {
      if (list->TId() == (*dungeon)->szEventListTid) _event = list;
    }
  }
  Object()->SetActive(_event != nullptr);
}

void UIPopupCallRegister_MainMenu_EventBanner::OnClicked() {
  if (!_event) return;
  if (const auto screen = Qv::Utils::OpenScreen<UIPopup_GameEvent>()) screen->Init(_event, false);
}

void UIPopupCallRegister_MainMenu_EventBuff::Refresh() {
  const auto namesCharacters = [](const Ptr<StageBuffStat>& stat) { return !stat->targetActors.empty(); };
  bool any = false;
  for (const Ptr<StageBuffData>& buff : GameTable_StageBuff::Instance()->TableData().Values()) {
    // A buff without children is skipped too, since none_of holds for an empty range.
    if (!buff->IsAvailable() || std::ranges::none_of(buff->Children(), namesCharacters)) continue;
    any = true;
    // With counted buffs ending at 100 and 300, the pass after 100 drops the first and keeps the
    // button shown until 300.
    NoteEnd(buff->validEndTIme);
  }
  Object()->SetActive(any);
}

void UIPopupCallRegister_MainMenu_EventBuff::OnClicked() { Qv::Utils::OpenScreen<UIPopup_EventBuff>(); }
