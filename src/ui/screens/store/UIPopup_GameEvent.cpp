/*
 * Shows the hub of one event list, with one button for a ticket-spending event and one for a
 * dungeon. Init collects the list's events and unbinds both buttons; Refresh then binds them again
 * from those events and draws pictures, texts and the ticket count. A press goes through the
 * button's stored event and callback to EventScreens. While the popup is open, each late frame
 * updates the countdown and closes the hub just before its latest event ends; a past event's hub
 * skips this.
 */
#include "ui/screens/store/UIPopup_GameEvent.h"

#include "base/Text.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/events/UIPopup_EventBuff.h"
#include "ui/screens/store/EventScreens.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_GameEvent)

namespace {

/// The hub leaves a moment before the end, so that no game is entered that the server would refuse.
constexpr int64_t kClosingMillis = 999;

constexpr const char* kHalloweenDungeon = "EVENTSTORE_Dungeon";

/// The goods that a ticket-spending event takes; empty for an event that takes none on the hub.
std::string TicketOf(const EventData& event) {
  // Bingo and dice take the token of their first row. A missing table entry or an empty row list
  // gives an empty name, which makes RefreshTicket hide the counter.
  const auto table = GameTable_Event::Instance();
  switch (event.eventType) {
    case eGameEventType::BINGO: {
      const auto bingo = table->BingoData().Retrieve(event.TId());
      return bingo && !bingo->bingoData.empty() ? bingo->bingoData.front()->eventTokenName : std::string();
    }
    case eGameEventType::DICE: {
      const auto dice = table->DiceData().Retrieve(event.TId());
      return dice && !dice->diceData.empty() ? dice->diceData.front()->eventTokenName : std::string();
    }
    case eGameEventType::ROULETTE: {
      const auto roulette = table->RoulleteData().Retrieve(event.TId());
      return roulette ? roulette->eventTokenName : std::string();
    }
    default: return {};
  }
}

// Decides which events go on the use-ticket button. EVENTSTORE belongs here although TicketOf has
// no goods for it, so its button shows without a ticket counter.
bool SpendsTickets(eGameEventType::e type) {
  return type == eGameEventType::ROULETTE || type == eGameEventType::DICE || type == eGameEventType::BINGO ||
         type == eGameEventType::EVENTSTORE;
}

// Adds up the targets of each stat of the buffs now available, so a character named by two stats
// counts twice: stats with 2 and 3 targets give 5. Refresh only asks whether the sum is above
// zero.
int TargetCharacters() {
  int count = 0;
  for (const Ptr<StageBuffData>& buff : GameTable_StageBuff::Instance()->TableData().Values()) {
    if (!buff->IsAvailable()) continue;
    for (const Ptr<StageBuffStat>& stat : buff->Children()) count += static_cast<int>(stat->targetActors.size());
  }
  return count;
}

std::string DungeonName(const EventDungeonData& dungeon) {
  const std::string name = Localised(dungeon.nameLocale);
  // Only this dungeon's name is used as a format pattern, filled with three localised parts in a
  // fixed text size. Other names are returned unformatted.
  if (dungeon.TId() != kHalloweenDungeon) return name;
  const auto sized = [](std::string_view key) { return Format("<size=100>{0}</size>", Localised(key)); };
  return Format(name, sized("UI_Halloween_01"), sized("UI_Halloween_02"), sized("UI_Halloween_03"));
}

}  // namespace

void UIPopup_GameEvent::ButtonComponent::Describe(Fields& f) { OPTIONAL_FIELDS(f, _button, _text); }

void UIPopup_GameEvent::ButtonComponent::Init(Ptr<::EventData> eventData, Callback<Ptr<::EventData>> callback) {
  _eventData = std::move(eventData);
  _callback = std::move(callback);
  // Reads the member, because the parameter has been moved from by now.
  SafeSetText(_text, Localised(GetButtonLocalString(_eventData)));
}

void UIPopup_GameEvent::ButtonComponent::OnClick() {
  if (_callback) _callback(_eventData);
}

// Clearing the event also marks the button as unbound: Refresh hides a button whose EventData is
// null. The label is left as it was.
void UIPopup_GameEvent::ButtonComponent::Close() {
  _eventData = nullptr;
  _callback = nullptr;
}

