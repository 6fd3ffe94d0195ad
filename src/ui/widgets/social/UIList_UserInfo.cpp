/*
 * Shows one user as a list row and passes taps on its buttons to the callbacks that the list has
 * set. Init stores the user and the last login, and Draw then chooses between the buttons of a
 * request and those of a friend and fills in the card, level, name and points. DrawStanding adds
 * the favourite and recommended marks to rows that are not requests. The login text is built from
 * _lastLogin apart from Draw, so it can be written again by itself when the language changes.
 */
#include "ui/widgets/social/UIList_UserInfo.h"

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "ui/screens/social/UIPopup_Friend.h"
#include "ui/screens/social/UIPopup_FriendInfo.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_UserInfo)

namespace {

constexpr int64_t kDay = 86400;
// In seconds, 999 * 86400 = 86,313,600. From there on the row says that there is no login record
// instead of counting days.
constexpr int64_t kNoRecord = 999 * kDay;
// The largest unit comes first because the first one that fits is taken. With minutes in front,
// 7200 seconds would read as 120 minutes.
constexpr std::pair<int64_t, const char*> kUnits[] = {{kDay, "UI_Day"}, {3600, "UI_Time"}, {60, "UI_Minute"}};

std::string LastAccessText(int64_t seconds) {
  // A login time that lies ahead of the current time gives a negative span and reads as connected.
  if (seconds < 0) return Localised("UI_Connect");
  if (seconds >= kNoRecord) return Localised("UI_Text_No_Login_Record");
  // The division drops the remainder: 7300 seconds are less than a day but at least 3600, so the
  // text gets 7300 / 3600 = 2. Below 60 no unit fits and the seconds themselves are shown.
  const auto unit = std::ranges::find_if(kUnits, [&](const auto& u) { return seconds >= u.first; });
  const std::string span =
      unit == std::end(kUnits) ? Localised("UI_Second", seconds) : Localised(unit->second, seconds / unit->first);
  // The units' texts end in a space, for use in a row.
  return Format("{0} {1} {2}", Localised("Friend_Text_Last_Access"), span.substr(0, span.find_last_not_of(' ') + 1),
                Localised("Friend_Text_Ago"));
}

}  // namespace

void UIList_UserInfo::Describe(Fields& f) {
  // Draw uses _charSlot without a null check, so a row has to have one.
  FIELDS(f, _charSlot);
  OPTIONAL_FIELDS(f, _button, _button_Accept, _button_Deny, _button_Favorite, _button_Delete, _levelDest, _nameDest);
  OPTIONAL_FIELDS(f, _pointDest, _loginTimeDest, _root_Point, _icon_Favorite, _icon_Recommend, _image_Favorite);
  OPTIONAL_FIELDS(f, _background, _sprite_OnFavorite, _sprite_OffFavorite, _sprite_Background);
}

void UIList_UserInfo::OnWake() {
  // `handler` points to the callback member rather than copying it. A tap therefore runs what the
  // member holds at that moment, with the user shown at that moment, and a recycled row needs no
  // new binding.
  const auto bind = [this](Ref<Button> button, Callback<Ptr<UserData>> UIList_UserInfo::*handler) {
    Qv::UIUtils::SafeAddClickEvent(button, {this, [this, handler] { (this->*handler)(_curUserData); }});
  };
  bind(_button, &UIList_UserInfo::onClick);
  bind(_button_Accept, &UIList_UserInfo::onAcceptClick);
  bind(_button_Deny, &UIList_UserInfo::onDenyClick);
  bind(_button_Favorite, &UIList_UserInfo::onFavoriteClick);
  bind(_button_Delete, &UIList_UserInfo::onDeleteClick);
}

void UIList_UserInfo::Init(Ptr<UserData> pUserData, bool bShowPoint, bool bFind, bool bPointByForce) {
  _curUserData = std::move(pUserData);
  // A user that is not a UserDataListed brings no login time. Without the reset, the next language
  // change would write the previous user's time into the row.
  _lastLogin.reset();
  if (const auto listed = _curUserData.As<UserDataListed>()) SetTime(listed->LastLoginTimestamp());
  Draw(bFind, bShowPoint, bPointByForce);
}

void UIList_UserInfo::Init(Ptr<UserDataFriendRequest> pUserData, bool bShowPoint, bool bPointByForce) {
  // Four arguments select the other overload, with bFind fixed to true.
  Init(std::move(pUserData), bShowPoint, true, bPointByForce);
}

void UIList_UserInfo::SetTime(int64_t nTime) {
  _lastLogin = nTime;
  ShowLastAccess();
}

