/*
 * Defines the request bodies that report a won battle, claim rank or time attack rewards, and
 * finish a time attack. A victory report adds the stage keys of its mode to the time, reward steps
 * and quest progress it inherits from its bases. The keys have to name the same stage that the
 * matching request in StagePlayCalls.h entered, since the operations look the stage up again from
 * the report. Operations used in one place stay in StageResultCalls.cpp, while three are declared
 * here.
 */
#pragma once

#include "net/calls/RandomBoxRequest.h"
#include "net/calls/RankCalls.h"
#include "net/calls/StagePlayCalls.h"

// The calls that close a won battle and hand out its rewards.

/// Base of the reports of a cleared battle.
struct ServerRequest_PlayResult : ServerRequest_BattleReport {
  using Base = ServerRequest_BattleReport;
  // Hands the snapshot up through ServerRequest_BattleReport to the profile update. It is
  // explicit, so a snapshot does not turn into a report by accident.
  explicit ServerRequest_PlayResult(const Ptr<ServerData_UserFull>& snapshot) : Base(snapshot) {}
  float clearTime = 0;
  /// The reward steps reached.
  int comboReward = 0;
  int overKillReward = 0;
  OptionalText playLog;
  PACKET_FIELDS(clearTime, comboReward, overKillReward, playLog)
};

struct ServerRequest_PlayResult_Scenario : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_Scenario, ServerRequest_PlayResult, ServerResponse_PlayResult)
  uint8_t mainStage = kUnsetIndex;
  uint8_t subStage = kUnsetIndex;
  uint8_t difficulty = kUnsetIndex;
  // Part of the stage key: the same mainStage, subStage and difficulty are looked up together with
  // this flag.
  bool isNuclear = false;
  uint8_t squardIndex = kUnsetIndex;
  NullableList<Flag> squardAlived;
  /// Picked up during the battle.
  int goldAdd = 0;
  NullableList<std::string> useBuffItems;
  PACKET_FIELDS(mainStage, subStage, difficulty, isNuclear, squardIndex, squardAlived, goldAdd, useBuffItems)
};

struct ServerRequest_PlayResult_HuntMode : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_HuntMode, ServerRequest_PlayResult, ServerResponse_PlayResult)
  uint8_t huntStage = kUnsetIndex;
  uint8_t squardIndex = kUnsetIndex;
  NullableList<Flag> squardAlived;
  PACKET_FIELDS(huntStage, squardIndex, squardAlived)
};

struct ServerRequest_PlayResult_DailyDungeon : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_DailyDungeon, ServerRequest_PlayResult, ServerResponse_PlayResult)
  uint8_t weekType = kUnsetIndex;
  uint8_t difficulty = kUnsetIndex;
  uint8_t stageGroup = kUnsetIndex;
  // Together with stageGroup this finds the table row whose drops decide which item stacks are
  // copied.
  uint8_t round = kUnsetIndex;
  uint8_t squardIndex = kUnsetIndex;
  NullableList<Flag> squardAlived;
  // An empty list lets the operation copy just the stacks that the stage can drop; one entry is
  // enough to have the whole item list copied.
  NullableList<std::string> useBuffItems;
  PACKET_FIELDS(weekType, difficulty, stageGroup, round, squardIndex, squardAlived, useBuffItems)
};

struct ServerRequest_PlayResult_EventDungeon : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_EventDungeon, ServerRequest_PlayResult, ServerResponse_PlayResult)
  OptionalText dungeonTid;
  uint8_t stageIndex = kUnsetIndex;
  uint8_t squardIndex = kUnsetIndex;
  NullableList<Flag> squardAlived;
  // SetStage fills this and the two counts below. They stay empty and zero if the stage is not in
  // the tables, so a caller that sets dungeonTid and stageIndex directly has to fill them itself.
  std::string eventItemTid;
  int eventItemCount = 0;
  int eventItemLimitCount = 0;
  NullableList<std::string> useBuffItems;
  void Describe(Fields& f) override;

  /// Names the stage, and takes its token's keys from the tables where they hold it.
  void SetStage(const std::string& szDungeonTid, int nStageIndex);
};