// Returns a localisation key, not the text itself; Init translates it.
std::string UIPopup_GameEvent::ButtonComponent::GetButtonLocalString(const Ptr<::EventData>& eventData) {
  if (!eventData) return {};
  switch (eventData->eventType) {
    case eGameEventType::STORE_ACTOR:
    case eGameEventType::STORE_EQUIP: return "Event_Text_Purchase";
    case eGameEventType::ATTENDANCE: return "Event_Text_Attendance";
    case eGameEventType::ROULETTE: return "Event_Text_Roulette";
    case eGameEventType::DUNGEON: return "Event_Text_Dungeon";
    case eGameEventType::DICE: return "Event_Text_Dice";
    case eGameEventType::BINGO: return "Event_Text_Bingo";
    case eGameEventType::EVENTSTORE: return "Event_Stage_Store_Title";
    default: return {};
  }
}

void UIPopup_GameEvent::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _eventImage, _remainTime, _ticketRoot, _ticketIcon, _ticketCount, _useTicketButton, _getTicketButton,
         _curMissionName);
  OPTIONAL_FIELDS(f, _eventBuffButton, _ruleDescButton, _dungeonPicture, _titleFrame, _titleSideFades);
  METHODS(f, OnClickEventRuleButton, OnClickEventBuffButton);
}

// Listeners are added here and not in Init, which runs for each list shown and would otherwise
// stack them up. The handlers look up the bound event at the time of the press.
void UIPopup_GameEvent::OnAwake() {
  if (_eventBuffButton) _eventBuffButton->onClick.Add(this, &UIPopup_GameEvent::OnClickEventBuffButton);
  if (_ruleDescButton) _ruleDescButton->onClick.Add(this, &UIPopup_GameEvent::OnClickEventRuleButton);
  // Each button is bound once; a press without a bound event does nothing.
  if (_useTicketButton._button) _useTicketButton._button->onClick.Add(this, &UIPopup_GameEvent::OnClickUseTicket);
  if (_getTicketButton._button) _getTicketButton._button->onClick.Add(this, &UIPopup_GameEvent::OnClickGetTicket);
}

// Needs a non-null list, whose id selects the events that belong to it.
void UIPopup_GameEvent::Init(Ptr<EventListData> pEventList, bool prevEvent) {
  _pEventList = std::move(pEventList);
  _prevEvent = prevEvent;
  // The popup is pooled: a list shown before must not lend this one its end.
  _validEndTime = 0;
  _eventDatas.clear();
  for (const Ptr<::EventData>& event : GameTable_Event::Instance()->AllEventData()) {
    if (event->szEventListTid == _pEventList->TId()) _eventDatas.push_back(event);
  }
  // Must come before Refresh, which binds buttons but doesn't unbind them; a game or dungeon of
  // the previous list would otherwise stay reachable.
  _useTicketButton.Close();
  _getTicketButton.Close();
  SafeSetText(_remainTime, "");
  // A past event's hub never counts down, so its countdown chip would stand empty.
  if (_remainTime) SafeActive(_remainTime->Object()->Parent(), !_prevEvent);
  Refresh();
}

// Redraws when the popup is enabled again, so a ticket count that changed meanwhile is brought up
// to date. Before Init there is no list to draw.
void UIPopup_GameEvent::OnEnable() {
  if (_pEventList && !_eventDatas.empty()) Refresh();
}

// Can be run repeatedly for the same list: it rebinds the same events and arrives at the same end
// time.
void UIPopup_GameEvent::Refresh() {
  if (!_pEventList) return;
  // The picture comes in two variants: Korean takes the name ending in "_kor", and every other
  // language the one ending in "_eng".
  const bool isKorean = Qv::QvLocaleTable::CurrentLanguage() == SystemLanguage::Korean;
  SafeSetImage(_eventImage, SpriteOf(GameTable_Icon::Instance()->FindIconData(
                                Format("{0}_{1}", _pEventList->eventImage, isKorean ? "kor" : "eng"))));
  SafeSetImage(_ticketIcon, SpriteOf(_pEventList->ticketIcon));

  // The latest end counts, so with events ending at 5000 and 9000 the hub stays until the second
  // one.
  for (const Ptr<::EventData>& event : _eventDatas) _validEndTime = std::max(_validEndTime, event->validEndTIme);
  SafeActive(_eventBuffButton, TargetCharacters() > 0);

  Ptr<Sprite> dungeonPicture;
  // Each button holds one event; if a list has several of the same kind, the last one in table
  // order takes the button.
  for (const Ptr<::EventData>& event : _eventDatas) {
    if (SpendsTickets(event->eventType)) {
      _useTicketButton.Init(event, {this, &UIPopup_GameEvent::OnClickButton});
    } else if (event->eventType == eGameEventType::DUNGEON) {
      _getTicketButton.Init(event, {this, &UIPopup_GameEvent::OnClickButton});
      if (const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(event->TId())) {
        SafeSetText(_curMissionName, DungeonName(*dungeon));
        dungeonPicture = SpriteOf(dungeon->eventImage);
      }
    }
  }
  // A list without a game or without a dungeon, such as a past event, leaves a button unbound; the pooled popup would
  // show it empty, or with the label of the list it showed before.
  SafeActive(_useTicketButton._button, _useTicketButton.EventData() != nullptr);
  SafeActive(_getTicketButton._button, _getTicketButton.EventData() != nullptr);
  // Hidden here because RefreshTicket returns early when no game is bound and would leave the
  // counter of an earlier list on screen.
  if (!_useTicketButton.EventData()) SafeActive(_ticketRoot, false);
  RefreshTicket();
  // The card shows the dungeon's own picture, the one its stages are played under.
  SafeSetImage(_dungeonPicture, dungeonPicture);
  SafeActive(_dungeonPicture, _getTicketButton.EventData() != nullptr && dungeonPicture != nullptr);
}