void UIList_UserInfo::OnEnable() {
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIList_UserInfo::ShowLastAccess);
}

void UIList_UserInfo::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

// The span is worked out from the current time on each call, so a language change also brings the
// text up to date.
void UIList_UserInfo::ShowLastAccess() {
  if (!_lastLogin) return;
  const TimeSpan elapsed = NetworkManager::GetCurrentTime() - NetworkManager::TimeStampToClient(*_lastLogin);
  SafeSetText(_loginTimeDest, LastAccessText(static_cast<int64_t>(elapsed.TotalSeconds())));
}

void UIList_UserInfo::Draw(bool isRequest, bool showPoint, bool pointByForce) {
  SafeActive(_button_Accept, isRequest);
  SafeActive(_button_Deny, isRequest);
  SafeActive(_button_Favorite, !isRequest);
  SafeActive(_button_Delete, !isRequest);
  const Ptr<ServerData_Actor_Client> head = _curUserData ? _curUserData->HeadCharacter() : nullptr;
  SafeActive(_root_Point, showPoint && head);
  _charSlot->Init(head, {this, &UIList_UserInfo::OnClickCharCard});
  // Has to come before the early return below and also serves requests, which do not reach
  // DrawStanding. Otherwise a recycled row would keep the previous user's star and locked delete
  // button.
  ShowFavorite(false);
  // Without a head character the row shows a message in place of the name. Past this point
  // _curUserData is known to be set, as `head` came from it.
  if (!head) {
    SafeSetText(_levelDest, "");
    if (_nameDest) _nameDest->SetKey(showPoint ? "Cmn_Friend_NoSelectFriend" : "Cmn_Friend_DataisMissing");
    return;
  }

  SafeSetText(_levelDest, Format("LV.{0}", _curUserData->UserLevel()));
  SafeSetText(_nameDest, _curUserData->UserNickName());
  if (showPoint) {
    const auto& friends = UserDataManager::MyUserData()->UserDataFriendAndRequest();
    SafeSetText(_pointDest, Format("+{0}", friends->GetFriendshipRewardPoint(_curUserData->UniqueID(), !pointByForce)));
  }
  if (!isRequest) DrawStanding();
}

// Ties deletion to the mark: the delete button cannot be tapped while the user is a favourite.
void UIList_UserInfo::ShowFavorite(bool isFavorite) {
  SafeSetImage(_image_Favorite, isFavorite ? _sprite_OnFavorite : _sprite_OffFavorite);
  SafeSetInteractable(_button_Delete, !isFavorite);
}

void UIList_UserInfo::DrawStanding() {
  const auto asFriend = _curUserData.As<UserDataFriend>();
  const bool isFavorite = asFriend && asFriend->FriendData() && asFriend->FriendData()->favorite == 1;
  ShowFavorite(isFavorite);
  if (_sprite_Background.empty()) return;

  // A favourite is not looked up among the suggestions, so at most one of the two icons shows.
  const bool isRecommended =
      !isFavorite && std::ranges::any_of(UserDataManager::MyUserData()->SuggestedFriends(), [&](const auto& suggested) {
        return suggested->uniqueID == _curUserData->UniqueID();
      });
  SafeActive(_icon_Favorite, isFavorite);
  SafeActive(_icon_Recommend, isRecommended);
  // Index into _sprite_Background. A list too short for the look falls back to its first sprite:
  // with two sprites, a recommended user gets sprite 0.
  const size_t look = isFavorite ? 1 : isRecommended ? 2 : 0;
  SafeSetImage(_background, _sprite_Background[look < _sprite_Background.size() ? look : 0]);
}

void UIList_UserInfo::OnClickCharCard(Ref<UIList_Slot_Actor>) {
  if (!_curUserData) return;
  // The row may show someone else by the time the reply arrives, so the callback keeps its own
  // pointer to the user that was tapped.
  const auto show = [user = _curUserData](const Ptr<ServerData_UserFriendDetail>& details) {
    if (!details) return;
    if (const auto info = Qv::Utils::OpenScreen("UIPopup_FriendInfo").As<UIPopup_FriendInfo>())
      info->SetUser(user, details);
  };
  UserDataManager::MyUserData()->RequestGetFriendMoreDetail(_curUserData->UniqueID(), {this, show});
}

void UIList_UserInfo::onUpdateItem(int index) {
  if (const auto screen = Qv::QvUIManager::GetUIPopup<UIPopup_Friend>()) screen->SetData(this, index);
}
