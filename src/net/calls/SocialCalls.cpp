/*
 * Says what each social call needs before it goes out, and which part of the player's state it
 * works on. Most calls only need a key to be present, so OperationNeeding supplies that test and
 * an alias ties it to one request. Friend requests and replies also test the player's own friend
 * list, read from UserDataManager and not from the User that a check is given. Spending friendship
 * points alone builds its own reduced state. The other calls use the plain ServerOperation and add
 * no test here.
 */
#include "net/calls/SocialCalls.h"

#include "net/calls/StageChecks.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"

using namespace StageChecks;

// Written by hand because "friend" is a reserved word in C++, so the member cannot share the name
// of its key. The base fields are described first, and the remaining three go through FIELDS. A
// member added to this response must be added here as well.
void ServerResponse_UseFriendCharacter::Describe(Fields& f) {
  Base::Describe(f);
  f.Add("friend", isFriend);
  FIELDS(f, friendshipPointEarn, friendshipPointTotal, friendUsingTime);
}

namespace {

// An empty string counts as not given, but a list fails only when it is null. An empty list that
// is not null therefore passes.
bool IsGiven(const std::string& text) { return !text.empty(); }
bool IsGiven(const NullableList<std::string>& list) { return !list.IsNull(); }

/// The operation of a call that makes no sense without one of its keys.
template <class RequestClass, auto Key>
struct OperationNeeding : ServerOperation<RequestClass> {
  // Key is a pointer to a member, so the type of that member selects the IsGiven overload at
  // compile time. The this-> is needed because the base class depends on a template parameter.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(IsGiven(this->Request().*Key), eServerResult::GameErr_DataConflicted);
  }
};

// Tests the size the friend list would have after the change, not its present size. With 28
// friends and 3 ids to accept, CanAddFriend is asked about 31.
eServerResult::e CheckFriendRoom(size_t added) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const size_t count = me->UserDataFriendAndRequest()->FriendDic().size() + added;
  return Unless(me->CanAddFriend(static_cast<int>(count)), eServerResult::GameErr_FriendSlotIsFull);
}

struct ServerOperation_FriendRequest
    : OperationNeeding<ServerRequest_FriendRequest, &ServerRequest_FriendRequest::friendid> {
  eServerResult::e CheckClientState() const override { return CheckFriendRoom(1); }
};

// A reply may accept, deny or do both, so one list that is not null is enough.
struct ServerOperation_FriendReply : ServerOperation<ServerRequest_FriendReply> {
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(IsGiven(Request().acceptIds) || IsGiven(Request().denyIds), eServerResult::GameErr_DataConflicted);
  }

  // Only accepted ids take up room, so a reply that just denies passes even when the friend list
  // is full. The null test also comes before size() is read.
  eServerResult::e CheckClientState() const override {
    return IsGiven(Request().acceptIds) ? CheckFriendRoom(Request().acceptIds.size()) : eServerResult::OK_Success;
  }
};

struct ServerOperation_UseFriendshipPoint : ServerOperation<ServerRequest_UseFriendshipPoint> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::moneyData, &User::foodData, &User::friendship);
    reduced->charData = source->charData;
    // Adds the held stacks of the items these boxes can give. An item that two of the boxes share
    // appears twice.
    reduced->itemData = StacksOfBoxes(*source, Request().rboxid);
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    if (!IsGiven(Request().rboxid)) return eServerResult::GameErr_DataConflicted;
    // A player without a friendship record passes; only a record with a negative total is refused.
    return Unless(!target.friendship || target.friendship->friendshipPointTotal >= 0,
                  eServerResult::Bad_Err_Request_ParameterError);
  }
};

using ServerOperation_GetFriendDetail =
    OperationNeeding<ServerRequest_GetFriendDetail, &ServerRequest_GetFriendDetail::friends>;
using ServerOperation_GetFriendMoreDetail =
    OperationNeeding<ServerRequest_GetFriendMoreDetail, &ServerRequest_GetFriendMoreDetail::uid>;
