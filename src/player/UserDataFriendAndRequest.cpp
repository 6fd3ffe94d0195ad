/*
 * Keeps the friends and the friend requests, each as a map by id plus a queue of ids whose
 * profiles are still to be fetched. A list reply adds bare entries and queues their ids, the
 * update methods send the queues off in batches, and the detail replies fill the entries in. Until
 * then an entry has no head character, which is how DataFriendSortingList tells it apart. The file
 * also decides how many friendship points using someone earns, at most once per game day for a
 * friend.
 */
#include "player/UserDataFriendAndRequest.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/social/UIPopup_Friend.h"

namespace {

constexpr size_t kProfilesPerCall = 20;

// Shared by friends and requests, with idOf naming the field that holds the id. A known id is
// skipped altogether, so its entry keeps its profile and local changes and is not fetched again.
// Entries missing from the reply are not removed.
template <class Entry, class Record>
void AddNewEntries(const Records<Record>& listed, std::string Record::*idOf,
                   OrderedMap<std::string, Ptr<Entry>>& entries, std::vector<std::string>& queue) {
  for (const Ptr<Record>& record : listed) {
    const std::string& id = (*record).*idOf;
    if (entries.contains(id)) continue;
    entries[id] = New<Entry>(record);
    if (std::ranges::count(queue, id) == 0) queue.push_back(id);
  }
}

// Splits the ids into calls of at most kProfilesPerCall: 45 ids make calls of 20, 20 and 5, and an
// empty list makes none. onBatch runs for each reply, so it has to cope with part of the profiles.
void FetchProfiles(const std::vector<std::string>& ids, const Callback<Ptr<ServerResponse_GetFriendDetail>>& onBatch) {
  for (size_t first = 0; first < ids.size(); first += kProfilesPerCall) {
    const size_t end = std::min(first + kProfilesPerCall, ids.size());
    UserDataManager::MyUserData()->RequestGetFriendDetail({ids.begin() + first, ids.begin() + end}, onBatch);
  }
}

template <class Entry>
void FillProfiles(const Ptr<ServerResponse_GetFriendDetail>& reply, const OrderedMap<std::string, Ptr<Entry>>& entries,
                  bool areFriends) {
  if (!reply) return;
  for (const auto& profile : reply->friends) {
    const auto found = entries.find(profile->uniqueID);
    // The entry may have left the map since the request was sent, so an unknown id is passed over
    // and not added.
    if (found == entries.end()) continue;
    found->second->ParseServerUserData(profile, true);
    found->second->SetLastLoginTimestamp(profile->lastLoginTimestamp);
    // Looked up for each profile, since the screen may not be open. The entry is filled before the
    // screen is told to refresh.
    if (const auto screen = UserDataFriendAndRequest::CheckPopupFriend())
      screen->RefreshFriendRequestUserData(profile->uniqueID, areFriends);
  }
}

}  // namespace

void UserDataFriendAndRequest::UpdateFriendList(Callback<> onDone) {
  UserDataManager::MyUserData()->RequestGetFriendList({this, &UserDataFriendAndRequest::OnResponseGetFriendList},
                                                      onDone);
}

void UserDataFriendAndRequest::OnResponseGetFriendList(const Ptr<ServerResponse_GetFriendList>& pResponse,
                                                       Callback<> onDone) {
  // Without a reply onDone is not called either, so a caller must not depend on it to finish.
  if (!pResponse) return;
  AddNewEntries(pResponse->friends, &ServerData_Friend::friendUid, _friendDic, _friend_UpdateQueue);
  AddNewEntries(pResponse->friendRequests, &ServerData_FriendRequest::frid, _friendRequestDic,
                _friendRequest_UpdateQueue);
  // Fetches only the friends' profiles. The ids of the requests stay queued until
  // UpdateFriendRequestDetail is called, and onDone does not wait for any profile.
  UpdateFriendDetail();
  onDone();
}

void UserDataFriendAndRequest::UpdateFriendDetail() {
  // The exchange empties the queue as it hands the ids over, so a second call does not ask for
  // them again.
  FetchProfiles(std::exchange(_friend_UpdateQueue, {}), {this, &UserDataFriendAndRequest::OnResponseGetFriendDetail});
}

void UserDataFriendAndRequest::UpdateFriendRequestDetail() {
  FetchProfiles(std::exchange(_friendRequest_UpdateQueue, {}),
                {this, &UserDataFriendAndRequest::OnResponseGetFriendRequestDetail});
}

