/*
 * Lobby buttons that open screens, some of them behind a condition. The screen buttons share one
 * click path: a subclass supplies CheckCondition to lock itself and OnPopupOpen to initialise the
 * popup it is given. The clan button instead works through server requests, one chain for its
 * click and another, started on enable, for its dot. The notice component wires two plain buttons,
 * to a popup and to a web address.
 */
#include "ui/lobby/menu/MenuButtons.h"

#include "engine/ui/UI.h"
#include "framework/core/data/Extension_String.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Attendance.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/ClanCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/platform/APIManager.h"
#include "ui/lobby/system/UIPopup_NotificationList.h"
#include "ui/screens/social/UIPopup_ClanLobby.h"
#include "ui/screens/social/UIPopup_ClanSearch.h"
#include "ui/screens/stage/map/UIPopup_StageSelect.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"
#include "ui/screens/store/UIPopup_Attendance.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopupCallRegister_MainMenu)
DEFINE_COMPONENT(UIPopupCallRegister_AccountLevel)
DEFINE_COMPONENT(UIPopupCallRegister_MainMenu_Adventure)
DEFINE_COMPONENT(UIPopupCallRegister_MainMenu_Team)
DEFINE_COMPONENT(UIPopupCallRegister_MainMenu_Attendance)
DEFINE_COMPONENT(UIPopupCallRegister_Clan)
DEFINE_COMPONENT(UIPopupCallRegister_Notice)

using namespace Drawing;
using Qv::QvUIManager;

// A screen that is available takes the base class's path. For one that is not, the notice appears
// only if the condition holds, so a locked button stays silent.
void UIPopupCallRegister_MainMenu::OnClicked() {
  if (Qv::Utils::IsScreenAvailable(_popupAddress)) return Base::OnClicked();
  if (CheckCondition()) Qv::Utils::ShowNotAvailable();
}

void UIPopupCallRegister_AccountLevel::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _conditionEnvVar);
  OPTIONAL_FIELDS(f, _descriptionDest);
}

void UIPopupCallRegister_AccountLevel::OnEnable() {
  // Has to come first, as both the text and the level check below read the number it stores.
  _requiredLevel = GameTable_EnvVars::GetVarInt(Qv::Extension_String::ToEnum<eGameEnvVar::e>(_conditionEnvVar));
  ShowRequiredLevel();
  // A text made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIPopupCallRegister_AccountLevel::ShowRequiredLevel);
  // Called for its side effect: it shows or hides the level text, and the result is not needed
  // here.
  CheckCondition();
}

// Takes back the subscription that OnEnable made, so a disabled button no longer rewrites its
// text. The next enable subscribes again and redraws the text in the language of that moment.
void UIPopupCallRegister_AccountLevel::OnDisable() {
  Base::OnDisable();
  Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this);
}

void UIPopupCallRegister_AccountLevel::ShowRequiredLevel() {
  SafeSetText(_descriptionDest, Localised("Account_Text_Content_Open_User_Level", _requiredLevel));
}

bool UIPopupCallRegister_AccountLevel::CheckCondition() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without user data the button counts as locked. With a required level of 10, level 9 is locked
  // and level 10 is open.
  const bool open = me && me->UserLevel() >= _requiredLevel;
  SafeActive(_descriptionDest, !open);
  return open;
}

void UIPopupCallRegister_MainMenu_Adventure::OnPopupOpen(Ref<Qv::UIPopup> pPopup) {
  // The popup arrives as its base type, and one of another type is left as it is.
  if (const auto map = pPopup.As<UIPopup_StageSelect>()) map->Init(-1, eDifficulty::Normal);
}

void UIPopupCallRegister_MainMenu_Team::OnPopupOpen(Ref<Qv::UIPopup> pPopup) {
  if (const auto squads = pPopup.As<UIPopup_SquadSelect>()) squads->Init(nullptr, false, -1);
}

void UIPopupCallRegister_MainMenu_Attendance::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _allClearDisable);
}

bool UIPopupCallRegister_MainMenu_Attendance::CheckCondition() {
  // With the flag off the button never locks, not even before the user data is there.
  if (!_allClearDisable) return true;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me || !me->ContentUpdateByData()) return false;
  const auto records = me->ContentUpdateByData()->attendances;
  // A record serves only to name a board, whose progress is then looked up by that id. Null
  // records and boards missing from the user data or the table count as collected, so with no
  // records at all the button is locked.
  return std::ranges::any_of(records, [&me](const Ptr<ServerData_Attendance>& record) {
    const Ptr<ServerData_Attendance> board = record ? me->GetAttendanceData(record->attendId, false) : nullptr;
    const auto table = board ? GameTable_Attendance::Instance()->FindAttendanceData(board->attendId) : nullptr;
    // One unfinished board is enough. With 7 rewards in the set, a count of 6 keeps the button
    // open and a count of 7 does not.
    return table && board->cnt < std::ssize(table->FindRewardsData(board->setId));
  });
}

