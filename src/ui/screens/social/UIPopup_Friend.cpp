/*
 * Runs the friends screen with its three tabs: friends, received requests and the search by
 * nickname. The two list tabs first ask the player state for fresh data in a routine, then
 * RefreshByTab sets _friendTabState, counts the entries and has the scroll view draw its rows
 * through SetData. Taps on a row send a request; when it succeeds, the handler changes the local
 * friend data and draws the tab again. The friendship points and the box they buy are shown with
 * the friend list.
 */
#include "ui/screens/social/UIPopup_Friend.h"

#include <optional>

#include "base/Sort.h"
#include "battle/modes/GameRule.h"
#include "engine/ui/UI.h"
#include "engine/ui/controls/RecyclingScrollView.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/social/UIList_UserInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Friend)

namespace {

// With the step below 300 counted down to 0 inclusive, a list is awaited for at most 301 x 0.05,
// about 15 seconds.
constexpr float kListWaitStep = 0.05f;
constexpr int kListWaitSteps = 300;

Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }
const Ptr<UserDataFriendAndRequest>& FriendData() { return Me()->UserDataFriendAndRequest(); }

// The number of slots depends on the player's level, so it is worked out anew for each drawing.
int FriendSlots() { return GameTable_EnvVars::GetTotalProvideFriendCountByLv(Me()->UserLevel()); }

/// The screen's own words for the refusals that a search and a request share.
std::optional<std::string> RefusalKey(eServerResult::e code) {
  switch (code) {
    case eServerResult::GameErr_FriendNotFound: return "Friend_Text_Error_Search";
    case eServerResult::GameErr_FriendAlreadyExist: return "Friend_Text_Error_Already_Registered";
    case eServerResult::GameErr_FriendAlreadyRequested: return "Friend_Text_Error_Already_Requested";
    // No key leaves the fallback to the caller: the search shows a general error, a friend request
    // the server code's own text.
    default: return std::nullopt;
  }
}

template <class Map>
auto EntryAt(const Map& map, int index) -> typename Map::mapped_type {
  // Turns a row number into an entry by walking the map in its own order, so the rows follow that
  // order. Of 3 entries, index 2 gives the last and index 3 gives null, as may happen when the
  // list has shrunk.
  if (index < 0 || index >= std::ssize(map)) return nullptr;
  return std::next(map.begin(), index)->second;
}

}  // namespace

void UIPopup_Friend::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dynamicScrollView, _text_SlotCount, _text_FindSlotCount, _root_Present, _slider_Present, _text_Present,
         _button_Present, _recieveDescObject, _root_None, _root_Friend, _root_Find, _button_FriendList,
         _button_ReceiveList, _button_Find, _root_Error, _text_Error, _find_User, _find_Input, _find_Button);
  // This button's handler is not added in OnAwake like the others but registered here.
  METHODS(f, OnClickAllReceiveBtn);
}

void UIPopup_Friend::OnAwake() {
  _button_FriendList->onClick.Add(this, &UIPopup_Friend::OnClickFriendList);
  _button_ReceiveList->onClick.Add(this, &UIPopup_Friend::OnClickReceiveList);
  _button_Find->onClick.Add(this, &UIPopup_Friend::OnClickFindBtn);
  _button_Present->onClick.Add(this, &UIPopup_Friend::OnClickPresentBtn);
  _find_Button->onClick.Add(this, &UIPopup_Friend::OnClickFindUserBtn);
}

// Opens on the friend list, whichever tab was showing last.
void UIPopup_Friend::OnOpen() { OnClickFriendList(); }

void UIPopup_Friend::OnClickFriendList() { _listRoutine = StartRoutine(OnClickFriendListInternal(false)); }

void UIPopup_Friend::OnClickReceiveList() { _listRoutine = StartRoutine(OnClickFriendListInternal(true)); }

void UIPopup_Friend::OnClickFindBtn() { RefreshByTab(eFriendTabState::Find); }