void UserDataFriendAndRequest::OnResponseGetFriendDetail(const Ptr<ServerResponse_GetFriendDetail>& pResponse) {
  FillProfiles(pResponse, _friendDic, true);
}

void UserDataFriendAndRequest::OnResponseGetFriendRequestDetail(const Ptr<ServerResponse_GetFriendDetail>& pResponse) {
  FillProfiles(pResponse, _friendRequestDic, false);
}

Ref<UIPopup_Friend> UserDataFriendAndRequest::CheckPopupFriend() {
  return Qv::QvUIManager::GetUIPopup<UIPopup_Friend>();
}

void UserDataFriendAndRequest::AddFriend(const std::string& szUserID) {
  if (!_friendDic.contains(szUserID)) {
    const auto entry = New<ServerData_Friend>();
    entry->friendUid = szUserID;
    entry->regtime = ServerClock::Current().NowUtcMillis();
    _friendDic[szUserID] = New<UserDataFriend>(entry);
  }
  // Queued even when the friend is already known, which fetches their profile anew.
  _friend_UpdateQueue.push_back(szUserID);
  UpdateFriendDetail();
}

void UserDataFriendAndRequest::FavoriteFriend(const std::string& szUserID, int nCurrent) {
  // nCurrent is the state before the change: 1 becomes 0, and anything else becomes 1.
  if (_friendDic.contains(szUserID)) _friendDic.at(szUserID)->FriendData()->favorite = nCurrent == 1 ? 0 : 1;
}

// Books the use of another player's character. pResponse must not be null.
void UserDataFriendAndRequest::UseFriend(const std::string& szUserID,
                                         const Ptr<ServerResponse_UseFriendCharacter>& pResponse) {
  // Has to run before usetime is written at the end. With the new time in place the last use would
  // fall on today, and the points would be refused.
  if (CheckUsingFriendReceiveFrienShip(szUserID)) {
    UserDataManager::MyUserData()->FriendshipAdd(pResponse->friendshipPointTotal, pResponse->friendshipPointEarn);
  }
  if (!pResponse->isFriend) return;

  UtcMillis usedAt = pResponse->friendUsingTime;
  if (usedAt < 1) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning,
                          Format("[UserDataFriendAndRequest] pResponse.friendUsingTime: {0}", usedAt));
    usedAt = ServerClock::Current().NowUtcMillis();
  }
  // Needed before the line below, as at() throws for an id that is not in the map.
  if (!_friendDic.contains(szUserID)) AddFriend(szUserID);
  _friendDic.at(szUserID)->FriendData()->usetime = usedAt;
}

std::vector<Ptr<UserDataFriend>> UserDataFriendAndRequest::DataFriendSortingList(bool bIncludeUnregister) const {
  std::vector<Ptr<UserDataFriend>> friends;
  for (const auto& [id, entry] : _friendDic) {
    if (bIncludeUnregister || entry->HeadCharacter()) friends.push_back(entry);
  }
  // Favorites come first, and the stable sort keeps the map's order within each group.
  std::ranges::stable_sort(friends, std::greater(), [](const auto& entry) { return entry->FriendData()->favorite; });
  return friends;
}

bool UserDataFriendAndRequest::CheckUsingFriendReceiveFrienShip(const std::string& szUserID) const {
  const auto found = _friendDic.find(szUserID);
  if (found == _friendDic.end()) return true;
  const ServerClock& clock = ServerClock::Current();
  // Compares game days, not hours passed: a use shortly before the day changes allows points again
  // shortly after it. Someone not in the friend map passes without this test.
  return clock.GameDay(found->second->FriendData()->usetime) < clock.GameDay(clock.NowUtcMillis());
}

int UserDataFriendAndRequest::GetFriendshipRewardPoint(const std::string& szUserID, bool bCheckCondition) const {
  // Someone who is no friend has a point value of their own, whatever bCheckCondition says. For a
  // friend the flag decides whether a use earlier in the same game day brings the answer down to
  // 0.
  if (!_friendDic.contains(szUserID))
    return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_NOTFRIEND_GIFT_POINT_COUNT_VALUE);
  if (bCheckCondition && !CheckUsingFriendReceiveFrienShip(szUserID)) return 0;
  return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_POINT_COUNT_VALUE);
}
