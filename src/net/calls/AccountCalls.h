/*
 * Defines the packets of the account calls as pairs of a request and its response. Each request
 * names its response type, from which ServerCall learns what to hand to its steps and callbacks.
 * The field lists say which members travel, so a new member has to be entered there as well as
 * declared. Responses built on ServerResponse_Game can be merged into the player, while those
 * built directly on IServerResponse carry only their own data.
 */
#pragma once

#include "net/IServerOperation.h"

// The calls that open and close a session and look after the account.

struct ServerResponse_Login : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Game)
  NullableList<eSocialType::e> attachedAccounts;
  OptionalText loginToken;
  UtcMillis timeStamp = 0;
  UtcMillis expTime = 0;
  std::string country_cd = "KR";
  // Zero is a real offset and zones west of UTC are negative, so only -1 itself can stand for an
  // offset not given. A test for less than 0 would also catch -300.
  int utcOffsetMin = -1;
  /// Minutes until a pending deletion takes effect.
  int unregRemainMin = -1;
  bool newMember = false;
  PACKET_FIELDS(attachedAccounts, loginToken, timeStamp, expTime, country_cd, utcOffsetMin, unregRemainMin, newMember)
};

struct ServerRequest_Login : IServerRequest {
  SERVER_REQUEST(ServerRequest_Login, IServerRequest, ServerResponse_Login)
  PATH_WORD("getlogin")
  eSocialType::e socialType = eSocialType::ge;
  OptionalText accessId;
  OptionalText accessToken;
  /// The previous session's token. It hides the inherited key, and is never null.
  std::string loginToken;
  OptionalText deviceId;
  OptionalText deviceModel;
  OptionalText deviceOsType;
  OptionalText langCode;
  OptionalText deviceOsVer;
  OptionalText marketName;
  OptionalText gameVer;
  // Written out in the source file because the fields fall into two groups: socialType and
  // loginToken are plain, the rest optional.
  void Describe(Fields& f) override;
};

// Brings back the list of attached accounts, which may be null, so a reader has to allow for that.
struct ServerResponse_AddAccount : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Account)
  NullableList<eSocialType::e> attachedAccounts;
  PACKET_FIELDS(attachedAccounts)
};

// Identifies the account by the same three members as a login, but has no token field of its own.
struct ServerRequest_AddAccount : IServerRequest {
  SERVER_REQUEST(ServerRequest_AddAccount, IServerRequest, ServerResponse_AddAccount)
  PATH_WORD("addaccount")
  eSocialType::e socialType = eSocialType::ge;
  OptionalText accessId;
  OptionalText accessToken;
  PACKET_FIELDS(socialType, accessId, accessToken)
};

struct ServerResponse_SetLogout : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Account)
};

// Adds no fields, so whatever tells the server which session to end comes from the base request.
struct ServerRequest_SetLogout : IServerRequest {
  SERVER_REQUEST(ServerRequest_SetLogout, IServerRequest, ServerResponse_SetLogout)
  PATH_WORD("setlogout")
};

struct ServerResponse_SetUnregister : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Account)
};

struct ServerRequest_SetUnregister : IServerRequest {
  SERVER_REQUEST(ServerRequest_SetUnregister, IServerRequest, ServerResponse_SetUnregister)
  PATH_WORD("setunregister")
  OptionalText accessToken;
  PACKET_FIELDS(accessToken)
};

struct ServerResponse_CancelUnregister : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Account)
};

// Unlike ServerRequest_SetUnregister, this is paired with the operation that works without a
// login, so it can go out before a session is open.
struct ServerRequest_CancelUnregister : IServerRequest {
  SERVER_REQUEST(ServerRequest_CancelUnregister, IServerRequest, ServerResponse_CancelUnregister)
  PATH_WORD("cancelunregister")
};

// Adds nothing to the base reply, so the verdict on the name is read from what it inherits, such
// as the result code.
struct ServerResponse_CheckNickname : ServerResponse_Game {};

struct ServerRequest_CheckNickname : IServerRequest {
  SERVER_REQUEST(ServerRequest_CheckNickname, IServerRequest, ServerResponse_CheckNickname)
  PATH_WORD("checknickname")
  OptionalText nickName;
  PACKET_FIELDS(nickName)
};

struct ServerResponse_SetNickname : ServerResponse_Game {};

// A name that passed ServerRequest_CheckNickname may be taken before this call arrives, so the
// result of this call is the one that counts.
struct ServerRequest_SetNickname : IServerRequest {
  SERVER_REQUEST(ServerRequest_SetNickname, IServerRequest, ServerResponse_SetNickname)
  PATH_WORD("setnickname")
  OptionalText nickName;
  PACKET_FIELDS(nickName)
};

// Not a ServerResponse_Game, so ServerCall::MergeInto cannot be used with it; the list has to be
// taken in an OnSuccess step or the callback.
struct ServerResponse_GetChannel : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Account)
  Records<ServerData_ChannelList> channelList;
  PACKET_FIELDS(channelList)
};

struct ServerRequest_GetChannel : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetChannel, IServerRequest, ServerResponse_GetChannel)
  PATH_WORD("getchannel")
};

struct ServerResponse_ChangeProperty : ServerResponse_Game {};

// Goes out with the reduced snapshot that ServerOperation_ChangeProperty makes.
struct ServerRequest_ChangeProperty : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_ChangeProperty, ServerRequest_UpdateProfile, ServerResponse_ChangeProperty)
  /// The entries to store; the others stay.
  Ptr<ServerData_Property> property;
  PACKET_FIELDS(property)
};

// Its response is the bare IServerResponse, as nothing but the result matters.
struct ServerRequest_ClientLog : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_ClientLog, ServerRequest_UpdateProfile, IServerResponse)
  std::string log;
  PACKET_FIELDS_KEEPING_EMPTY(log)
};

struct ServerResponse_GetNotification : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Abstract)
  Records<ServerData_NotificationList> notificationList;
  PACKET_FIELDS(notificationList)
};

struct ServerRequest_GetNotification : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_GetNotification, ServerRequest_UpdateProfile, ServerResponse_GetNotification)
  PATH_WORD("getnotification")
  OptionalText lang;
  bool reserved = false;
  PACKET_FIELDS(lang, reserved)
};

// NetworkManager::OnPause passes serverTime to SyncronizeServerTime, which sets the client's clock
// by it. The initial -1 is no usable stamp.
struct ServerResponse_SyncTime : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Abstract)
  UtcMillis serverTime = -1;
  PACKET_FIELDS(serverTime)
};

// Needs no fields, since the answer depends only on the server's clock.
struct ServerRequest_SyncTime : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_SyncTime, ServerRequest_UpdateProfile, ServerResponse_SyncTime)
};
