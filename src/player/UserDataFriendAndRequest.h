#pragma once

#include "base/OrderedMap.h"
#include "player/UserData.h"

/// A friend. The profile arrives after the entry, so until then there is no head character.
class UserDataFriend : public UserData {
 public:
  explicit UserDataFriend(Ptr<ServerData_Friend> pFriendData) : _friendData(std::move(pFriendData)) {}

  const Ptr<ServerData_Friend>& FriendData() const { return _friendData; }
  UtcMillis LastLoginTimestamp() const { return _lastLoginTimestamp; }
  void SetLastLoginTimestamp(UtcMillis nTime) { _lastLoginTimestamp = nTime; }

 private:
  UtcMillis _lastLoginTimestamp = 0;
  Ptr<ServerData_Friend> _friendData;
};

/// The player's friends and the requests to become one.
class UserDataFriendAndRequest : public Tracked {
 public:
  const OrderedMap<std::string, Ptr<UserDataFriend>>& FriendDic() const { return _friendDic; }

  void UpdateFriendList(Callback<> onDone);
  void UpdateFriendRequestList();

  /// Favourites first. Friends whose profile has not arrived are left out unless `bIncludeUnregister`.
  std::vector<Ptr<UserDataFriend>> DataFriendSortingList(bool bIncludeUnregister) const;
  /// Whether borrowing this player's character earns friendship points today.
  bool CheckUsingFriendReceiveFrienShip(const std::string& szUserID) const;
  int GetFriendshipRewardPoint(const std::string& szUserID, bool bCheckCondition) const;

 private:
  OrderedMap<std::string, Ptr<UserDataFriend>> _friendDic;
};
