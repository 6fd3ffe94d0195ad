/*
 * Draws one player's name, id, level, experience and face, and keeps a shield image and two button
 * groups in step with the open popups. Init binds a UserData: it drops the old subscription,
 * subscribes RefreshAll to the new user and draws at once. Disabling unsubscribes but remembers
 * the user, so enabling can bind the same one again. The shield and the buttons are polled each
 * frame instead, from the popup manager. NicknameChanger is a smaller component that follows only
 * the local player's nickname.
 */
#include "ui/lobby/home/UIElement_UserProfile.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/social/UIPopup_Find.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIElement_UserProfile)
DEFINE_COMPONENT(NicknameChanger)

using namespace Drawing;
using Qv::QvUIManager;

static constexpr float kDimmedAlpha = 0.78f;

static bool IsUpdateNoticeOpen() { return QvUIManager::IsOpened("UIPopup_UpdateNotice"); }

// Falls back to the blank sprite both for a missing character and for one whose id has no entry in
// the actor table.
static Ptr<Sprite> FaceOf(const Ptr<ServerData_Actor_Client>& character) {
  if (!character) return GameDefine::GetBlankSprite();
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, std::string(character->charTid));
  return definition ? SpriteOf(definition->iconData) : GameDefine::GetBlankSprite();
}

void UIElement_UserProfile::Describe(Fields& f) {
  FIELDS(f, _expTextByPercent, _showMyProfile);
  OPTIONAL_FIELDS(f, _nameDest, _uniqueIDDest, _lvDest, _expTextDest, _expSliderDest, _userProfIcon, _mousePreventer,
                  _showProfileBtn, _menuBtn, _lobbyOverMenu, _popupOverMenu);
}

void UIElement_UserProfile::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(_showProfileBtn, {this, &UIElement_UserProfile::OnClickChangeHeadChar});
  Qv::UIUtils::SafeAddClickEvent(_menuBtn, {this, &UIElement_UserProfile::OnClickMenu});
  if (_showMyProfile) Init(UserDataManager::MyUserData());
}

void UIElement_UserProfile::OnEnable() {
  // The argument is passed by value, so the user survives Release(true) clearing the field inside
  // Init. This also redraws whatever changed while the component was disabled.
  Init(_curUserData);
  if (const auto me = UserDataManager::MyUserData())
    me->onUserNicknameChanged.Add(this, &UIElement_UserProfile::RefreshAll);
}

void UIElement_UserProfile::OnDisable() {
  if (const auto me = UserDataManager::MyUserData()) me->onUserNicknameChanged.RemoveAll(this);
  Release(false);
}

void UIElement_UserProfile::Init(Ptr<UserData> pUser) {
  Release(true);
  _curUserData = std::move(pUser);
  if (_curUserData) _curUserData->onUserDataRefreshed.Add(this, &UIElement_UserProfile::RefreshAll);
  RefreshAll();
}

void UIElement_UserProfile::Release(bool bReset) {
  if (_curUserData) _curUserData->onUserDataRefreshed.RemoveAll(this);
  if (bReset) _curUserData = nullptr;
}

void UIElement_UserProfile::RefreshAll() {
  // With no user the widgets keep what they last showed; nothing is blanked.
  if (!_curUserData) return;
  SafeSetText(_nameDest, _curUserData->UserNickName());
  SafeSetText(_uniqueIDDest, _curUserData->UniqueID());
  SafeSetText(_lvDest, Format("{0}", _curUserData->UserLevel()));
  SafeSetImageFill(_expSliderDest, _curUserData->UserExpRatio());
  SafeSetText(_expTextDest, ExperienceText());
  SafeSetImage(_userProfIcon, FaceOf(_curUserData->HeadCharacter()));
}