// The player state sends no list request within ten seconds of the last; then the tab is drawn from what it has.
Routine UIPopup_Friend::OnClickFriendListInternal(bool receiveList) {
  // The routine and the callback share the flag through a Ptr, so an answer that arrives after the
  // wait has run out still has something valid to write to.
  const auto waiting = New<bool>(true);
  // False means that no request went out and the callback is not worth waiting for.
  if (Me()->UpdateFriendList({this, [waiting] { *waiting = false; }})) {
    // Checks the flag between short pauses. When the time runs out the tab is drawn all the same,
    // from the data at hand.
    for (int left = kListWaitSteps; left >= 0 && *waiting; --left) co_await RealSeconds(kListWaitStep);
  }
  RefreshByTab(receiveList ? eFriendTabState::ReceiveList : eFriendTabState::FriendList);
}

void UIPopup_Friend::RefreshTab() {
  // The button of the open tab is the one that cannot be pressed.
  _button_FriendList->SetInteractable(_friendTabState != eFriendTabState::FriendList);
  _button_ReceiveList->SetInteractable(_friendTabState != eFriendTabState::ReceiveList);
  _button_Find->SetInteractable(_friendTabState != eFriendTabState::Find);
}

int UIPopup_Friend::FriendCount() const { return static_cast<int>(FriendData()->FriendDic().size()); }

void UIPopup_Friend::RefreshByTab(eFriendTabState eState) {
  _root_Friend->SetActive(eState != eFriendTabState::Find);
  _root_Find->SetActive(eState == eFriendTabState::Find);
  _root_None->SetActive(false);
  // Has to be set before the scroll view refreshes, since SetData decides by it what kind of entry
  // a row shows.
  _friendTabState = eState;
  RefreshTab();
  if (eState == eFriendTabState::Find) {
    _root_Error->SetActive(false);
    _find_User->Object()->SetActive(false);
    _find_Input->SetText("");
    // The search tab has no list, points or slot count to draw; it just starts without an old
    // result, error or input.
    return;
  }

  _root_Present->SetActive(eState == eFriendTabState::FriendList);
  _recieveDescObject->SetActive(eState == eFriendTabState::ReceiveList);
  RefreshPresent();
  const std::string slots = Format("{0} / {1}", FriendCount(), FriendSlots());
  _text_SlotCount->SetText(slots);
  _text_FindSlotCount->SetText(slots);

  int count = 0;
  if (eState == eFriendTabState::FriendList) {
    // The count must come from the same list that SetData indexes, or rows would be left blank or
    // entries left out.
    count = static_cast<int>(FriendData()->DataFriendSortingList(true).size());
    // The hint for an empty list belongs to the friends; an empty request list just has no rows.
    _root_None->SetActive(count < 1);
  } else {
    // Called before counting, so that the count includes whatever it changes at once.
    Me()->UpdateFriendRequestList();
    count = static_cast<int>(FriendData()->FriendRequestDic().size());
  }
  _dynamicScrollView->SetTotalCount(count);
  _dynamicScrollView->Refresh();
}

void UIPopup_Friend::SetData(Ref<UIList_UserInfo> pRow, int nIndex) {
  if (_friendTabState == eFriendTabState::FriendList) {
    const auto friends = FriendData()->DataFriendSortingList(true);
    // A row asked for beyond the end is left as it is.
    if (nIndex < 0 || nIndex >= std::ssize(friends)) return;
    pRow->Init(friends[nIndex], false, false, false);
    // Set on every fill, because the scroll view reuses its rows for other entries.
    pRow->onFavoriteClick = {this, &UIPopup_Friend::OnClickedFavorite};
    pRow->onDeleteClick = {this, &UIPopup_Friend::OnClickedDelete};
  } else if (_friendTabState == eFriendTabState::ReceiveList) {
    const Ptr<UserDataFriendRequest> request = EntryAt(FriendData()->FriendRequestDic(), nIndex);
    if (!request) return;
    pRow->Init(request, false, false);
    pRow->onAcceptClick = {this, &UIPopup_Friend::OnClickedAccept};
    pRow->onDenyClick = {this, &UIPopup_Friend::OnClickedDeny};
  }
}

