/*
 * Declares requests and the replies they expect, as plain records whose macros tie them together.
 * SERVER_REQUEST names the request itself, its base and its reply type, so a copied declaration
 * needs all of these changed along with its path word. Fields travel by being listed in
 * PACKET_FIELDS, or in a Describe written by hand, so a new member must be listed too. Plain
 * std::string keys use the KEEPING_EMPTY form, while OptionalText and list keys use the ordinary
 * one. The matching checks are in SocialCalls.cpp.
 */
#pragma once

#include "net/calls/RandomBoxRequest.h"

// The calls of the postbox, of friends, and of the characters and equipment that are held as tokens.

struct ServerResponse_GetPostbox : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Post)
  UtcMillis currentTimeStamp = 0;
  // Full records come back here, whereas accepting post sends ServerData_MessageData records.
  Records<ServerData_MessageFullData> messages;
  PACKET_FIELDS(currentTimeStamp, messages)
};

struct ServerRequest_GetPostbox : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetPostbox, IServerRequest, ServerResponse_GetPostbox)
  PATH_WORD("getpostbox")
};

struct ServerRequest_AcceptPost : IServerRequest {
  SERVER_REQUEST(ServerRequest_AcceptPost, IServerRequest, ServerResponse_AcceptPost)
  PATH_WORD("acceptpost")
  Records<ServerData_MessageData> messages;
  PACKET_FIELDS(messages)
};

struct ServerResponse_GetFriendList : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  Records<ServerData_Friend> friends;
  // Requests are kept apart from friends, so one call fills both lists.
  Records<ServerData_FriendRequest> friendRequests;
  PACKET_FIELDS(friends, friendRequests)
};

struct ServerRequest_GetFriendList : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetFriendList, IServerRequest, ServerResponse_GetFriendList)
  PATH_WORD("getfriendlist")
};

struct ServerResponse_GetFriendDetail : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  Records<ServerData_UserFriend> friends;
  PACKET_FIELDS(friends)
};

// The key "friends" holds strings on the way out and ServerData_UserFriend records on the way
// back. A null list is refused before the call, but an empty one is not.
struct ServerRequest_GetFriendDetail : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetFriendDetail, IServerRequest, ServerResponse_GetFriendDetail)
  PATH_WORD("getfrienddetail")
  NullableList<std::string> friends;
  PACKET_FIELDS(friends)
};

struct ServerResponse_GetFriendMoreDetail : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  Ptr<ServerData_UserFriendDetail> friendInfo;
  PACKET_FIELDS(friendInfo)
};

// Asks about a single user and gets one record back through a pointer, unlike the call above,
// which takes and returns lists.
struct ServerRequest_GetFriendMoreDetail : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetFriendMoreDetail, IServerRequest, ServerResponse_GetFriendMoreDetail)
  PATH_WORD("getfriendmoredetail")
  OptionalText uid;
  PACKET_FIELDS(uid)
};

struct ServerResponse_GetSuggestedFriends : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  Records<ServerData_UserFriend> friends;
  PACKET_FIELDS(friends)
};

struct ServerRequest_GetSuggestedFriends : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetSuggestedFriends, IServerRequest, ServerResponse_GetSuggestedFriends)
  PATH_WORD("getsuggestedfriends")
};

// The reply is a list, so a caller has to cope with no match as well as with several.
struct ServerResponse_FindFriendByNickname : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  Records<ServerData_UserFriend> friends;
  PACKET_FIELDS(friends)
};

struct ServerRequest_FindFriendByNickname : IServerRequest {
  SERVER_REQUEST(ServerRequest_FindFriendByNickname, IServerRequest, ServerResponse_FindFriendByNickname)
  PATH_WORD("findfriendbynickname")
  std::string nickname;
  PACKET_FIELDS_KEEPING_EMPTY(nickname)
};

// Adds no fields of its own, so the outcome has to be read from what IServerResponse carries. The
// replies to favoritefriend and deletefriend are the same in this.
struct ServerResponse_FriendRequest : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
};

// Takes one id per call. The operation refuses an empty id, and also refuses when the player's own
// list has no room for one more friend.
struct ServerRequest_FriendRequest : IServerRequest {
  SERVER_REQUEST(ServerRequest_FriendRequest, IServerRequest, ServerResponse_FriendRequest)
  PATH_WORD("friendrequest")
  std::string friendid;
  PACKET_FIELDS_KEEPING_EMPTY(friendid)
};

// Ids are sorted into lists by outcome, so a single reply can hold successes and failures together
// and a caller should look at each list. The check before the call only counts this player's
// friends, so a full list on the other side shows up only in failedFriendsSlotIsFull.
struct ServerResponse_FriendReply : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  NullableList<std::string> acceptedIds;
  NullableList<std::string> deniedIds;
  NullableList<std::string> failedMySlotIsFull;
  NullableList<std::string> failedFriendsSlotIsFull;
  NullableList<std::string> failedIds;
  PACKET_FIELDS(acceptedIds, deniedIds, failedMySlotIsFull, failedFriendsSlotIsFull, failedIds)
};