// Needs a current user, which RefreshAll has checked. The table holds running totals, so the total
// of the level below is subtracted from both numbers: at level 3, with 300 for level 2, 700 for
// level 3 and 450 earned, it shows 150 of 400.
std::string UIElement_UserProfile::ExperienceText() const {
  if (_expTextByPercent) return Localised("UI_Percent", _curUserData->UserExpRatio() * 100);
  const int level = _curUserData->UserLevel();
  const uint32_t floor = GameTable_EnvVars::GetUserExpByUserLv(level - 1);
  return Localised("UI_Exp", _curUserData->UserExp() - floor, GameTable_EnvVars::GetUserExpByUserLv(level) - floor);
}

// No popup or an open update notice means no shield, even when the manual flag is set. A
// fullscreen popup needs none either, unless the flag asks for it. Otherwise the flag picks the
// clear shield over the dimmed one.
UIElement_UserProfile::Blocker UIElement_UserProfile::WantedBlocker() {
  const Ref<Qv::UIPopup> top = QvUIManager::GetLastUIPopup(true);
  const bool manual = QvUIManager::PreventGlobalTopClickManually;
  if (!top || (top->IsFullscreenPopup() && !manual) || IsUpdateNoticeOpen()) return Blocker::None;
  return manual ? Blocker::Clear : Blocker::Dimmed;
}

void UIElement_UserProfile::OnFrame() {
  // WantedBlocker does not return Unset, so the first frame applies its result whatever it is;
  // later frames touch the image only on a change. Clear leaves the image active at alpha 0.
  if (const Blocker blocker = WantedBlocker(); blocker != nPrevMousePrevent) {
    nPrevMousePrevent = blocker;
    SafeSetColor(_mousePreventer, Color::Black().WithAlpha(blocker == Blocker::Dimmed ? kDimmedAlpha : 0));
    SafeActive(_mousePreventer, blocker != Blocker::None);
  }
  const int popups = QvUIManager::OpenedPopupCount();
  // The update notice alone still counts as the lobby; with a second popup over it the count is 2
  // and the popup buttons take over.
  const bool inLobby = popups == 0 || (popups == 1 && IsUpdateNoticeOpen());
  SafeActive(_lobbyOverMenu, inLobby);
  SafeActive(_popupOverMenu, !inLobby);
}

void UIElement_UserProfile::OnClickChangeHeadChar() {
  // Compares the objects themselves, so a click on another player's profile does nothing.
  if (_curUserData && _curUserData.Get() == UserDataManager::MyUserData().Get())
    Qv::Utils::OpenScreen("UIPopup_MyProfile");
}

void UIElement_UserProfile::OnClickMenu() {
  if (const auto bar = UIFeature_GlobalHeadline::Instanced()) bar->HeadlineMenu()->OpenMenu();
}

void NicknameChanger::Describe(Fields& f) { OPTIONAL_FIELDS(f, _text); }

void NicknameChanger::OnWake() {
  if (!_text) _text = GetComponent<Text>();
  if (!_text) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("[{0}] this object is have no Text", ObjectName()));
    // Without a text there is nothing to show, so the component removes itself before a click
    // handler is registered.
    return DestroyComponent();
  }
  Qv::UIUtils::SafeAddClickEvent(GetComponent<Button>(), {this, &NicknameChanger::OnClickButton});
}

void NicknameChanger::OnEnable() {
  if (const auto me = UserDataManager::MyUserData()) me->onUserNicknameChanged.Add(this, &NicknameChanger::Refresh);
  // Changes made while disabled were not heard, so the text is read afresh.
  Refresh();
}

void NicknameChanger::OnDisable() {
  if (const auto me = UserDataManager::MyUserData()) me->onUserNicknameChanged.RemoveAll(this);
}

void NicknameChanger::Refresh() {
  if (const auto me = UserDataManager::MyUserData()) SafeSetText(_text, me->UserNickName());
}

void NicknameChanger::OnClickButton() {
  if (const auto dialog = UIPopup_Find::OpenForNickname()) dialog->refresh = {this, &NicknameChanger::Refresh};
}
