#pragma once

#include "base/OrderedMap.h"
#include "player/UserData.h"

class UIPopup_Friend;
struct ServerResponse_GetFriendDetail;
struct ServerResponse_GetFriendList;
struct ServerResponse_UseFriendCharacter;

/// A player of the friend screens. The profile arrives after the entry, so until then there is no head character.
class UserDataListed : public UserData {
 public:
  UtcMillis LastLoginTimestamp() const { return _lastLoginTimestamp; }
  void SetLastLoginTimestamp(UtcMillis nTime) { _lastLoginTimestamp = nTime; }

 private:
  UtcMillis _lastLoginTimestamp = 0;
};

class UserDataFriend : public UserDataListed {
 public:
  explicit UserDataFriend(Ptr<ServerData_Friend> pFriendData) : _friendData(std::move(pFriendData)) {}
  const Ptr<ServerData_Friend>& FriendData() const { return _friendData; }

 private:
  Ptr<ServerData_Friend> _friendData;
};

/// Someone who asks to be a friend.
class UserDataFriendRequest : public UserDataListed {
 public:
  explicit UserDataFriendRequest(Ptr<ServerData_FriendRequest> pData) : _friendRequestData(std::move(pData)) {}
  const Ptr<ServerData_FriendRequest>& FriendRequestData() const { return _friendRequestData; }

 private:
  Ptr<ServerData_FriendRequest> _friendRequestData;
};

/// The player's friends and the requests to become one. A refresh only ever adds to them: the screens remove entries
/// when the server has agreed to it.
class UserDataFriendAndRequest : public Tracked {
 public:
  const OrderedMap<std::string, Ptr<UserDataFriend>>& FriendDic() const { return _friendDic; }
  const OrderedMap<std::string, Ptr<UserDataFriendRequest>>& FriendRequestDic() const { return _friendRequestDic; }

  void UpdateFriendList(Callback<> onDone);
  void UpdateFriendRequestList() { UpdateFriendRequestDetail(); }
  // These fetch the profiles that are still missing.
  void UpdateFriendDetail();
  void UpdateFriendRequestDetail();

  void AddFriend(const std::string& szUserID);
  void DeleteFriend(const std::string& szUserID) { _friendDic.erase(szUserID); }
  void DeleteFriendRequest(const std::string& szUserID) { _friendRequestDic.erase(szUserID); }
  /// Turns the flag over, given the value that it has now.
  void FavoriteFriend(const std::string& szUserID, int nCurrent);
  /// Takes in the server's answer to borrowing that player's character.
  void UseFriend(const std::string& szUserID, const Ptr<ServerResponse_UseFriendCharacter>& pResponse);

  /// Favourites first. Friends whose profile has not arrived are left out unless `bIncludeUnregister`.
  std::vector<Ptr<UserDataFriend>> DataFriendSortingList(bool bIncludeUnregister) const;
  /// Whether borrowing this player's character earns friendship points today.
  bool CheckUsingFriendReceiveFrienShip(const std::string& szUserID) const;
  int GetFriendshipRewardPoint(const std::string& szUserID, bool bCheckCondition) const;
  static Ref<UIPopup_Friend> CheckPopupFriend();

 private:
  void OnResponseGetFriendList(const Ptr<ServerResponse_GetFriendList>& pResponse, Callback<> onDone);
  void OnResponseGetFriendDetail(const Ptr<ServerResponse_GetFriendDetail>& pResponse);
  void OnResponseGetFriendRequestDetail(const Ptr<ServerResponse_GetFriendDetail>& pResponse);

  OrderedMap<std::string, Ptr<UserDataFriend>> _friendDic;
  OrderedMap<std::string, Ptr<UserDataFriendRequest>> _friendRequestDic;
  std::vector<std::string> _friend_UpdateQueue;
  std::vector<std::string> _friendRequest_UpdateQueue;
};
