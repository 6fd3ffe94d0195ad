// The waiting room's invitations: to random players, repeated while places are free, and to chosen friends.

#include "base/Json.h"
#include "base/Text.h"
#include "battle/modes/raid/RaidRoom.h"
#include "engine/ui/UI.h"
#include "framework/core/data/JSONUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "net/calls/StagePlayCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/raid/UIPopup_RaidInviteFriend.h"
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/raid/UIElement_SquadView_Raid.h"

using namespace Qv;
using namespace Drawing;

// m_raid must be set before this is called, because the room code is cut out of the network's room
// name. A missing user record is tolerated and gives an empty nickname.
std::string UIPopup_RaidWaitingRoom::MakeDescToJson(bool isFriend, bool isRandomMatching) const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  Json desc = Json::Object();
  JSONUtils::AddValue(desc, "isFriend", isFriend);
  JSONUtils::AddValue(desc, "content", m_raidTid);
  JSONUtils::AddValue(desc, "stageTid", m_stageTid);
  JSONUtils::AddValue(desc, "masterNickname", me ? me->UserNickName() : std::string());
  JSONUtils::AddValue(desc, "isRandomMatching", isRandomMatching);
  JSONUtils::AddValue(desc, "roomCode", Strings::Trim(RaidRoom::CodeOfName(m_raid->RoomName())));
  return desc.Dump();
}

// Sends one round of random invitations, or only a notice when real players already fill the squad
// view. The full check comes first, so a full room neither sends a request nor marks the random
// invitation as begun.
void UIPopup_RaidWaitingRoom::InviteRandomPlayers() {
  if (m_squadView->CheckRealPlayerFull()) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("UI_Raid_AlreadyPlayerFull"));
    return;
  }
  // std::exchange returns the former value, so only the first round shows the start notice and
  // sets m_isInvitedRandom; later rounds go straight to the request.
  if (!std::exchange(_randomInviteNoticed, true)) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("UI_Raid_StartRandomInvite"));
    m_isInvitedRandom = true;
  }
  // The uids invited so far go along with each request, and the reply's uids are added to them, so
  // the list grows from round to round.
  UserDataManager::MyUserData()->RequestRaidInvite(
      {}, MakeDescToJson(false, m_raidRoomType == eRaidRoomType::RandomMatching), "", true, m_alreadyInvitedUidList,
      {this, &UIPopup_RaidWaitingRoom::OnResponseRandomInvite});
  SafeSetInteractable(m_inviteRandomBtn, false);
}

// A missing, failed or empty reply leaves the list of invited players as it was.
void UIPopup_RaidWaitingRoom::OnResponseRandomInvite(const Ptr<ServerResponse_RaidInvite>& reply) {
  if (!reply || reply->result.Code() != eServerResult::OK_Success || reply->invitedUids.empty()) return;
  UpdateInvitedList(reply->invitedUids);
}

// Random replies and the friend popup both end here, so the two kinds of invitation share one list
// without duplicates. With {5, 7} held, the uids {7, 9, 9} leave {5, 7, 9}.
void UIPopup_RaidWaitingRoom::UpdateInvitedList(const std::vector<int64_t>& uids) {
  for (const int64_t uid : uids) {
    if (std::ranges::find(m_alreadyInvitedUidList, uid) == m_alreadyInvitedUidList.end())
      m_alreadyInvitedUidList.push_back(uid);
  }
}

void UIPopup_RaidWaitingRoom::OnClick_InviteFriend() {
  if (m_squadView->CheckRealPlayerFull()) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("UI_Raid_AlreadyPlayerFull"));
    return;
  }
  if (const auto invite = QvUIManager::OpenPopup<UIPopup_RaidInviteFriend>()) {
    invite->Init(m_raidTid, m_stageTableData, m_isFirstOpenInvitFriend, MakeDescToJson(true, false), "",
                 {this, &UIPopup_RaidWaitingRoom::UpdateInvitedList});
  }
  // Cleared only after Init has been handed the flag, so the popup is told of a first opening once
  // in this room's life.
  m_isFirstOpenInvitFriend = false;
}