struct ServerRequest_PlayResult_Raid : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_Raid, ServerRequest_PlayResult, ServerResponse_PlayResult)
  std::string raidTid;
  std::string stageTid;
  NullableList<std::string> useBuffItems;
  // Has the same effect on the copied items as a used buff item: the full list is kept.
  bool ticketUse = false;
  PACKET_FIELDS_KEEPING_EMPTY(raidTid, stageTid, useBuffItems, ticketUse)
};

struct ServerRequest_PlayResult_IdleMode : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_IdleMode, ServerRequest_PlayResult, ServerResponse_PlayResult)
  OptionalText stageTid;
  // Sent in the report, but the operation copies all squads and does not use this index to pick
  // one.
  uint8_t squardIndex = kUnsetIndex;
  NullableList<Flag> squardAlived;
  PACKET_FIELDS(stageTid, squardIndex, squardAlived)
};

struct ServerRequest_PlayResult_ClanBattle : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_ClanBattle, ServerRequest_PlayResult, ServerResponse_PlayResult)
  OptionalText stageTid;
  bool isUseTicket = false;
  // Play counts travel inside the request, and the operation also copies the player's saved
  // clanBattlePlayCount.
  Ptr<ServerData_ClanBattleCount> clanBattlePlayCount;
  /// With a ticket, the battle's score is already added to the season's.
  int64_t myScore = 0;
  PACKET_FIELDS(stageTid, isUseTicket, clanBattlePlayCount, myScore)
};

struct ServerRequest_PlayResult_TimeAttack : ServerRequest_PlayResult {
  SERVER_REQUEST(ServerRequest_PlayResult_TimeAttack, ServerRequest_PlayResult, ServerResponse_PlayResult)
  OptionalText timeAttackTid;
  // Starts at 0 as in ServerRequest_Play_TimeAttack, so leaving it unset means difficulty 0 and
  // raises no error by itself.
  uint8_t difficulty = 0;
  int aliveCharCount = 0;
  // Replaces the squad index of other modes: the operation copies exactly the characters listed
  // here.
  NullableList<int64_t> squadUids;
  PACKET_FIELDS(timeAttackTid, difficulty, aliveCharCount, squadUids)
};

struct ServerResponse_SRankClearReward : ServerResponse_RandomBox {};

struct ServerRequest_SRankClearReward : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_SRankClearReward, ServerRequest_UpdateProfile, ServerResponse_SRankClearReward)
  uint8_t mainStage = kUnsetIndex;
  uint8_t difficulty = kUnsetIndex;
  // Selects a reward step within the main stage and difficulty. The S rank count it needs comes
  // from that step's table entry, not from the request.
  uint8_t rewardIndex = kUnsetIndex;
  PACKET_FIELDS(mainStage, difficulty, rewardIndex)
};

struct ServerResponse_TimeAttackGetReward : ServerResponse_RandomBox {};

// Adds no field: the boxes to claim are named by rboxid, inherited from ServerRequest_RandomBox.
struct ServerRequest_TimeAttackGetReward : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_TimeAttackGetReward, ServerRequest_RandomBox, ServerResponse_TimeAttackGetReward)
};

struct ServerRequest_TimeAttackFinish : ServerRequest_RankPlayFinish {
  SERVER_REQUEST(ServerRequest_TimeAttackFinish, ServerRequest_RankPlayFinish, ServerResponse_RankPlayFinish)
  PATH_WORD("timeattackfinish")
  std::string tid;
  // An int preset to eDifficulty::Max, where the other time attack requests use a byte preset to
  // 0. Code that copies the value between them has to mind both differences.
  int difficulty = eDifficulty::Max;
  int timeMilisecond = 0;
  PACKET_FIELDS_KEEPING_EMPTY(tid, difficulty, timeMilisecond)
};

// The operations that sweeps build on.

struct ServerOperation_PlayResult_Scenario : ServerOperation<ServerRequest_PlayResult_Scenario> {
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};

struct ServerOperation_PlayResult_DailyDungeon : ServerOperation<ServerRequest_PlayResult_DailyDungeon> {
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};

struct ServerOperation_PlayResult_EventDungeon : ServerOperation<ServerRequest_PlayResult_EventDungeon> {
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};
