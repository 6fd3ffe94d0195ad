/*
 * Declares the requests and replies that the operations work on, along with the price and ticket
 * helpers their checks use. Each request names its reply type in `SERVER_REQUEST`, and
 * `PACKET_FIELDS` lists the members that make up the packet, so a new member has to be added there
 * as well. Start values such as -1 or a null pointer mark what has not been filled in. Replies
 * that override `OnDeserialized` finish their squads there, after parsing.
 */
#pragma once

#include "game/definitions/enums/SystemEnums.h"
#include "net/IServerOperation.h"
#include "net/Price.h"

// The calls of the arena, the league and the rankings.

namespace RankPrices {
/// Of the arena's plays and of the league's tickets alike.
Price TicketRecharge();
/// Of new opponents before they are free.
Price OpponentSearch();
}  // namespace RankPrices

/// The league's tickets are a counter like stamina, with a cap and a pace of their own.
namespace LeagueTickets {
// Leaves the counter unchanged. It reads the record it is given and not the player's global state,
// so the caller decides which counter is meant.
int Count(const ServerData_Food& tickets);
// Changes the passed record in place, under the same cap and recharge time that `Count` uses.
void Add(ServerData_Food& tickets, int count);
}  // namespace LeagueTickets

struct ServerResponse_PvPSuggestOpponents : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Records<ServerData_PvPUserState> opponents;
  // Starts at -1 so that an unset position stands apart from a real one.
  int myPos = -1;
  // Starts null, so test it before use.
  Ptr<ServerData_CashState> cashState;
  UtcMillis updatedTimestamp = 0;
  PACKET_FIELDS(opponents, myPos, cashState, updatedTimestamp)
};

// `paid` decides whether the wallet is checked: only when it is true is the balance held against
// `RankPrices::OpponentSearch()`.
struct ServerRequest_PvPSuggestOpponents : IServerRequest {
  SERVER_REQUEST(ServerRequest_PvPSuggestOpponents, IServerRequest, ServerResponse_PvPSuggestOpponents)
  PATH_WORD("pvpsuggestopponents")
  bool paid = false;
  OptionalText rankId;
  PACKET_FIELDS(paid, rankId)
};

struct ServerResponse_PvPPlayStart : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  /// The plays used today.
  int ticketCount = -1;
  PACKET_FIELDS(ticketCount)
};

// Carries no ticket, unlike `ServerRequest_RankPlayStart`. The check reads the player's
// `arenaDungeonPlayCount` and nothing from the request, so the opponent and the squad are not
// examined by it.
struct ServerRequest_PvPPlayStart : IServerRequest {
  SERVER_REQUEST(ServerRequest_PvPPlayStart, IServerRequest, ServerResponse_PvPPlayStart)
  PATH_WORD("pvpplaystart")
  OptionalText opponentUniqueID;
  NullableList<int64_t> squard;
  OptionalText rankId;
  PACKET_FIELDS(opponentUniqueID, squard, rankId)
};

struct ServerResponse_PvPPlayFinish : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  int newRank = -1;
  /// The client adds these to its state itself.
  Ptr<ServerData_CoreData> rewards;
  PACKET_FIELDS(newRank, rewards)
};

// `didWin` is an enum and not a flag. It starts as `draw`, so a caller that forgets to set it
// reports neither a win nor a loss.
struct ServerRequest_PvPPlayFinish : IServerRequest {
  SERVER_REQUEST(ServerRequest_PvPPlayFinish, IServerRequest, ServerResponse_PvPPlayFinish)
  PATH_WORD("pvpplayfinish")
  eInGameResult::e didWin = eInGameResult::draw;
  OptionalText rankId;
  Records<ServerData_QuestProgress> questProg;
  PACKET_FIELDS(didWin, rankId, questProg)
};

// Adds no fields to the base request. The cost comes from `RankPrices::TicketRecharge()`, and the
// snapshot holds only the money and the arena's play count.
struct ServerRequest_PvPTokenCharge : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_PvPTokenCharge, ServerRequest_UpdateProfile, ServerResponse_Game)
};

