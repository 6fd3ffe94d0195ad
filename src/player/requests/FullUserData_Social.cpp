/*
 * Covers the calls for mail, friends and tokens, most of which fill a request and hand the reply
 * to the caller. Where a success changes what the player holds, a handler updates the local lists
 * or caches as well, so the client need not load everything again. Fetching the friend list also
 * starts a second request for suggested friends, whose reply is kept in _suggestedFriends.
 * Detailed friend records go through the shared UserDataManager, which is asked before the server
 * is.
 */
#include "net/ServerCall.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"

// Mail

void FullUserData::RequestGetPostbox(ReplyCallback<ServerResponse_GetPostbox> callback) {
  ServerCall(New<ServerRequest_GetPostbox>()).Send(callback);
}

// The messages are sent as the whole records the caller passes in, not as a list of ids.
void FullUserData::RequestAcceptPostbox(const std::vector<Ptr<ServerData_MessageData>>& messages,
                                        ReplyCallback<ServerResponse_AcceptPost> callback) {
  const auto request = New<ServerRequest_AcceptPost>();
  request->messages = messages;
  const auto merge = [this, request](const Ptr<ServerResponse_AcceptPost>& reply) {
    const int foodBefore = GetFood();
    ParseServerUserData(request, reply);
    if (reply->rewards && reply->rewards->foodData) reply->rewards->foodData->stack -= foodBefore;
  };
  ServerCall(request).OnSuccess(this, merge).Send(callback);
}

// Friends

void FullUserData::RequestGetFriendList(Callback<Ptr<ServerResponse_GetFriendList>, Callback<>> handler,
                                        Callback<> done) {
  // The handler receives the reply together with done and decides when to run it; nothing here
  // calls done itself. The suggested friends are fetched by a request of their own, and the
  // handler is not made to wait for them.
  ServerCall(New<ServerRequest_GetFriendList>())
      .OnSuccess(this, [this](const auto&) { UpdateSuggestedFriends(); })
      .Send([handler, done](const Ptr<ServerResponse_GetFriendList>& reply) { handler(reply, done); });
}

void FullUserData::RequestGetSuggestedFriends(ReplyCallback<ServerResponse_GetSuggestedFriends> callback) {
  ServerCall(New<ServerRequest_GetSuggestedFriends>()).Send(callback);
}

void FullUserData::UpdateSuggestedFriends() {
  // The reply comes back to this object instead of a caller, so whoever needs the result has to
  // read _suggestedFriends later.
  RequestGetSuggestedFriends({this, &FullUserData::OnResponseGetSuggestedFriends});
}

/// Keeps the earlier suggestions unless the server sent new ones.
void FullUserData::OnResponseGetSuggestedFriends(const Ptr<ServerResponse_GetSuggestedFriends>& pResponse) {
  if (!pResponse) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "OnResponseGetSuggestedFriends parameter is NUll");
  }
  // A reply can be successful and still have a null list, so the code in this warning may be the
  // success code. A list that is not null replaces the old one whatever its length.
  if (!pResponse->IsSuccess() || pResponse->friends.IsNull()) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "OnResponseGetSuggestedFriends parameter result.code: " +
                                                                std::to_string(pResponse->Code()));
  }
  _suggestedFriends = pResponse->friends;
}

void FullUserData::RequestGetFriendDetail(const UserIDs& vUserIDs,
                                          ReplyCallback<ServerResponse_GetFriendDetail> callback) {
  const auto request = New<ServerRequest_GetFriendDetail>();
  request->friends = vUserIDs;
  ServerCall(request).Send(callback);
}

// Looks in UserDataManager first and asks the server only when no record is held for this id. The
// caller gets just the friend record, not the whole reply.
void FullUserData::RequestGetFriendMoreDetail(const std::string& szUserID,
                                              ReplyCallback<ServerData_UserFriendDetail> callback) {
  // On a hit the callback runs before this method returns, so the caller must have its own state
  // ready before calling. The record is handed over as it was stored, with no check of its age.
  if (const auto cached = UserDataManager::Instance()->GetDetailedUserData(szUserID)) return callback(cached);
  const auto request = New<ServerRequest_GetFriendMoreDetail>();
  request->uid = szUserID;
  ServerCall(request)
      .OnSuccess(this,
                 [szUserID](const auto& reply) {
                   // Stored under the id that was asked for, which is the key the lookup above
                   // uses; another key would make each later call go to the server again.
                   UserDataManager::Instance()->AddDetailedUserData(szUserID, reply->friendInfo);
                 })
      .Send([callback](const Ptr<ServerResponse_GetFriendMoreDetail>& reply) {
        // A missing reply and a refused one both become null here, so the callback must accept
        // null and cannot learn the result code.
        callback(reply && reply->IsSuccess() ? reply->friendInfo : nullptr);
      });
}