void UIPopup_Friend::RefreshFriendRequestUserData(const std::string& szUserID, bool bIsFriend) {
  // Goes through just the rows that exist at the moment. A user scrolled out of view needs no
  // redraw, as SetData reads the current data when the row comes back.
  for (const Ref<SceneObject>& object : _dynamicScrollView->LiveRows()) {
    const Ref<UIList_UserInfo> row = object->GetComponent<UIList_UserInfo>();
    if (!row || !row->CurUserData() || row->CurUserData()->UniqueID() != szUserID) continue;
    if (bIsFriend) {
      const auto& friends = FriendData()->FriendDic();
      // If the user has left the list in the meantime, the row keeps what it shows.
      if (const auto found = friends.find(szUserID); found != friends.end())
        row->Init(found->second, false, false, false);
    } else {
      const auto& requests = FriendData()->FriendRequestDic();
      if (const auto found = requests.find(szUserID); found != requests.end()) row->Init(found->second, false, false);
    }
    // Ids are unique, so the first match is the one to redraw.
    return;
  }
}

void UIPopup_Friend::RefreshPresent() {
  const int points = Me()->GetCurrentFriendshipPoint();
  const int needed = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_MAX_GAUGE_VALUE);
  _text_Present->SetText(Format("{0} / {1}", points, needed));
  // With 100 needed, 40 points fill 0.4 of the bar and 250 are capped at 1, while the text still
  // reads "250 / 100". The test for zero avoids a division by a missing setting.
  _slider_Present->SetFillAmount(needed > 0 ? std::min(1.0f, static_cast<float>(points) / needed) : 0);
  // Whole-number division: with 100 needed, 99 points give 0 and leave the button off, 100 give 1
  // and switch it on.
  _button_Present->SetInteractable(needed > 0 && points / needed > 0);
}

void UIPopup_Friend::OnClickPresentBtn() {
  const std::string box = GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_RANDOMBOX_FRIENDSHIP_REWARD_01);
  Me()->RequestUseFriendshipPoint({box}, {this, &UIPopup_Friend::OnResponseUseFriendship});
}

void UIPopup_Friend::OnResponseUseFriendship(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  if (pResponse->rewards) {
    if (const auto result = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>("UIPopup_RandomBoxResult"))
      result->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete", true);
  }
  // Drawn again after every successful answer, with or without rewards to show, because the points
  // have changed.
  RefreshPresent();
}

void UIPopup_Friend::OnClickedFavorite(Ptr<UserData> pUser) {
  // Remembered for the answer's handler, which finds the friend through it. The cast gives null
  // for a user who is not a friend.
  _selectDataFriend = pUser.As<UserDataFriend>();
  if (!_selectDataFriend || !_selectDataFriend->FriendData()) return;
  // Asks for the opposite of the present state: 1 becomes false, any other value true.
  const bool favourite = _selectDataFriend->FriendData()->favorite != 1;
  Me()->RequestFavoriteFriend({_selectDataFriend->FriendData()->friendUid}, favourite,
                              {this, &UIPopup_Friend::OnResponseFavoriteFriend});
}

void UIPopup_Friend::OnResponseFavoriteFriend(Ptr<ServerResponse_FavoriteFriend> pResponse) {
  if (!pResponse || !pResponse->IsSuccess() || !_selectDataFriend || !_selectDataFriend->FriendData()) return;
  FriendData()->FavoriteFriend(_selectDataFriend->FriendData()->friendUid, _selectDataFriend->FriendData()->favorite);
  RefreshByTab(eFriendTabState::FriendList);
}