struct ServerResponse_PvPGetTopRank : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Records<ServerData_PvPUserRank> leadersboard;
  // A whole ranking row and not a squad, despite the name; the squad is its `squard` member.
  Ptr<ServerData_PvPUserRank> mySquard;
  int myPos = -1;
  Ptr<ServerData_RewardRecord> rewardRecord;
  PACKET_FIELDS(leadersboard, mySquard, myPos, rewardRecord)

 protected:
  // Sets the owner of the characters in the board's rows and in `mySquard`. A reply built by hand,
  // without parsing, does not get this step.
  void OnDeserialized(const Json& packet) override;
};

struct ServerRequest_PvPGetTopRank : IServerRequest {
  SERVER_REQUEST(ServerRequest_PvPGetTopRank, IServerRequest, ServerResponse_PvPGetTopRank)
  PATH_WORD("pvpgettoprank")
  OptionalText rankId;
  PACKET_FIELDS(rankId)
};

struct ServerResponse_PvPGetSquard : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Ptr<ServerData_PvPSquad> squard;
  PACKET_FIELDS(squard)

 protected:
  // Gives the characters of the one squad their owner; a null squad is left alone.
  void OnDeserialized(const Json& packet) override;
};

struct ServerRequest_PvPGetSquard : IServerRequest {
  SERVER_REQUEST(ServerRequest_PvPGetSquard, IServerRequest, ServerResponse_PvPGetSquard)
  PATH_WORD("pvpgetsquard")
  OptionalText uid;
  OptionalText rankId;
  PACKET_FIELDS(uid, rankId)
};

// Passes `Abstract` to `SERVER_RESPONSE`, where the other replies in this header pass `PvP`.
struct ServerResponse_PVPGetHistory : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Abstract)
  Records<ServerData_PVPGetHistory> history;
  int myCurrentRank = 0;
  PACKET_FIELDS(history, myCurrentRank)

 protected:
  // Covers both squads of each battle in `history`.
  void OnDeserialized(const Json& packet) override;
};

struct ServerRequest_PVPGetHistory : IServerRequest {
  SERVER_REQUEST(ServerRequest_PVPGetHistory, IServerRequest, ServerResponse_PVPGetHistory)
  PATH_WORD("pvpgethistory")
  OptionalText rankId;
  PACKET_FIELDS(rankId)
};

// Its rows have the type that the check before a league play searches by `uniqueID`. That check
// reads the player's `suggestedOpponents`, so an opponent has to be in that list before a play
// against it can start.
struct ServerResponse_SuggestOpponents : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Records<ServerData_AIPvPUserState> opponents;
  UtcMillis updatedTimestamp = 0;
  Ptr<ServerData_CashState> cashState;
  PACKET_FIELDS(opponents, updatedTimestamp, cashState)
};

// Follows the same `paid` rule as the arena's search and costs the same.
struct ServerRequest_SuggestOpponents : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_SuggestOpponents, ServerRequest_UpdateProfile, ServerResponse_SuggestOpponents)
  PATH_WORD("suggestopponents")
  int myScore = 0;
  bool paid = false;
  OptionalText rankId;
  PACKET_FIELDS(myScore, paid, rankId)
};

struct ServerResponse_RankPlayStart : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  OptionalText ticketId;
  int ticketCount = 0;
  UtcMillis ticketTimeout = 0;
  PACKET_FIELDS(ticketId, ticketCount, ticketTimeout)
};

struct ServerRequest_RankPlayStart : IServerRequest {
  SERVER_REQUEST(ServerRequest_RankPlayStart, IServerRequest, ServerResponse_RankPlayStart)
  PATH_WORD("rankplaystart")
  OptionalText rankId;
  // Has to equal the `uniqueID` of one of the opponents offered to the player, or the play is
  // refused before the squad is looked at.
  OptionalText opponentUniqueID;
  // Needs at least one id other than `kNoID`; unused places may hold `kNoID`.
  NullableList<int64_t> squard;
  // The caller has to fill this in, since the check counts the tickets in this record. Left null,
  // the request is refused with `GameErr_NotEnoughToken`, just as with no tickets.
  Ptr<ServerData_Food> ticket;
  PACKET_FIELDS(rankId, opponentUniqueID, squard, ticket)
};

