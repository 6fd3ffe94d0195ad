/*
 * Sends the clan calls and keeps _clanID, the player's own clan, in step with the replies.
 * Founding, joining, leaving and looking up the clan each write _clanID in a success step and then
 * call RefreshFullUserData(). The remaining calls fill a request and hand the reply to the
 * caller's callback, with no success step that changes the player.
 */
#include "game/definitions/GameConstants.h"
#include "net/ServerCall.h"
#include "net/calls/ClanCalls.h"
#include "player/FullUserData.h"

void FullUserData::RequestGetClanList(const std::string& pClanName, bool pIsClanBattle,
                                      ReplyCallback<ServerResponse_GetClanList> callback) {
  const auto request = New<ServerRequest_GetClanList>();
  request->clanName = pClanName;
  request->isClanBattle = pIsClanBattle;
  // The ranking id is sent for ordinary lists too, not just when isClanBattle is set;
  // RequestGetClanDetail does the same.
  request->rankId = GameConstants::GAME_CLANBATTLE_RANKTID;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestGetClanDetail(int64_t nClanID, bool nIsClanBattle,
                                        ReplyCallback<ServerResponse_GetClanDetail> callback) {
  const auto request = New<ServerRequest_GetClanDetail>();
  request->clanId = nClanID;
  request->isClanBattle = nIsClanBattle;
  request->rankId = GameConstants::GAME_CLANBATTLE_RANKTID;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestClanResgitration(const std::string& szClanName, const std::string& szDesc, bool bIsAutoAccept,
                                           ReplyCallback<ServerResponse_RegisterClan> callback) {
  const auto request = New<ServerRequest_RegisterClan>();
  request->clanName = szClanName;
  request->desc = szDesc;
  request->isAutoAccept = bIsAutoAccept;
  // Money, missions and the new clan id are all stored before the refresh, so whatever it updates
  // is based on the finished state. Moving the refresh up would show the player without the clan.
  const auto keep = [this](const auto& reply) {
    ParsingMoneyState(reply->moneyData);
    ParsingMissionAchieved(reply->result.missionAchieved);
    _clanID = reply->clanId;
    RefreshFullUserData();
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

void FullUserData::RequestClanSignup(int64_t nClanID, ReplyCallback<ServerResponse_ClanRequest> callback) {
  const auto request = New<ServerRequest_ClanRequest>();
  request->clanId = nClanID;
  const auto keep = [this](const auto& reply) {
    // A successful reply need not carry a clan: with clanId 0 the present _clanID stays, while 52
    // replaces it. The refresh runs in both cases.
    if (reply->clanId > 0) _clanID = reply->clanId;
    RefreshFullUserData();
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

void FullUserData::RequestClanSettingUpdate(int64_t nClanId, const std::string& szClanName, const std::string& szDesc,
                                            bool bIsAutoAccept, ReplyCallback<ServerResponse_UpdateClan> callback) {
  const auto request = New<ServerRequest_UpdateClan>();
  request->clanId = nClanId;
  request->clanName = szClanName;
  request->desc = szDesc;
  request->isAutoAccept = bIsAutoAccept;
  // Nothing is stored on the player here, so a screen that shows the clan's name or description
  // must take the change from its callback.
  ServerCall(request).Send(callback);
}

void FullUserData::RequestClanRequestReceived(int64_t nClanID,
                                              ReplyCallback<ServerResponse_ClanRequestRecevied> callback) {
  const auto request = New<ServerRequest_ClanRequestReceived>();
  request->clanId = nClanID;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestClanRequestReply(const std::vector<int64_t>& vAcceptUids,
                                           const std::vector<int64_t>& vDenyUids,
                                           ReplyCallback<ServerResponse_ClanRequestReply> callback) {
  const auto request = New<ServerRequest_ClanRequestReply>();
  // Both lists go out as given; empty, repeated or overlapping uids are not filtered here.
  request->acceptIds = vAcceptUids;
  request->denyIds = vDenyUids;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestGetClanMemberDetail(int64_t nMemberUid,
                                              ReplyCallback<ServerResponse_GetClanMemberDetail> callback) {
  const auto request = New<ServerRequest_GetClanMemberDetail>();
  request->uid = nMemberUid;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestClanMemeberPosition(int64_t nUid, int nEmpowerType,
                                              ReplyCallback<ServerResponse_SetClanMemberEmpower> callback) {
  const auto request = New<ServerRequest_SetClanMemberEmpower>();
  request->uid = nUid;
  // The role is sent as a bare number, with no range check on this side.
  request->empowerType = nEmpowerType;
  ServerCall(request).Send(callback);
}

void FullUserData::RequestExpelClanMember(const std::vector<int64_t>& nUids,
                                          ReplyCallback<ServerResponse_ExpelClanMember> callback) {
  const auto request = New<ServerRequest_ExpelClanMember>();
  request->uids = nUids;
  // The local player's _clanID is not touched, even if their own uid is among those sent; leaving
  // goes through RequestOutClan.
  ServerCall(request).Send(callback);
}

void FullUserData::RequestOutClan(int64_t nClanId, ReplyCallback<ServerResponse_WithdrawClan> callback) {
  const auto request = New<ServerRequest_WithdrawClan>();
  request->clanId = nClanId;
  const auto keep = [this](const auto&) {
    // The id is cleared only once the server has agreed, so a failed request leaves the player in
    // the clan. The refresh comes after it, or it would still see the old id.
    _clanID = kNoID;
    RefreshFullUserData();
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

void FullUserData::RequestGetClanID(ReplyCallback<ServerResponse_GetClanId> callback) {
  const auto request = New<ServerRequest_GetClanId>();
  const auto keep = [this](const auto& reply) {
    // Taken over without the test for a positive id that RequestClanSignup makes: this reply is
    // the full answer, so an id that stands for no clan must replace an old one.
    _clanID = reply->clanId;
    RefreshFullUserData();
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}
