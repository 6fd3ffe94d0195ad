/*
 * Adds a sweep count to the stage result requests, so that one request can stand for several
 * plays, and declares the ticket recharges and the clan battle messages. The sweep requests
 * inherit the stage fields of the results they extend, and the operations in SweepCalls.cpp build
 * the matching entry call from them.
 */
#pragma once

#include "net/calls/StageResultCalls.h"

// The calls that replay a cleared stage without a battle, their tickets, and the clan battle's score and rewards.

struct ServerResponse_SweepResult : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Game)
  /// One record for each sweep.
  Records<ServerData_CoreData> sweepResult;
  int usedFood = 0;
  PACKET_FIELDS(sweepResult, usedFood)
};

// The count starts at -1, which the operation refuses, so a caller has to set it.
struct ServerRequest_StageSweep_Scenario : ServerRequest_PlayResult_Scenario {
  SERVER_REQUEST(ServerRequest_StageSweep_Scenario, ServerRequest_PlayResult_Scenario, ServerResponse_SweepResult)
  int sweepCount = -1;
  PACKET_FIELDS(sweepCount)
};

struct ServerRequest_StageSweep_Daily : ServerRequest_PlayResult_DailyDungeon {
  SERVER_REQUEST(ServerRequest_StageSweep_Daily, ServerRequest_PlayResult_DailyDungeon, ServerResponse_SweepResult)
  int sweepCount = -1;
  // Not needed to name the stage: the operation copies it into the entry call, whose checks run as
  // part of the sweep. The event sweep carries it for the same purpose.
  int utcOffset = 0;
  PACKET_FIELDS(sweepCount, utcOffset)
};

struct ServerRequest_StageSweep_Event : ServerRequest_PlayResult_EventDungeon {
  SERVER_REQUEST(ServerRequest_StageSweep_Event, ServerRequest_PlayResult_EventDungeon, ServerResponse_SweepResult)
  int sweepCount = -1;
  int utcOffset = 0;
  PACKET_FIELDS(sweepCount, utcOffset)
};

// Both the sweep check and any screen that shows the tickets should count through this, so that
// they agree.
int SweepTicketsLeft(const ServerData_StageSweep& tickets);

struct ServerRequest_SweepRecharge : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_SweepRecharge, ServerRequest_UpdateProfile, ServerResponse_Game)
  /// Of the next recharge, after so many were bought today.
  static Price PriceOf(int boughtCount);
};

// Carries no fields of its own; its operation compares the adverts watched with a game variable.
struct ServerRequest_SweepRechargeAD : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_SweepRechargeAD, ServerRequest_UpdateProfile, ServerResponse_Game)
};

struct ServerResponse_ClanBattleFinish : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Clan)
  Ptr<ServerData_ClanBattleState> ClanBattleState;
  PACKET_FIELDS(ClanBattleState)
};

struct ServerRequest_ClanBattleFinish : IServerRequest {
  SERVER_REQUEST(ServerRequest_ClanBattleFinish, IServerRequest, ServerResponse_ClanBattleFinish)
  PATH_WORD("clanbattlefinish")
  OptionalText stageTid;
  int64_t score = 0;
  OptionalText rankId;
  bool isUseTicket = false;
  PACKET_FIELDS(stageTid, score, rankId, isUseTicket)
};

// Adds nothing to the random box reply but a type of its own for callbacks to name.
struct ServerResponse_ClanBattleGetReward : ServerResponse_RandomBox {};

struct ServerRequest_ClanBattleGetReward : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_ClanBattleGetReward, ServerRequest_RandomBox, ServerResponse_ClanBattleGetReward)
};
