/*
 * Lists the friends whose level reaches the stage's limit and sends them raid invitations, one by
 * one or all at once. Init empties the rows and asks for newer friend data; ShowFriends then fills
 * them, either as the reply's callback or directly when no update is under way. Both ways of
 * inviting note the nicknames in m_invitedFriendList before Send runs, and Refresh reads that list
 * to set the buttons.
 */
#include "ui/screens/raid/UIPopup_RaidInviteFriend.h"

#include "base/Text.h"
#include "engine/ui/UI.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/StagePlayCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/raid/UIList_RaidInviteFriendInfo.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_RaidInviteFriend)

namespace {

// A row without a user, or an id that does not parse as a number, gives 0.
int64_t UidOf(const Ref<UIList_RaidInviteFriendInfo>& row) {
  const Ptr<UserData>& user = row->CurUserData();
  return user ? Strings::ParseLong(user->UniqueID()).value_or(0) : 0;
}

std::string NicknameOf(const Ref<UIList_RaidInviteFriendInfo>& row) {
  const Ptr<UserData>& user = row->CurUserData();
  return user ? user->UserNickName() : std::string();
}

}  // namespace

void UIPopup_RaidInviteFriend::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_friendListContent, m_friendInfo, m_allInviteBtn);
  OPTIONAL_FIELDS(f, m_emptyNotice);
  METHODS(f, OnClick_AllInviteFriend);
}

void UIPopup_RaidInviteFriend::OnAwake() { m_friendPool.Init(m_friendInfo, m_friendListContent); }

void UIPopup_RaidInviteFriend::Init(const std::string& raidTid, const Ptr<SubStageTableData>& stage, bool isFirstOpen,
                                    std::string desc, std::string message, InvitedCallback callback) {
  // Only a first open forgets who was invited; a later one keeps the names, so those friends
  // cannot be invited twice.
  if (isFirstOpen) {
    m_invitedFriendList.clear();
    m_allInviteBtn->SetInteractable(true);
  }
  m_desc = std::move(desc);
  m_message = std::move(message);
  m_callback = std::move(callback);

  // Without a stage the limit is -1, which a level of 0 or more passes.
  m_requiredLevel = stage ? GameTable_Raid::Instance()->GetRaidLimitLevel(raidTid, *stage) : -1;
  // The friends' profiles may be older than the list's interval, or not here yet.
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The old rows go before the request, so none of them can be clicked while the reply is awaited.
  m_friendPool.ChangeObjectCount(0);
  if (!me || !me->UpdateFriendList({this, &UIPopup_RaidInviteFriend::ShowFriends})) ShowFriends();
}

void UIPopup_RaidInviteFriend::ShowFriends() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  std::vector<Ptr<UserDataFriend>> friends;
  if (me && me->UserDataFriendAndRequest()) {
    for (const Ptr<UserDataFriend>& friendly : me->UserDataFriendAndRequest()->DataFriendSortingList(false)) {
      // The limit itself is enough: with a limit of 30, a friend at level 30 is listed and one at
      // 29 is not.
      if (friendly && friendly->UserLevel() >= m_requiredLevel) friends.push_back(friendly);
    }
  }
  m_friendPool.ChangeObjectCount(static_cast<int>(friends.size()));
  for (int i = 0; i < std::ssize(friends); ++i) {
    const Ref<UIList_RaidInviteFriendInfo> row = m_friendPool.Item(i);
    row->Init(friends[i], false, false, false);
    row->SetCallback({this, &UIPopup_RaidInviteFriend::OnClickInvite});
  }
  SafeActive(m_emptyNotice, friends.empty());
  Refresh();
}

bool UIPopup_RaidInviteFriend::IsInvited(const Ref<UIList_RaidInviteFriendInfo>& row) const {
  return std::ranges::find(m_invitedFriendList, NicknameOf(row)) != m_invitedFriendList.end();
}

void UIPopup_RaidInviteFriend::Refresh() {
  const int rows = m_friendPool.ActivatedCount();
  for (int i = 0; i < rows; ++i) {
    const Ref<UIList_RaidInviteFriendInfo> row = m_friendPool.Item(i);
    // Once somebody is invited, only the invited rows are changed here; the others keep the button
    // they have.
    if (m_invitedFriendList.empty()) {
      row->SetInviteButton(true);
    } else if (IsInvited(row)) {
      row->SetInviteButton(false);
    }
  }
  // Three rows and three names switch the button off, and so do no rows and no names.
  if (rows == std::ssize(m_invitedFriendList)) m_allInviteBtn->SetInteractable(false);
}

void UIPopup_RaidInviteFriend::Send(const std::vector<int64_t>& uids) {
  UserDataManager::MyUserData()->RequestRaidInvite(uids, m_desc, m_message, false, {},
                                                   {this, &UIPopup_RaidInviteFriend::OnResponseRaidInvite});
  // The opener's callback gets the uids as soon as the request is sent, without waiting for the
  // reply.
  AfterInviteCallback(uids);
}

void UIPopup_RaidInviteFriend::OnClickInvite(Ref<UIList_RaidInviteFriendInfo> row) {
  // Noted before sending, so that the Refresh run by the reply already finds the name.
  m_invitedFriendList.push_back(NicknameOf(row));
  Send({UidOf(row)});
}

void UIPopup_RaidInviteFriend::OnClick_AllInviteFriend() {
  std::vector<int64_t> uids;
  for (int i = 0; i < m_friendPool.ActivatedCount(); ++i) {
    const Ref<UIList_RaidInviteFriendInfo> row = m_friendPool.Item(i);
    if (IsInvited(row)) continue;
    m_invitedFriendList.push_back(NicknameOf(row));
    uids.push_back(UidOf(row));
  }
  Send(uids);
  m_allInviteBtn->SetInteractable(false);
}

void UIPopup_RaidInviteFriend::OnResponseRaidInvite(const Ptr<ServerResponse_RaidInvite>&) { Refresh(); }
