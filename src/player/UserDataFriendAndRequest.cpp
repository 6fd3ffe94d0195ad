#include "player/UserDataFriendAndRequest.h"

#include <algorithm>

#include "base/NotYetBuilt.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"

void UserDataFriendAndRequest::UpdateFriendList(Callback<> onDone) {
  NOT_YET_BUILT();
  onDone();
}

std::vector<Ptr<UserDataFriend>> UserDataFriendAndRequest::DataFriendSortingList(bool bIncludeUnregister) const {
  std::vector<Ptr<UserDataFriend>> friends;
  for (const auto& [id, entry] : _friendDic) {
    if (bIncludeUnregister || entry->HeadCharacter()) friends.push_back(entry);
  }
  std::ranges::stable_sort(friends, std::greater(), [](const auto& entry) { return entry->FriendData()->favorite; });
  return friends;
}

bool UserDataFriendAndRequest::CheckUsingFriendReceiveFrienShip(const std::string& szUserID) const {
  const auto found = _friendDic.find(szUserID);
  if (found == _friendDic.end()) return true;
  const ServerClock& clock = ServerClock::Current();
  return clock.GameDay(found->second->FriendData()->usetime) < clock.GameDay(clock.NowUtcMillis());
}

int UserDataFriendAndRequest::GetFriendshipRewardPoint(const std::string& szUserID, bool bCheckCondition) const {
  if (!_friendDic.contains(szUserID))
    return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_NOTFRIEND_GIFT_POINT_COUNT_VALUE);
  if (bCheckCondition && !CheckUsingFriendReceiveFrienShip(szUserID)) return 0;
  return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_POINT_COUNT_VALUE);
}