void FullUserData::RequestFindFriendByNickname(const std::string& szNickname,
                                               ReplyCallback<ServerResponse_FindFriendByNickname> callback) {
  const auto request = New<ServerRequest_FindFriendByNickname>();
  request->nickname = szNickname;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestFriendRequest(
    const std::string& szUserID, Callback<Ptr<ServerResponse_FriendRequest>, Ptr<FriendRequestProcessResult>> callback,
    Ptr<FriendRequestProcessResult> pProcessResult) {
  const auto request = New<ServerRequest_FriendRequest>();
  request->friendid = szUserID;
  // pProcessResult is neither read nor changed here. It travels with the reply so that the caller
  // can match the answer to its own running tally, and it is passed on after a failure too.
  ServerCall(request).Send(
      [callback, pProcessResult](const Ptr<ServerResponse_FriendRequest>& reply) { callback(reply, pProcessResult); });
}

void FullUserData::RequestFriendReply(const UserIDs& vAcceptIDs, const UserIDs& vDenyIDs,
                                      ReplyCallback<ServerResponse_FriendReply> callback) {
  const auto request = New<ServerRequest_FriendReply>();
  // Left out when empty, so that a player whose list is full can still decline.
  if (!vAcceptIDs.empty()) request->acceptIds = vAcceptIDs;
  request->denyIds = vDenyIDs;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestFavoriteFriend(const UserIDs& vUserIDs, bool bFavorite,
                                         ReplyCallback<ServerResponse_FavoriteFriend> callback) {
  const auto request = New<ServerRequest_FavoriteFriend>();
  request->friendIds = vUserIDs;
  request->favorite = bFavorite;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestDeleteFriend(const UserIDs& vUserIDs, ReplyCallback<ServerResponse_DeleteFriend> callback) {
  const auto request = New<ServerRequest_DeleteFriend>();
  request->friendIds = vUserIDs;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestUseFriendCharacter(const std::string& szUserID,
                                             ReplyCallback<ServerResponse_UseFriendCharacter> callback) {
  const auto request = New<ServerRequest_UseFriendCharacter>();
  request->friendid = szUserID;
  // This request is made without the LastUserData() snapshot and is not merged, so the achieved
  // missions are parsed by hand before the refresh.
  ServerCall(request)
      .OnSuccess(this,
                 [this](const auto& reply) {
                   ParsingMissionAchieved(reply->result.missionAchieved);
                   RefreshFullUserData();
                 })
      .Send(callback);
}

void FullUserData::RequestUseFriendshipPoint(const Tids& vBoxTids, ReplyCallback<ServerResponse_RandomBox> callback) {
  // Built from the last user data and merged back through MergeInto, unlike the plain friend calls
  // above, because opening boxes changes what the player owns.
  const auto request = New<ServerRequest_UseFriendshipPoint>(LastUserData());
  request->rboxid = vBoxTids;
  ServerCall(request).MergeInto(this).Send(callback);
}

// Tokens

void FullUserData::GetMyWalletAddr(ReplyCallback<ServerResponse_GetMyWalletAddr> callback) {
  ServerCall(New<ServerRequest_GetMyWalletAddr>()).Send(callback);
}

void FullUserData::GetNftList(ReplyCallback<ServerResponse_GetNftList> callback) {
  ServerCall(New<ServerRequest_GetNftList>()).Send(callback);
}

// An earlier reply's page marker is passed through unchanged; this method keeps no position
// between calls.
void FullUserData::GetNftLog(const std::string& szNextPage, ReplyCallback<ServerResponse_GetNftLog> callback) {
  const auto request = New<ServerRequest_GetNftLog>();
  request->nextpage = szNextPage;
  ServerCall(request).Send(callback);
}

// Turns an owned character or piece of equipment into a token. The local record goes only when the
// server reports success, so a refused call leaves the lists as they were.
void FullUserData::ItemToNftToken(int64_t nUniqueID, const std::string& szAddress, eNftItemType::e eType,
                                  ReplyCallback<ServerResponse_ItemToNftToken> callback) {
  const auto request = New<ServerRequest_ItemToNftToken>();
  request->itemId = std::to_string(nUniqueID);
  request->addr = szAddress;
  request->itemType = eType;
  // The type selects which list is searched, since characters and equipment are held apart. Any
  // other type removes nothing and is logged, but the refresh still runs.
  const auto remove = [this, nUniqueID, eType](const auto&) {
    if (eType == eNftItemType::character) {
      RemoveRecord(_characterList, &ServerData_Actor::uniqueID, nUniqueID);
    } else if (eType == eNftItemType::equipment) {
      RemoveRecord(_itemListEquips, &ServerData_Item_Equip::uniqueID, nUniqueID);
    } else {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "NftItemType can't be unknown.");
    }
    RefreshFullUserData();
  };
  ServerCall(request).OnSuccess(this, remove).Send(callback);
}

void FullUserData::ItemFromNftToken(const std::string& szTokenID,
                                    ReplyCallback<ServerResponse_ItemFromNftToken> callback) {
  const auto request = New<ServerRequest_ItemFromNftToken>();
  request->tokenId = szTokenID;
  // The reply is expected to carry one of the two. The character is tested first, so if both were
  // set the equipment would not be added.
  const auto add = [this](const Ptr<ServerResponse_ItemFromNftToken>& reply) {
    if (reply->character) {
      SetActorData(reply->character, false);
    } else if (reply->equipment) {
      // The list gets its own copy, so later changes to it do not reach the reply that the
      // callback receives.
      _itemListEquips.push_back(reply->equipment->Copy());
    } else {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "Either character or equipment has to be NOT NULL.");
    }
    RefreshFullUserData();
  };
  ServerCall(request).OnSuccess(this, add).Send(callback);
}
