/*
 * Lists friends and then suggested players as possible strikers, and works out in advance which
 * one the automatic choice would take. A tap and a closing both end in OnClickUserData, which
 * hands over the answer and then closes the popup through the base class. The automatic choice is
 * a stored option, read again on closing, so switching the toggle takes effect without rebuilding
 * the list.
 */
#include "ui/screens/social/UIPopup_FriendSelect.h"

#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/social/UIList_UserInfo.h"

namespace {

// Wraps a suggested player in a friend record built on the spot, so that rows and the callback
// treat both kinds alike. This does not make them a friend.
Ptr<UserData> AsFriend(const Ptr<ServerData_User>& suggested) {
  const auto entry = New<ServerData_Friend>();
  entry->friendUid = suggested->uniqueID;
  const auto user = New<UserDataFriend>(entry);
  user->ParseServerUserData(suggested, true);
  return user;
}

}  // namespace

DEFINE_COMPONENT(UIPopup_FriendSelect)

void UIPopup_FriendSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance, _autoSelect, _nobody);
}

void UIPopup_FriendSelect::OnAwake() {
  _objectPool.Init(_contentInstance, _contentRoot);
  _autoSelect->onValueChanged.Add(this, [](bool isOn) { OptionManager::State()->strikerAutoSelect = isOn; });
}

// Set silently, so that showing the stored option does not count as the player changing it.
void UIPopup_FriendSelect::OnEnable() { _autoSelect->SetOnSilently(OptionManager::State()->strikerAutoSelect); }

void UIPopup_FriendSelect::Init(Callback<Ptr<UserData>> pOnSelectFriend) {
  _onSelectFriend = std::move(pOnSelectFriend);
  m_selectFriendData = nullptr;

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto friends = me->UserDataFriendAndRequest()->DataFriendSortingList(false);
  std::vector<Ptr<UserData>> players(friends.begin(), friends.end());
  int mostPoints = 0;
  for (const auto& candidate : friends) {
    const int points = FullUserData::GetFriendPoint(candidate->UniqueID());
    // Strictly greater, so the first of equals wins and a friend worth 0 points is not chosen:
    // with 5, 8, 8 the second friend is taken.
    if (points > mostPoints) std::tie(mostPoints, m_selectFriendData) = std::pair(points, candidate);
  }
  // Appended after the friends, which puts the first suggested player at index friends.size(); the
  // fallback relies on that.
  for (const auto& suggested : me->SuggestedFriends()) players.push_back(AsFriend(suggested));
  // Without a friend to earn points from, the first stranger stands in, whatever borrowing them earns.
  if (!m_selectFriendData && players.size() > friends.size()) m_selectFriendData = players[friends.size()];

  Drawing::SafeActive(_nobody, players.empty());
  _objectPool.ChangeObjectCount(static_cast<int>(players.size()));
  for (int i = 0; i < std::ssize(players); ++i) {
    const Ref<UIList_UserInfo> row = _objectPool.Item(i);
    row->Init(players[i], true, false, false);
    row->onClick = {this, &UIPopup_FriendSelect::OnClickUserData};
  }
}

void UIPopup_FriendSelect::OnClickUserData(Ptr<UserData> pUserData) {
  // Until it is fully open the popup cannot close, and would answer again.
  if (PopupState() != ePopupState::eOpen) return;
  _onSelectFriend.CallOnce(std::move(pUserData));
  // Must be the base version: this class's own ClosePopup calls back into this method.
  Base::ClosePopup();
}

// Closing counts as an answer too, so it takes the same path as a tap, including the check that
// the popup is open.
void UIPopup_FriendSelect::ClosePopup() {
  OnClickUserData(OptionManager::State()->strikerAutoSelect ? m_selectFriendData : nullptr);
}