using ServerOperation_FindFriendByNickname =
    OperationNeeding<ServerRequest_FindFriendByNickname, &ServerRequest_FindFriendByNickname::nickname>;
using ServerOperation_UseFriendCharacter =
    OperationNeeding<ServerRequest_UseFriendCharacter, &ServerRequest_UseFriendCharacter::friendid>;
using ServerOperation_FavoriteFriend =
    OperationNeeding<ServerRequest_FavoriteFriend, &ServerRequest_FavoriteFriend::friendIds>;
using ServerOperation_DeleteFriend =
    OperationNeeding<ServerRequest_DeleteFriend, &ServerRequest_DeleteFriend::friendIds>;
using ServerOperation_GetPostbox = ServerOperation<ServerRequest_GetPostbox>;
using ServerOperation_AcceptPost = ServerOperation<ServerRequest_AcceptPost>;
using ServerOperation_GetFriendList = ServerOperation<ServerRequest_GetFriendList>;
using ServerOperation_GetSuggestedFriends = ServerOperation<ServerRequest_GetSuggestedFriends>;
using ServerOperation_GetMyWalletAddr = ServerOperation<ServerRequest_GetMyWalletAddr>;
using ServerOperation_GetNftList = ServerOperation<ServerRequest_GetNftList>;
using ServerOperation_GetNftLog = ServerOperation<ServerRequest_GetNftLog>;
using ServerOperation_ItemToNftToken = ServerOperation<ServerRequest_ItemToNftToken>;
using ServerOperation_ItemFromNftToken = ServerOperation<ServerRequest_ItemFromNftToken>;

}  // namespace

// Pairs each request with its operation. The aliases above matter here: an OperationNeeding type
// written out in full has a comma between its template arguments, and the preprocessor would split
// the macro's arguments there.
DEFINE_SERVER_CALL(ServerRequest_GetPostbox, ServerOperation_GetPostbox);
DEFINE_SERVER_CALL(ServerRequest_AcceptPost, ServerOperation_AcceptPost);
DEFINE_SERVER_CALL(ServerRequest_GetFriendList, ServerOperation_GetFriendList);
DEFINE_SERVER_CALL(ServerRequest_GetFriendDetail, ServerOperation_GetFriendDetail);
DEFINE_SERVER_CALL(ServerRequest_GetFriendMoreDetail, ServerOperation_GetFriendMoreDetail);
DEFINE_SERVER_CALL(ServerRequest_GetSuggestedFriends, ServerOperation_GetSuggestedFriends);
DEFINE_SERVER_CALL(ServerRequest_FindFriendByNickname, ServerOperation_FindFriendByNickname);
DEFINE_SERVER_CALL(ServerRequest_FriendRequest, ServerOperation_FriendRequest);
DEFINE_SERVER_CALL(ServerRequest_FriendReply, ServerOperation_FriendReply);
DEFINE_SERVER_CALL(ServerRequest_FavoriteFriend, ServerOperation_FavoriteFriend);
DEFINE_SERVER_CALL(ServerRequest_DeleteFriend, ServerOperation_DeleteFriend);
DEFINE_SERVER_CALL(ServerRequest_UseFriendCharacter, ServerOperation_UseFriendCharacter);
DEFINE_SERVER_CALL(ServerRequest_UseFriendshipPoint, ServerOperation_UseFriendshipPoint);
DEFINE_SERVER_CALL(ServerRequest_GetMyWalletAddr, ServerOperation_GetMyWalletAddr);
DEFINE_SERVER_CALL(ServerRequest_GetNftList, ServerOperation_GetNftList);
DEFINE_SERVER_CALL(ServerRequest_GetNftLog, ServerOperation_GetNftLog);
DEFINE_SERVER_CALL(ServerRequest_ItemToNftToken, ServerOperation_ItemToNftToken);
DEFINE_SERVER_CALL(ServerRequest_ItemFromNftToken, ServerOperation_ItemFromNftToken);
