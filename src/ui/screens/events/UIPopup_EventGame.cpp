/*
 * Shared steps behind the event popups. A derived popup first calls OpenEvent, which finds the
 * event's rows, sets the caption and loads the seconds left, and then CountDown on its fixed
 * steps, which lowers that time and refreshes the label. At zero the popup closes with a notice,
 * unless HoldsEnd asks it to wait; then _endHeld remembers the debt until the derived class calls
 * EndHeldEvent.
 */
#include "ui/screens/events/UIPopup_EventGame.h"

#include "base/Text.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/EventRecords.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_EventGame)

void UIPopup_EventGame::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text_RemainTime);
  OPTIONAL_FIELDS(f, _curEventName);
}

bool UIPopup_EventGame::OpenEvent(const std::string& szTid, bool bFound, const char* szGameKey) {
  _gameKey = szGameKey;
  _endHeld = false;
  const auto& table = *GameTable_Event::Instance();
  Ptr<EventData> event;
  // The loop has no early exit, so with duplicate ids the last row wins; without a match the event
  // stays null and the check below closes the popup.
  for (const Ptr<EventData>& row : table.AllEventData()) {
    if (row->TId() == szTid) event = row;
  }
  Ptr<EventListData> list;
  for (const Ptr<EventListData>& row : table.EventList()) {
    if (event && row->TId() == event->szEventListTid) list = row;
  }
  // With this set, CountDown returns before it touches the time, so a past event neither ticks nor
  // closes by itself.
  _prevEvent = list && list->prevEvent;
  SafeSetText(_text_RemainTime, "");
  // A past event stays open, so its countdown chip would stand empty.
  if (_text_RemainTime) SafeActive(_text_RemainTime->Object()->Parent(), !_prevEvent);

  // Either lookup may fail: bFound is the caller's own table, event the common one. Callers must
  // stop on false, since the popup is closing by then.
  if (!bFound || !event) {
    if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) {
      notice->Set(Localised("Event_Text_Messege", Localised("Event_Text_Progress"), Localised(szGameKey)));
    }
    DoCloseInstant();
    return false;
  }
  _remainTime = static_cast<double>(NetworkManager::CalcTimeLeftMillis(event->validEndTIme) / 1000);
  SafeSetText(_curEventName, list ? Localised(list->eventName) : std::string());
  return true;
}

bool UIPopup_EventGame::CountDown() {
  if (_prevEvent || _gameKey.empty() || PopupState() != ePopupState::eOpen) return false;
  if (_remainTime <= 0) {
    // A game in the middle of a turn finishes it first, so that what the server granted is shown.
    if (HoldsEnd()) {
      // The time stays at or below zero, so later steps come back here until the hold ends.
      _endHeld = true;
      return false;
    }
    End();
    return true;
  }
  _remainTime -= Qv::TimeUtils::FixedTime();
  SafeSetText(_text_RemainTime, RemainText(static_cast<int64_t>(std::max(0.0, _remainTime))));
  return false;
}

std::string UIPopup_EventGame::RemainText(int64_t seconds) const {
  return Strings::Trim(Qv::TimeUtils::FormatRemainTime(seconds, false, true, true));
}

void UIPopup_EventGame::EndHeldEvent() {
  if (_endHeld) End();
}

void UIPopup_EventGame::End() {
  _endHeld = false;
  if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) {
    notice->Set(Localised(_gameKey) + Localised("Event_Text_End_Event"));
  }
  DoCloseInstant();
}

void UIPopup_EventGame::ShowRewards(Ptr<ServerData_CoreData> pRewards) {
  if (const auto result = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    result->OnOpen(std::move(pRewards), "GameText_Reward_Get_Complete", true);
  }
}

int64_t UIPopup_EventGame::Tickets(const std::string& szTicket) {
  const auto goods = UserDataManager::MyUserData()->GetEventGoods(szTicket);
  return goods ? goods->value : 0;
}

std::string UIPopup_EventGame::TicketText(const std::string& szTicket, bool bGrouped) {
  const int64_t count = Tickets(szTicket);
  if (!bGrouped) return std::to_string(count);
  // This pattern has no digit for zero and yields an empty text, hence the fallback: 1234 gives
  // "1,234", 0 gives "0".
  const std::string text = Format("{0:#,###}", count);
  return text.empty() ? "0" : text;
}