void UIPopup_Friend::OnClickedDelete(Ptr<UserData> pUser) {
  // The friend travels in the callback, and _selectDataFriend changes only on a yes, so backing
  // out leaves the selection alone.
  const Ptr<UserDataFriend> chosen = pUser.As<UserDataFriend>();
  if (!chosen) return;
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) {
    notice->Set("Friend_Text_Guide_Friend_Delete", "Cmn_Yes_Btn", "Cmn_No_Btn",
                {this,
                 [this, chosen] {
                   _selectDataFriend = chosen;
                   DeleteSelected();
                 }},
                nullptr);
  }
}

void UIPopup_Friend::DeleteSelected() {
  if (!_selectDataFriend || !_selectDataFriend->FriendData()) return;
  Me()->RequestDeleteFriend({_selectDataFriend->FriendData()->friendUid},
                            {this, &UIPopup_Friend::OnResponseDeleteFriend});
}

void UIPopup_Friend::OnResponseDeleteFriend(Ptr<ServerResponse_DeleteFriend> pResponse) {
  if (!pResponse || !pResponse->IsSuccess() || !_selectDataFriend || !_selectDataFriend->FriendData()) return;
  // The friend leaves the local list only once the server has agreed; the redraw then recounts
  // rows and slots.
  FriendData()->DeleteFriend(_selectDataFriend->FriendData()->friendUid);
  RefreshByTab(eFriendTabState::FriendList);
}

void UIPopup_Friend::OnClickFindUserBtn() {
  // The last result goes first, so that it cannot be mistaken for the answer to the new search.
  _find_User->Object()->SetActive(false);
  const std::string nickname = _find_Input->GetText();
  if (nickname.empty()) return;
  if (Qv::Utils::CheckSpecialChar(nickname)) return SetFindError("Friend_Text_Error_Word");
  // Refused here without asking the server, like a name with characters that are not allowed.
  if (nickname == Me()->UserNickName()) return SetFindError("Friend_Text_Error_Oneself");
  Me()->RequestFindFriendByNickname(nickname, {this, &UIPopup_Friend::OnResponseFindFriendByNickname});
}

void UIPopup_Friend::OnResponseFindFriendByNickname(Ptr<ServerResponse_FindFriendByNickname> pResponse) {
  if (!pResponse) return;
  if (pResponse->IsSuccess() && !pResponse->friends.empty()) {
    _root_Error->SetActive(false);
    _find_User->Object()->SetActive(true);
    // Only the first match is shown, since the tab has a single row for the result.
    const Ptr<ServerData_UserFriend>& found = pResponse->friends.front();
    const auto user = New<UserDataFriend>(nullptr);
    // The row works on player data, so the server's entry is converted first; the last login is
    // set in a step of its own.
    user->ParseServerUserData(found, true);
    user->SetLastLoginTimestamp(found->lastLoginTimestamp);
    _find_User->Init(user, false, true, false);
    // In this row accepting means sending a friend request, and there is nothing to deny.
    _find_User->onAcceptClick = {this, &UIPopup_Friend::OnClickedFriendRequest};
    _find_User->onDenyClick = nullptr;
    return;
  }
  // Refusals end here, and so does a success that names nobody.
  SetFindError(RefusalKey(pResponse->Code()).value_or("Cmn_Unknown_Error"));
}

void UIPopup_Friend::SetFindError(const std::string& szKey) {
  _root_Error->SetActive(true);
  _text_Error->SetText(Localised(szKey));
}

void UIPopup_Friend::OnClickedFriendRequest(Ptr<UserData> pUser) {
  if (!pUser) return;
  // Passes the size the list would have afterwards: with 29 friends it asks whether 30 are
  // allowed.
  if (!Me()->CanAddFriend(FriendCount() + 1)) return SetFindError("GameErr_FriendSlotIsFull");
  Me()->RequestFriendRequest(pUser->UniqueID(), {this, &UIPopup_Friend::OnResponseFriendRequest},
                             New<FriendRequestProcessResult>());
}

