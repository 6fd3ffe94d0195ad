/*
 * Fills the rows for running events, time-limited buffs and buff items from the game tables and
 * the player's own data. An event row gathers its end time and token from the events that belong
 * to its list entry, then rewrites the time left each frame until it reaches zero. The buff info
 * is written in one go by Init. A buff item row keeps its own on/off flag, which its image follows
 * and which a click flips after telling the listener.
 */
#include "ui/widgets/events/EventRows.h"

#include "base/Text.h"
#include "framework/core/time/TimeUtils.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameItemData.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

// Whole seconds, cut towards zero: 1999 ms gives 1, and 999 ms gives 0, which already counts as
// ended for the event row.
int64_t SecondsUntil(int64_t endMillis) { return NetworkManager::CalcTimeLeftMillis(endMillis) / 1000; }

/// Empty for an event that takes no token.
std::string TokenOf(const EventData& event) {
  // Each kind of event keeps its token in its own table under the event's id. Bingo and dice hold
  // a list there, whose first entry names the token; a roulette row names it directly. A missing
  // row or an empty list ends in the empty result.
  const auto table = GameTable_Event::Instance();
  if (event.eventType == eGameEventType::BINGO) {
    const auto bingo = table->BingoData().Retrieve(event.TId());
    if (bingo && !bingo->bingoData.empty()) return bingo->bingoData.front()->eventTokenName;
  } else if (event.eventType == eGameEventType::DICE) {
    const auto dice = table->DiceData().Retrieve(event.TId());
    if (dice && !dice->diceData.empty()) return dice->diceData.front()->eventTokenName;
  } else if (event.eventType == eGameEventType::ROULETTE) {
    if (const auto roulette = table->RoulleteData().Retrieve(event.TId())) return roulette->eventTokenName;
  }
  return {};
}

std::string Coloured(std::string_view text, Color color) {
  // Channels run from 0 to 1 and become two hex digits each, so {0, 1, 0.2} gives #00FF33. Alpha
  // is not written.
  const auto byte = [](float channel) { return Math::ToInt(Math::Round(channel * 255)); };
  return Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace

DEFINE_COMPONENT(UIList_GameEvent)

void UIList_GameEvent::Describe(Fields& f) {
  FIELDS(f, _button, _background, _ticketRoot, _ticketIcon, _ticketCount, _remainTime);
}

void UIList_GameEvent::OnWake() { _button->onClick.Add(this, &UIList_GameEvent::OnClickButton); }

// Needs a list entry, as it is read at once. Several events can belong to one entry, so all of
// them are searched.
void UIList_GameEvent::SetData(Ptr<EventListData> pEventList) {
  _eventListData = std::move(pEventList);
  // The language picks the banner by suffix: an image named "fest" is looked up as "fest_kor" in
  // Korean and as "fest_eng" in any other language.
  const bool isKorean = Qv::QvLocaleTable::CurrentLanguage() == SystemLanguage::Korean;
  _background->SetSprite(SpriteOf(GameTable_Icon::Instance()->FindIconData(
      Format("{0}_{1}", _eventListData->bannerImage, isKorean ? "kor" : "eng"))));
  _ticketIcon->SetSprite(SpriteOf(_eventListData->ticketIcon));

  // The end time only ever moves later while the row lives, so a rebound row keeps counting to the latest end.
  std::string token;
  for (const Ptr<EventData>& event : GameTable_Event::Instance()->AllEventData()) {
    if (!_eventListData->CheckEqual(event->szEventListTid)) continue;
    _validEndTime = std::max(_validEndTime, event->validEndTIme);
    // The first event that yields a token decides; later ones add only their end time.
    if (token.empty()) token = TokenOf(*event);
  }
  _ticketRoot->SetActive(!token.empty());
  if (token.empty()) return;
  const auto goods = UserDataManager::MyUserData()->GetEventGoods(token);
  // A player without a record for this token has none of it, so the count reads 0.
  _ticketCount->SetText(std::to_string(goods ? goods->value : 0));
}

void UIList_GameEvent::OnLateFrame() {
  // Frames can come before SetData, when there is no end time to count to.
  if (!_eventListData) return;
  const int64_t seconds = SecondsUntil(_validEndTime);
  if (seconds <= 0) return Object()->SetActive(false);
  _remainTime->SetText(Qv::TimeUtils::FormatRemainTime(seconds, false, true, true));
}

DEFINE_COMPONENT(UIElement_EventBuffInfo)

void UIElement_EventBuffInfo::Describe(Fields& f) {
  FIELDS(f, _eventImage, _eventName, _eventDesc, _leastTimeDest, _timeColor);
}

void UIElement_EventBuffInfo::Init(const StageBuffData& pBuff, const StageBuffStat& pStat,
                                   const std::string& szActorTid) {
  const auto character = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(szActorTid);
  // For an unknown character the widget keeps what it showed before.
  if (!character) return;
  _eventImage->SetSprite(SpriteOf(character->iconData));
  _eventName->SetText(Localised(pBuff.nameLocale));

  std::vector<std::string> bonuses;
  for (const EquipmentStat& stat : pStat.affectStats) {
    bonuses.push_back(eActorStatParam::GetDescstring(stat.statType, stat.statValue, false, true));
  }
  // The description's locale text receives two arguments: the character's name and the coloured
  // list of bonuses.
  _eventDesc->SetText(Localised(pStat.descLocale, Localised(character->nameLocale),
                                "<color=#55FFFF>" + Strings::Join(", ", bonuses) + "</color>"));

  const std::string left = Qv::TimeUtils::FormatRemainTime(SecondsUntil(pBuff.validEndTIme), false, true, false);
  _leastTimeDest->SetText(Format("{0} {1}", Localised("Cmn_Remain_Time_Title"), Coloured(left, _timeColor)));
}

DEFINE_COMPONENT(UIList_BuffItem)

void UIList_BuffItem::Describe(Fields& f) {
  FIELDS(f, _button, m_BuffIcon, m_BuffIName, m_BuffICount);
  OPTIONAL_FIELDS(f, _toggleImg, _focused);
}

void UIList_BuffItem::OnWake() {
  _button->onClick.Add(this, &UIList_BuffItem::OnClickButton);
  // Brings the image in line with the flag, which starts as off.
  SetToggleImg(m_isBuffOn);
}

void UIList_BuffItem::SetData(Ptr<GameItemData_BuffItem> pItem) {
  m_buffItem = std::move(pItem);
  m_BuffIcon->SetSprite(SpriteOf(m_buffItem->iconData));
  m_BuffIName->SetText(Localised(m_buffItem->nameLocale));
  const auto stack = UserDataManager::MyUserData()->GetBuffItemState(m_buffItem->TId());
  // An item without a stack record counts as 0.
  m_BuffICount->SetText(std::to_string(stack ? stack->stackCount : 0));
}

void UIList_BuffItem::SetToggleImg(bool bOn) {
  // The flag changes only together with the image, so a row whose template lacks this optional
  // image stays off.
  if (!_toggleImg) return;
  _toggleImg->SetEnabled(bOn);
  m_isBuffOn = bOn;
}

void UIList_BuffItem::SetFocus(bool bFocus) { SafeActive(_focused, bFocus); }

void UIList_BuffItem::OnClickButton() {
  onClicked(m_buffItem);
  // The flag is read after the callback. A listener that calls SetToggleImg(true) therefore has
  // its choice turned to off here.
  SetToggleImg(!m_isBuffOn);
}