// At least one of the two lists must be not null, or the operation refuses the call. Leave a list
// null when it has no part in the reply: an empty one still counts as given.
struct ServerRequest_FriendReply : IServerRequest {
  SERVER_REQUEST(ServerRequest_FriendReply, IServerRequest, ServerResponse_FriendReply)
  PATH_WORD("friendreply")
  NullableList<std::string> acceptIds;
  NullableList<std::string> denyIds;
  PACKET_FIELDS(acceptIds, denyIds)
};

struct ServerResponse_FavoriteFriend : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
};

struct ServerRequest_FavoriteFriend : IServerRequest {
  SERVER_REQUEST(ServerRequest_FavoriteFriend, IServerRequest, ServerResponse_FavoriteFriend)
  PATH_WORD("favoritefriend")
  NullableList<std::string> friendIds;
  // One flag covers the whole list, so marking some friends and unmarking others takes two
  // requests. It starts as false, so a caller who wants to mark friends must set it.
  bool favorite = false;
  PACKET_FIELDS(friendIds, favorite)
};

struct ServerResponse_DeleteFriend : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
};

struct ServerRequest_DeleteFriend : IServerRequest {
  SERVER_REQUEST(ServerRequest_DeleteFriend, IServerRequest, ServerResponse_DeleteFriend)
  PATH_WORD("deletefriend")
  NullableList<std::string> friendIds;
  PACKET_FIELDS(friendIds)
};

struct ServerResponse_UseFriendCharacter : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  /// Whether the lender is a friend. Its key is "friend".
  bool isFriend = false;
  int friendshipPointEarn = 0;
  int friendshipPointTotal = 0;
  UtcMillis friendUsingTime = 0;
  // Takes the place of PACKET_FIELDS, since the key "friend" cannot be a member name.
  void Describe(Fields& f) override;
};

struct ServerRequest_UseFriendCharacter : IServerRequest {
  SERVER_REQUEST(ServerRequest_UseFriendCharacter, IServerRequest, ServerResponse_UseFriendCharacter)
  PATH_WORD("usefriendcharacter")
  std::string friendid;
  PACKET_FIELDS_KEEPING_EMPTY(friendid)
};

// Behaves as a random box request, with the same reply type. It declares no path word and no
// fields, so the rboxid that its operation reads is inherited.
struct ServerRequest_UseFriendshipPoint : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_UseFriendshipPoint, ServerRequest_RandomBox, ServerResponse_RandomBox)
};

struct ServerResponse_GetMyWalletAddr : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Blockchain)
  OptionalText addr;
  PACKET_FIELDS(addr)
};

struct ServerRequest_GetMyWalletAddr : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetMyWalletAddr, IServerRequest, ServerResponse_GetMyWalletAddr)
  PATH_WORD("getmywalletaddr")
};

struct ServerResponse_GetNftList : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Blockchain)
  Records<ServerData_NftItemData> nfts;
  PACKET_FIELDS(nfts)
};

struct ServerRequest_GetNftList : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetNftList, IServerRequest, ServerResponse_GetNftList)
  PATH_WORD("getnftlist")
};

struct ServerResponse_GetNftLog : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Blockchain)
  Records<ServerData_NftLogItemData> logs;
  // Has the same name and type as the field of the request below, so the value from one reply can
  // be handed to the next request to go on through the log.
  OptionalText nextpage;
  PACKET_FIELDS(logs, nextpage)
};

struct ServerRequest_GetNftLog : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetNftLog, IServerRequest, ServerResponse_GetNftLog)
  PATH_WORD("getnftlog")
  OptionalText nextpage;
  PACKET_FIELDS(nextpage)
};

struct ServerResponse_ItemToNftToken : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Blockchain)
  OptionalText tokenId;
  PACKET_FIELDS(tokenId)
};

struct ServerRequest_ItemToNftToken : IServerRequest {
  SERVER_REQUEST(ServerRequest_ItemToNftToken, IServerRequest, ServerResponse_ItemToNftToken)
  PATH_WORD("itemtonfttoken")
  OptionalText itemId;
  OptionalText addr;
  // Starts as character, so a request for any other kind of item must set it.
  eNftItemType::e itemType = eNftItemType::character;
  PACKET_FIELDS(itemId, addr, itemType)
};

// The request names a token but not the kind of item behind it, so the reply has a place for
// either kind. Test each pointer before using it.
struct ServerResponse_ItemFromNftToken : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Blockchain)
  Ptr<ServerData_Actor> character;
  Ptr<ServerData_Item_Equip> equipment;
  PACKET_FIELDS(character, equipment)
};

struct ServerRequest_ItemFromNftToken : IServerRequest {
  SERVER_REQUEST(ServerRequest_ItemFromNftToken, IServerRequest, ServerResponse_ItemFromNftToken)
  PATH_WORD("itemfromnfttoken")
  OptionalText tokenId;
  PACKET_FIELDS(tokenId)
};