void UIPopup_GameEvent::RefreshTicket() {
  const Ptr<::EventData>& spent = _useTicketButton.EventData();
  if (!spent) return;
  const std::string ticket = TicketOf(*spent);
  SafeActive(_ticketRoot, !ticket.empty());
  if (ticket.empty()) return;
  const auto goods = UserDataManager::MyUserData()->GetEventGoods(ticket);
  // The pattern groups thousands, so 1234 reads 1,234, but its optional digits can leave zero as
  // an empty text, which the next line turns into "0". Goods that the player has no record of
  // count as 0.
  const std::string count = Format("{0:#,###}", goods ? goods->value : 0);
  SafeSetText(_ticketCount, count.empty() ? "0" : count);
}

void UIPopup_GameEvent::OnClickUseTicket() { _useTicketButton.OnClick(); }

void UIPopup_GameEvent::OnClickGetTicket() { _getTicketButton.OnClick(); }

// Both buttons end up here; the event they carry decides which screen opens.
void UIPopup_GameEvent::OnClickButton(Ptr<::EventData> pEvent) {
  if (pEvent) EventScreens::Open(*pEvent);
}

void UIPopup_GameEvent::OnClickEventRuleButton() {
  if (!_pEventList) return;
  const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>();
  if (!notice) return;
  notice->Set(Localised(_pEventList->eventDesc));
  notice->ChangeTitle(Localised("Event_Text_Event_Rule"));
}

void UIPopup_GameEvent::OnClickEventBuffButton() { Qv::Utils::OpenScreen<UIPopup_EventBuff>(); }

// Drops the bound events and callbacks, while the list and its collected events stay until the
// next Init replaces them.
void UIPopup_GameEvent::OnClose() {
  _useTicketButton.Close();
  _getTicketButton.Close();
}

void UIPopup_GameEvent::OnLateFrame() {
  // Runs ahead of the checks below, so the fades follow the layout for past events too and while
  // the popup is still opening.
  ShowTitleSideFades();
  if (!_pEventList || _prevEvent || PopupState() != ePopupState::eOpen) return;
  const int64_t left = NetworkManager::CalcTimeLeftMillis(_validEndTime);
  // Closing at 999 ms or less means the whole seconds shown don't reach 0: 1000 ms still shows 1
  // second, and 61500 ms is cut down to 61.
  if (left <= kClosingMillis) return ClosePopup();
  SafeSetText(_remainTime, Strings::Trim(Qv::TimeUtils::FormatRemainTime(left / 1000, false, true, true)));
}

// A screen wider than the picture's proportions leaves the night at its sides, and the picture fades into it there
// rather than ending on a hard edge; where it spans the page, its edges are the page's.
void UIPopup_GameEvent::ShowTitleSideFades() {
  if (!_titleFrame || !_titleFrame->Parent()) return;
  // The local scale is included because the width alone ignores it: a frame 1000 wide at scale 1.2
  // covers 1200. In a parent 1920 wide that leaves 720 and the fades show; a gap under one unit
  // counts as none.
  const float shown = _titleFrame->Width() * _titleFrame->Object()->LocalScale().x;
  const bool besideNight = _titleFrame->Parent()->Width() - shown >= 1;
  for (const Ref<SceneObject>& fade : _titleSideFades) SafeActive(fade, besideNight);
}

// Names, labels and the event picture all depend on the language, so the whole hub is redrawn.
void UIPopup_GameEvent::OnTextSetting() {
  if (_pEventList) Refresh();
}