void UIPopupCallRegister_MainMenu_Attendance::OnPopupOpen(Ref<Qv::UIPopup> pPopup) {
  if (const auto boards = pPopup.As<UIPopup_Attendance>()) boards->Init(false);
}

void UIPopupCallRegister_Clan::OnClicked() {
  const Ref<Qv::UIPopup> top = QvUIManager::GetLastUIPopup(true);
  // Ignores the click while an earlier one awaits its reply, or when a clan screen is already on
  // top.
  if (m_waitResposne || top.As<UIPopup_ClanSearch>() || top.As<UIPopup_ClanLobby>()) return;
  QvUIManager::CloseAllPopup();
  // Set before the request goes out, so the reply handler is what clears it.
  m_waitResposne = true;
  UserDataManager::MyUserData()->RequestGetClanID({this, &UIPopupCallRegister_Clan::OnResponse_GetClanId});
}

void UIPopupCallRegister_Clan::OnResponse_GetClanId(Ptr<ServerResponse_GetClanId> reply) {
  // Cleared ahead of the null check, so that a missing reply also makes the button usable again.
  m_waitResposne = false;
  if (!reply) return;
  if (reply->clanId < 0) {
    if (const auto search = Qv::Utils::OpenScreen<UIPopup_ClanSearch>()) search->Init();
  } else if (const auto clan = Qv::Utils::OpenScreen<UIPopup_ClanLobby>()) {
    clan->Init(reply->clanId, false);
  }
}

// Starts the chain behind the dot: clan detail first, then, for those who run the clan, the list
// of applications. Without a user, a clan or a current channel, the dot goes out at once and
// nothing is requested.
void UIPopupCallRegister_Clan::OnEnable() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me || me->ClanID() < 1 || OptionManager::State()->currentChannelID.empty())
    return SafeActive(m_reddotApplyList, false);
  me->RequestGetClanDetail(me->ClanID(), false, {this, &UIPopupCallRegister_Clan::OnResponse_GetClanDetail});
}

void UIPopupCallRegister_Clan::OnResponse_GetClanDetail(Ptr<ServerResponse_GetClanDetail> reply) {
  // A failed reply ends the chain and leaves the dot as it was.
  if (!reply || !reply->IsSuccess()) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool runsTheClan = std::ranges::any_of(reply->members, [&](const Ptr<ServerData_ClanMember>& member) {
    // The member's uid is a number and the user's own id is text, hence the conversion before
    // comparing.
    return std::to_string(member->uid) == me->UniqueID() &&
           (member->empowerType == ClanMemberTypeEnum::master || member->empowerType == ClanMemberTypeEnum::subMaster);
  });
  if (!runsTheClan) return SafeActive(m_reddotApplyList, false);
  me->RequestClanRequestReceived(me->ClanID(), {this, &UIPopupCallRegister_Clan::OnResponse_ApplyListRequestRecevied});
}

void UIPopupCallRegister_Clan::OnResponse_ApplyListRequestRecevied(Ptr<ServerResponse_ClanRequestRecevied> reply) {
  // Only a reply that carries a list changes the dot: an empty list hides it, an absent one leaves
  // it alone.
  if (reply && !reply->requestList.IsNull()) SafeActive(m_reddotApplyList, !reply->requestList.empty());
}

void UIPopupCallRegister_Notice::Describe(Fields& f) {
  FIELDS(f, _communityAddress);
  OPTIONAL_FIELDS(f, m_noticeBtn, m_guideBtn);
}

void UIPopupCallRegister_Notice::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(m_noticeBtn, {this, &UIPopupCallRegister_Notice::OnClick_Notice});
  Qv::UIUtils::SafeAddClickEvent(m_guideBtn, {this, &UIPopupCallRegister_Notice::OnClick_Guide});
}

void UIPopupCallRegister_Notice::OnClick_Notice() {
  if (const auto notices = QvUIManager::OpenPopup<UIPopup_NotificationList>()) notices->Init();
}

void UIPopupCallRegister_Notice::OnClick_Guide() {
  // The error below is logged only when there is no manager to open the address.
  if (const Ref<APIManager> services = APIManager::GetInstace()) return services->ShowUrl(_communityAddress);
  Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "#로그 [UIPopupCallRegister_Notice] APIManager is null");
}
