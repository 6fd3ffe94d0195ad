/*
 * Pairs each request about clans with the type of its reply, from finding and founding a clan to
 * joining, running and dissolving it. A request names itself, its base and its reply in
 * SERVER_REQUEST, gives its word in PATH_WORD and lists its fields, if it has any; the reply lists
 * its own in the same way. The structs share no state and hold no logic beyond describing fields.
 * A new field therefore needs two edits, the member with its start value and its entry in the
 * field list.
 */
#pragma once

#include "net/IServerOperation.h"

// The calls of clans. The client checks nothing: the server decides everything about them.

/// A member's position, which travels as a number.
struct ClanMemberTypeEnum {
  // The count starts at -1, so master is 0, subMaster 1, general 2 and Max 3, which makes Max the
  // number of real positions. A name put in between would shift the numbers after it, and with
  // them the meaning of what travels.
  PLAIN_ENUM(e, none = -1, master, subMaster, general, Max);
};

struct ServerResponse_GetClanList : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  Records<ServerData_Clan> clanList;
  // The rank and score stand beside the list and not in its records, so there is one pair for the
  // whole reply.
  int clanRank = 0;
  int64_t clanScore = 0;
  PACKET_FIELDS(clanList, clanRank, clanScore)
};

struct ServerRequest_GetClanList : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetClanList, IServerRequest, ServerResponse_GetClanList)
  PATH_WORD("getclanlist")
  std::string clanName;
  bool isClanBattle = false;
  OptionalText rankId;
  // Written out because rankId goes into OPTIONAL_FIELDS and the other two into FIELDS. The base
  // comes first, so that its fields are described as well.
  void Describe(Fields& f) override {
    Base::Describe(f);
    FIELDS(f, clanName, isClanBattle);
    OPTIONAL_FIELDS(f, rankId);
  }
};

struct ServerResponse_GetClanDetail : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  std::string name;
  // Starts at -1, while clanRank in ServerResponse_GetClanList starts at 0. A test for a rank that
  // was never filled in has to differ between the two replies.
  int myClanRank = -1;
  int64_t myClanScore = 0;
  int64_t clanId = kNoID;
  bool isAutoAccept = false;
  int memberCount = 0;
  OptionalText desc;
  // Negative until a reply fills it, and so distinct from a time of 0.
  UtcMillis nameUpdateTimeStamp = -1;
  Records<ServerData_ClanMember> members;
  void Describe(Fields& f) override {
    Base::Describe(f);
    FIELDS(f, name, myClanRank, myClanScore, clanId, isAutoAccept, memberCount, nameUpdateTimeStamp, members);
    OPTIONAL_FIELDS(f, desc);
  }
};

struct ServerRequest_GetClanDetail : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetClanDetail, IServerRequest, ServerResponse_GetClanDetail)
  PATH_WORD("getclandetail")
  int64_t clanId = 0;
  OptionalText rankId;
  bool isClanBattle = false;
  // Here rankId stands among the plain fields, though ServerRequest_GetClanList gives it to
  // OPTIONAL_FIELDS, so the list of one call is no template for the other.
  PACKET_FIELDS(clanId, rankId, isClanBattle)
};

struct ServerResponse_RegisterClan : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  int64_t clanId = kNoID;
  // A pointer, so a reply can be without it; test it before reading the money.
  Ptr<ServerData_Money> moneyData;
  PACKET_FIELDS(clanId, moneyData)
};

struct ServerRequest_RegisterClan : IServerRequest {
  SERVER_REQUEST(ServerRequest_RegisterClan, IServerRequest, ServerResponse_RegisterClan)
  PATH_WORD("registerclan")
  std::string clanName;
  std::string desc;
  bool isAutoAccept = false;
  // An empty desc is a normal value for a new clan, hence the form of the list that keeps empty
  // fields.
  PACKET_FIELDS_KEEPING_EMPTY(clanName, desc, isAutoAccept)
};

struct ServerResponse_UpdateClan : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  std::string clanName;
  std::string desc;
  UtcMillis nameUpdateTimeStamp = -1;
  PACKET_FIELDS_KEEPING_EMPTY(clanName, desc, nameUpdateTimeStamp)
};

struct ServerRequest_UpdateClan : IServerRequest {
  SERVER_REQUEST(ServerRequest_UpdateClan, IServerRequest, ServerResponse_UpdateClan)
  PATH_WORD("updateclan")
  int64_t clanId = kNoID;
  std::string clanName;
  OptionalText desc;
  bool isAutoAccept = false;
  // Only desc is optional here. A caller who changes nothing but the description must still fill
  // clanName and isAutoAccept with their present values, or the request holds an empty name and
  // false.
  void Describe(Fields& f) override {
    Base::Describe(f);
    FIELDS(f, clanId, clanName, isAutoAccept);
    OPTIONAL_FIELDS(f, desc);
  }
};

