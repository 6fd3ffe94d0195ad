#pragma once

#include "player/records/RankingRecords.h"

/// A player as others see them.
struct ServerData_User : IServerData<ServerData_User> {
  OptionalText nickName;
  OptionalText uniqueID;
  uint32_t userExp = 0;
  Ptr<ServerData_Actor> headCharData = New<ServerData_Actor>();
  void Describe(Fields& f);

  int GetUserLevel() const;
};

struct ServerData_UserFriend : IServerData<ServerData_UserFriend, ServerData_User> {
  Records<ServerData_Item_Equip> mountedEquipments;
  Records<ServerData_Item_Rune> mountedRunes;
  UtcMillis lastLoginTimestamp = 0;
  void Describe(Fields& f);
};

/// Another player's full profile.
struct ServerData_UserFriendDetail : IServerData<ServerData_UserFriendDetail> {
  /// When the client cached it, by the device's clock. A copy has not been cached.
  int64_t lastRefreshTime = -1;
  Records<ServerData_PvPSquad> totalSquard;
  Records<ServerData_LeagueRank> pvpRank;
  Records<ServerData_LeagueTier> leagueTier;
  int stage = -1;
  int friendCount = -1;
  int achievements = -1;
  void Describe(Fields& f);
  void CopyFrom(const ServerData_UserFriendDetail& original);
};

struct ServerData_Friend : IServerData<ServerData_Friend> {
  std::string friendUid;
  int favorite = 0;
  UtcMillis regtime = 0;
  /// When the friend's character was last borrowed; 0 for never.
  UtcMillis usetime = 0;
  void Describe(Fields& f);
};

struct ServerData_FriendRequest : IServerData<ServerData_FriendRequest> {
  std::string frid;
  UtcMillis receivedtime = 0;
  void Describe(Fields& f);
};

struct ServerData_Friendship : IServerData<ServerData_Friendship> {
  int friendshipPointTotal = 0;
  int friendshipPointUsed = 0;
  void Describe(Fields& f);
};

struct ServerData_Clan : IServerData<ServerData_Clan> {
  int battleRank = 0;
  int64_t battleScore = 0;
  OptionalText name;
  int64_t clanId = 0;
  bool isAutoAccept = false;
  int memberCount = 0;
  Ptr<ServerData_Actor> headCharData;
  void Describe(Fields& f);
};

struct ServerData_ClanMember : IServerData<ServerData_ClanMember> {
  int64_t uid = 0;
  OptionalText nickName;
  int accLv = 0;
  /// The member's role in the clan.
  int empowerType = 0;
  /// The time since the last login.
  int loginGap = 0;
  int rank = 0;
  int64_t score = 0;
  Ptr<ServerData_Actor> headCharData;
  void Describe(Fields& f);
  void CopyFrom(const ServerData_ClanMember& original) { *this = original; }
};

/// The outcome of reviewing requests to join a clan.
struct ServerData_ClanReplyList : IServerData<ServerData_ClanReplyList> {
  NullableList<int64_t> acceptIds;
  NullableList<int64_t> denyIds;
  NullableList<int64_t> failedIds;
  void Describe(Fields& f);
  void CopyFrom(const ServerData_ClanReplyList& original) { *this = original; }
};
