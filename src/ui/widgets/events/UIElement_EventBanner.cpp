/*
 * Turns a tap on a lobby banner into the screen that the banner advertises. Init stores the banner
 * and its picture, and the tap chooses a target by the banner's event type. The helpers look up
 * the event or pass before they open a screen, so an id that matches nothing opens none.
 */
#include "ui/widgets/events/UIElement_EventBanner.h"

#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "startup/platform/APIManager.h"
#include "ui/lobby/system/UIPopup_NotificationList.h"
#include "ui/screens/store/UIPopup_BattlePass.h"
#include "ui/screens/store/UIPopup_GameEvent.h"
#include "ui/screens/store/UIPopup_Store_Actor.h"

using Qv::Utils::OpenScreen;

namespace {

void OpenSummons(bool characters) {
  const auto store = OpenScreen<UIPopup_Store_Actor>();
  if (!store) return;
  // The store is switched to equipment before its category is opened; characters need no such
  // step.
  if (!characters) store->OnOpenEquipStore();
  store->OpenCategory(characters);
}

void OpenEvent(const std::string& eventListTid) {
  for (const Ptr<EventListData>& event : GameTable_Event::Instance()->EventList()) {
    // The first entry that matches is opened and ends the search. The false sets this apart from
    // the past event entries, which open the same hub with true.
    if (!event->CheckEqual(eventListTid)) continue;
    if (const auto hub = OpenScreen<UIPopup_GameEvent>()) hub->Init(event, false);
    return;
  }
}

void OpenPass(const std::string& passTid) {
  const auto pass = GameTable_BattlePass::Instance()->GetPassDataWithTid(passTid);
  // Checked before the screen opens, so that an unknown pass does not leave an unfilled screen
  // behind.
  if (!pass) return;
  if (const auto screen = OpenScreen<UIPopup_BattlePass>()) screen->Init(pass);
}

}  // namespace

DEFINE_COMPONENT(UIElement_EventBanner)

void UIElement_EventBanner::Describe(Fields& f) { FIELDS(f, m_bannerImage, m_bannerBtn); }

void UIElement_EventBanner::OnStart() { m_bannerBtn->onClick.Add(this, &UIElement_EventBanner::OnPopupOpen); }

void UIElement_EventBanner::Init(Ptr<EventBanner> pBanner, Ptr<Sprite> pSprite) {
  m_eventBanner = std::move(pBanner);
  m_bannerImage->SetSprite(std::move(pSprite));
}

void UIElement_EventBanner::OnPopupOpen() {
  // A banner without data ignores the tap.
  if (!m_eventBanner) return;
  // Its meaning depends on the type: an event list id for DUNGEON, an address for URL, a pass id
  // for BATTLEPASS. The other cases do not read it.
  const std::string& parameter = m_eventBanner->parameter;
  switch (m_eventBanner->eventType) {
    case eGameEventType::NOTICE:
      if (const auto notices = OpenScreen<UIPopup_NotificationList>()) notices->Init();
      break;
    case eGameEventType::STORE_ACTOR: OpenSummons(true); break;
    case eGameEventType::STORE_EQUIP: OpenSummons(false); break;
    case eGameEventType::DUNGEON: OpenEvent(parameter); break;
    case eGameEventType::URL:
      if (const auto services = APIManager::Instanced(); services && !parameter.empty()) services->ShowUrl(parameter);
      break;
    case eGameEventType::BATTLEPASS: OpenPass(parameter); break;
    // Types without a case here do nothing when tapped.
    default: break;
  }
}