// Refusals of friend calls come without the server link's error dialog, so the screen tells them itself.
void UIPopup_Friend::OnResponseFriendRequest(Ptr<ServerResponse_FriendRequest> pResponse,
                                             Ptr<FriendRequestProcessResult> pResult) {
  if (!pResponse) return;
  const eServerResult::e code = pResponse->Code();
  // Success and refusal both become a text key, because the two are shown in the same place.
  const std::string key = pResponse->IsSuccess() ? "Friend_Text_Friends_Request"
                                                 : RefusalKey(code).value_or(eServerResult::GetLocalKey(code));
  // The player may have changed tabs while waiting. The search area is hidden then, so the text
  // goes into a notice instead.
  if (_friendTabState != eFriendTabState::Find) return MessagePopup(key);
  _find_User->Object()->SetActive(false);
  // The error line serves for the good news too.
  SetFindError(key);
}

void UIPopup_Friend::OnClickedAccept(Ptr<UserData> pUser) {
  if (!pUser) return;
  if (!Me()->CanAddFriend(FriendCount() + 1)) return MessagePopup("GameErr_FriendSlotIsFull");
  // The first list holds the ids to accept, the second those to deny; denying swaps them and
  // shares the same handler.
  Me()->RequestFriendReply({pUser->UniqueID()}, {}, {this, &UIPopup_Friend::OnResponseFriendReply});
}

void UIPopup_Friend::OnClickedDeny(Ptr<UserData> pUser) {
  if (!pUser) return;
  Me()->RequestFriendReply({}, {pUser->UniqueID()}, {this, &UIPopup_Friend::OnResponseFriendReply});
}

void UIPopup_Friend::OnClickAllReceiveBtn() {
  // Without a request there is nothing to accept; the list being full is not why.
  if (FriendData()->FriendRequestDic().empty()) return;
  std::vector<Ptr<UserDataFriendRequest>> collected;
  for (const auto& [id, request] : FriendData()->FriendRequestDic()) {
    // Counts those already collected as well. With 28 friends and room for 30, the first two
    // requests ask for 29 and 30 and are taken; the third would make 31 and ends the loop.
    if (!Me()->CanAddFriend(FriendCount() + static_cast<int>(collected.size()) + 1)) break;
    collected.push_back(request);
  }
  // There were requests but not one fitted, so here the full list is the reason.
  if (collected.empty()) return MessagePopup("GameErr_FriendSlotIsFull");

  const auto receivedTime = [](const Ptr<UserDataFriendRequest>& request) {
    // A request without data counts as time 0.
    return request->FriendRequestData() ? request->FriendRequestData()->receivedtime : 0;
  };
  // Puts the newest first; requests of the same time keep the order in which they were collected.
  StableSort(collected, [&](const auto& a, const auto& b) { return receivedTime(a) > receivedTime(b); });
  FullUserData::UserIDs ids;
  for (const auto& request : collected) ids.push_back(request->UniqueID());
  Me()->RequestFriendReply(ids, {}, {this, &UIPopup_Friend::OnResponseFriendReply});
}

void UIPopup_Friend::OnResponseFriendReply(Ptr<ServerResponse_FriendReply> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  const Ptr<UserDataFriendAndRequest>& data = FriendData();
  // Goes by the server's lists rather than by what was asked, since one answer can accept some and
  // turn down others.
  for (const std::string& id : pResponse->acceptedIds) {
    data->DeleteFriendRequest(id);
    data->AddFriend(id);
  }
  // Whether denied, failed or without a free slot, these requests are settled too and leave the
  // local list without adding a friend. Pointers let one loop cover the three lists without
  // copying them.
  for (const auto* gone : {&pResponse->deniedIds, &pResponse->failedFriendsSlotIsFull, &pResponse->failedIds}) {
    for (const std::string& id : *gone) data->DeleteFriendRequest(id);
  }
  // The answers come from the request tab, so that tab is drawn again, with the new slot count.
  RefreshByTab(eFriendTabState::ReceiveList);
}

void UIPopup_Friend::MessagePopup(const std::string& szKey) {
  // Takes a text key, not a finished text, and passes no callback.
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(szKey, nullptr);
}
