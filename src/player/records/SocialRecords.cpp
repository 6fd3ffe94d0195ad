/*
 * Names the members of friend, clan and user records for Fields, and holds the two methods that do
 * more: a copy that spares the cache time, and a level worked out from experience.
 */
#include "player/records/SocialRecords.h"

#include "game/definitions/GameTable_EnvVars.h"

void ServerData_User::Describe(Fields& f) {
  FIELDS(f, userExp, headCharData);
  OPTIONAL_FIELDS(f, nickName, uniqueID);
}

void ServerData_UserFriend::Describe(Fields& f) {
  // The base's members come first, then the friend's own; without this call userExp, nickName and
  // the rest of ServerData_User would not reach f.
  ServerData_User::Describe(f);
  FIELDS(f, mountedEquipments, mountedRunes, lastLoginTimestamp);
}

void ServerData_UserFriendDetail::Describe(Fields& f) {
  FIELDS(f, lastRefreshTime, totalSquard, pvpRank, leagueTier, stage, friendCount, achievements);
}

void ServerData_Friend::Describe(Fields& f) { FIELDS(f, friendUid, favorite, regtime, usetime); }

void ServerData_FriendRequest::Describe(Fields& f) { FIELDS(f, frid, receivedtime); }

void ServerData_Friendship::Describe(Fields& f) { FIELDS(f, friendshipPointTotal, friendshipPointUsed); }

void ServerData_Clan::Describe(Fields& f) {
  FIELDS(f, battleRank, battleScore, clanId, isAutoAccept, memberCount, headCharData);
  OPTIONAL_FIELDS(f, name);
}

void ServerData_ClanMember::Describe(Fields& f) {
  FIELDS(f, uid, accLv, empowerType, loginGap, rank, score, headCharData);
  OPTIONAL_FIELDS(f, nickName);
}

void ServerData_ClanReplyList::Describe(Fields& f) { FIELDS(f, acceptIds, denyIds, failedIds); }

void ServerData_UserFriendDetail::CopyFrom(const ServerData_UserFriendDetail& original) {
  // The target keeps its own cache time across the base copy: a record at -1 still has -1 after
  // copying one stamped 5000.
  const int64_t keptTime = lastRefreshTime;
  IServerData::CopyFrom(original);
  lastRefreshTime = keptTime;
}

int ServerData_User::GetUserLevel() const { return GameTable_EnvVars::GetUserLvByUserExp(userExp); }