// One number carries both outcomes: 0, the start value, means that the player did not become a
// member at once, while 57 means that they now belong to clan 57.
struct ServerResponse_ClanRequest : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  /// Above 0 when the player has become a member at once.
  int64_t clanId = 0;
  PACKET_FIELDS(clanId)
};

struct ServerRequest_ClanRequest : IServerRequest {
  SERVER_REQUEST(ServerRequest_ClanRequest, IServerRequest, ServerResponse_ClanRequest)
  PATH_WORD("clanrequest")
  int64_t clanId = kNoID;
  PACKET_FIELDS(clanId)
};

// Holds the same record type as the members of ServerResponse_GetClanDetail, so a record alone
// does not show from which of the two lists it came.
struct ServerResponse_ClanRequestRecevied : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  Records<ServerData_ClanMember> requestList;
  PACKET_FIELDS(requestList)
};

struct ServerRequest_ClanRequestReceived : IServerRequest {
  SERVER_REQUEST(ServerRequest_ClanRequestReceived, IServerRequest, ServerResponse_ClanRequestRecevied)
  PATH_WORD("clanrequestreceived")
  int64_t clanId = kNoID;
  PACKET_FIELDS(clanId)
};

struct ServerResponse_ClanRequestReply : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  Ptr<ServerData_ClanReplyList> replyList;
  PACKET_FIELDS(replyList)
};

// Both verdicts fit in one call: acceptIds {5, 8} with denyIds {9} answers three people.
struct ServerRequest_ClanRequestReply : IServerRequest {
  SERVER_REQUEST(ServerRequest_ClanRequestReply, IServerRequest, ServerResponse_ClanRequestReply)
  PATH_WORD("clanrequestreply")
  NullableList<int64_t> acceptIds;
  NullableList<int64_t> denyIds;
  PACKET_FIELDS(acceptIds, denyIds)
};

struct ServerResponse_GetClanMemberDetail : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  Ptr<ServerData_UserFriendDetail> memberInfo;
  PACKET_FIELDS(memberInfo)
};

struct ServerRequest_GetClanMemberDetail : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetClanMemberDetail, IServerRequest, ServerResponse_GetClanMemberDetail)
  PATH_WORD("getclanmemberdetail")
  int64_t uid = 0;
  PACKET_FIELDS(uid)
};

// Has the same two fields as the request, so the change can be applied from the reply alone.
struct ServerResponse_SetClanMemberEmpower : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  int64_t uid = 0;
  int empowerType = 0;
  PACKET_FIELDS(uid, empowerType)
};

struct ServerRequest_SetClanMemberEmpower : IServerRequest {
  SERVER_REQUEST(ServerRequest_SetClanMemberEmpower, IServerRequest, ServerResponse_SetClanMemberEmpower)
  PATH_WORD("setclanmemberempower")
  int64_t uid = 0;
  int empowerType = 0;
  PACKET_FIELDS(uid, empowerType)
};

// The request has one list but the reply two, so a call for uids {3, 4} can come back with 3
// accepted and 4 denied. Read both lists before removing anyone.
struct ServerResponse_ExpelClanMember : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  NullableList<int64_t> acceptIds;
  NullableList<int64_t> denyIds;
  PACKET_FIELDS(acceptIds, denyIds)
};

struct ServerRequest_ExpelClanMember : IServerRequest {
  SERVER_REQUEST(ServerRequest_ExpelClanMember, IServerRequest, ServerResponse_ExpelClanMember)
  PATH_WORD("expelclanmember")
  NullableList<int64_t> uids;
  PACKET_FIELDS(uids)
};

// Adds no field, so the outcome has to be read from what IServerResponse provides.
struct ServerResponse_WithdrawClan : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
};

struct ServerRequest_WithdrawClan : IServerRequest {
  SERVER_REQUEST(ServerRequest_WithdrawClan, IServerRequest, ServerResponse_WithdrawClan)
  PATH_WORD("withdrawclan")
  int64_t clanId = 0;
  PACKET_FIELDS(clanId)
};

struct ServerResponse_GetClanId : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  int64_t clanId = kNoID;
  PACKET_FIELDS(clanId)
};

struct ServerRequest_GetClanId : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetClanId, IServerRequest, ServerResponse_GetClanId)
  PATH_WORD("getclanid")
};

struct ServerResponse_DeleteClan : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
};

// Its word has a capital letter, unlike those of the other calls here, so code that compares such
// words must not expect lower case.
struct ServerRequest_DeleteClan : IServerRequest {
  SERVER_REQUEST(ServerRequest_DeleteClan, IServerRequest, ServerResponse_DeleteClan)
  PATH_WORD("deleteClan")
  int64_t clanId = kNoID;
  PACKET_FIELDS(clanId)
};
