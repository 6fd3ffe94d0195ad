/*
 * Fills a pooled list with one row per event list and decides where a tapped row leads. Init sizes
 * the pool, keeps the list and calls Refresh, which OnEnable repeats when the popup is enabled
 * again. A tap gathers the events that belong to the tapped list, and their number and type choose
 * between the hub, the store, a notice and the event's own screen.
 */
#include "ui/screens/store/UIPopup_GameEventList.h"

#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/store/GameTable_Store.h"
#include "game/content/store/StoreTableData.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/EventScreens.h"
#include "ui/screens/store/UIPopup_GameEvent.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/events/EventRows.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_GameEventList)

void UIPopup_GameEventList::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
}

void UIPopup_GameEventList::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_GameEventList::Init(std::vector<Ptr<EventListData>> validEventList) {
  // The size must be read before the move below, which may leave validEventList empty.
  _objectPool.ChangeObjectCount(static_cast<int>(validEventList.size()));
  _validEventList = std::move(validEventList);
  Refresh();
}

void UIPopup_GameEventList::OnEnable() {
  // The popup can be enabled before Init has run; the optional tells that apart from an empty
  // list.
  if (_validEventList) Refresh();
}

void UIPopup_GameEventList::Refresh() {
  if (!_validEventList) return;
  // The smaller count bounds the loop, so neither the list nor the pool is asked for an entry it
  // lacks.
  const int shown = std::min<int>(std::ssize(*_validEventList), _objectPool.ActivatedCount());
  for (int i = 0; i < shown; ++i) {
    const Ref<UIList_GameEvent> row = _objectPool.Item(i);
    row->SetData(_validEventList->at(i));
    row->onClicked = {this, &UIPopup_GameEventList::OnClickListItem};
  }
}

void UIPopup_GameEventList::OnClickListItem(Ptr<EventListData> pEventList) {
  if (!pEventList) return;
  std::vector<Ptr<EventData>> events;
  for (const Ptr<EventData>& event : GameTable_Event::Instance()->AllEventData()) {
    if (event->szEventListTid == pEventList->TId()) events.push_back(event);
  }
  if (events.empty()) return;
  if (events.size() > 1) {
    if (const auto hub = Qv::Utils::OpenScreen<UIPopup_GameEvent>()) hub->Init(pEventList, false);
    return;
  }

  const EventData& only = *events.front();
  if (only.eventType == eGameEventType::STORE_ACTOR || only.eventType == eGameEventType::STORE_EQUIP) {
    const auto product = GameTable_Store::Instance()->FindProduct(only.TId());
    if (product && product->term) return Qv::Utils::StoreOpen_Direct(eStoreCategory::Store, eStoreMenu::Store_Common);
    if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) {
      notice->Set(Localised("Event_Text_Messege", Localised("Event_Text_Purchase"), Localised("Event_Text_Product")));
    }
    return;
  }
  // An event store alone is reached from its hub only.
  if (only.eventType == eGameEventType::EVENTSTORE) return;
  EventScreens::Open(only);
}