struct ServerResponse_RankPlayFinish : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Ptr<ServerData_AIRankInfo> myNewRecord;
  /// The client adds these to its state itself.
  Ptr<ServerData_CoreData> rewards;
  PACKET_FIELDS(myNewRecord, rewards)
};

// Unset, it reports a draw, a `chainWin` of 0 and a `score` of -1, so the caller should set all
// three from the finished battle.
struct ServerRequest_RankPlayFinish : IServerRequest {
  SERVER_REQUEST(ServerRequest_RankPlayFinish, IServerRequest, ServerResponse_RankPlayFinish)
  PATH_WORD("rankplayfinish")
  OptionalText rankId;
  int chainWin = 0;
  eInGameResult::e didWin = eInGameResult::draw;
  int score = -1;
  Records<ServerData_QuestProgress> questProg;
  PACKET_FIELDS(rankId, chainWin, didWin, score, questProg)
};

// Costs the same as the arena's charge, but its snapshot holds `arenaAI` and `arenaAIPlayCount`
// next to the money.
struct ServerRequest_AIPvPTokenCharge : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_AIPvPTokenCharge, ServerRequest_UpdateProfile, ServerResponse_Game)
};

struct ServerResponse_AIPvPGetSquard : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Ptr<ServerData_PvPSquad> squard;
  PACKET_FIELDS(squard)
};

// The path word differs from the type's name, so search for `getranksquard` when following this
// call.
struct ServerRequest_AIPvPGetSquard : IServerRequest {
  SERVER_REQUEST(ServerRequest_AIPvPGetSquard, IServerRequest, ServerResponse_AIPvPGetSquard)
  PATH_WORD("getranksquard")
  OptionalText uid;
  OptionalText rankId;
  PACKET_FIELDS(uid, rankId)
};

// Two records of the same type, told apart only by field name. Both start null, so test each one
// separately.
struct ServerResponse_GetMyRank : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Ptr<ServerData_AIRankInfo> myRecord;
  Ptr<ServerData_AIRankInfo> myPrevSeasonRecord;
  PACKET_FIELDS(myRecord, myPrevSeasonRecord)
};

struct ServerRequest_GetMyRank : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetMyRank, IServerRequest, ServerResponse_GetMyRank)
  PATH_WORD("getmyrank")
  OptionalText rankId;
  PACKET_FIELDS(rankId)
};

struct ServerResponse_GetTopRank : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Records<ServerData_AIPvPUserRank> leadersboard;
  // A ranking row like those on the board, with the squad inside it.
  Ptr<ServerData_AIPvPUserRank> mySquard;
  PACKET_FIELDS(leadersboard, mySquard)

 protected:
  void OnDeserialized(const Json& packet) override;
};

// `rankType` stays at `tier` and `season` at -1 unless the caller sets them.
struct ServerRequest_GetTopRank : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetTopRank, IServerRequest, ServerResponse_GetTopRank)
  PATH_WORD("gettoprank")
  OptionalText rankId;
  eTierType::e rankType = eTierType::tier;
  int season = -1;
  PACKET_FIELDS(rankId, rankType, season)
};

// The arena and the league have different row types, hence two lists instead of one.
struct ServerResponse_GetMyTotalRankInfo : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Records<ServerData_RankInfo_PVP> pvp;
  Records<ServerData_RankInfo_League> league;
  PACKET_FIELDS(pvp, league)
};

// Has no fields of its own; the path word alone says what is wanted.
struct ServerRequest_GetMyTotalRankInfo : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetMyTotalRankInfo, IServerRequest, ServerResponse_GetMyTotalRankInfo)
  PATH_WORD("getmytotalrankinfo")
};

struct ServerResponse_GetRankSeasonFinished : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Records<ServerData_AIRankEndInfo> ranks;
  PACKET_FIELDS(ranks)
};

// Also without fields, so nothing in the request narrows down which `ranks` are meant.
struct ServeRequest_GetRankSeasonFinished : IServerRequest {
  SERVER_REQUEST(ServeRequest_GetRankSeasonFinished, IServerRequest, ServerResponse_GetRankSeasonFinished)
  PATH_WORD("getrankseasonfinished")
};
