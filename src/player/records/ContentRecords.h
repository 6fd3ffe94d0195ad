#pragma once

#include "player/records/ActorRecords.h"

/// The health that a character has left in hunt mode.
struct ServerData_ActorState : IServerData<ServerData_ActorState> {
  int64_t uniqueID = kNoID;
  float ratio = 0;
  void Describe(Fields& f);
};

struct ServerData_ContentHunt : IServerData<ServerData_ContentHunt> {
  uint8_t progress = 0;
  Records<ServerData_ActorState> states;
  void Describe(Fields& f);

  Ptr<ServerData_ActorState> GetActorState(int64_t nUniqueID) const;
  void SetActorState(int64_t nUniqueID, float fHPRatio);
  /// 1 for a character that has not fought yet.
  float GetActorHPRatio(int64_t nUniqueID) const;
};

struct ServerData_WeeklyDungeon : IServerData<ServerData_WeeklyDungeon> {
  /// A clear-rank byte for each stage group and round.
  NullableList<Bytes> progress;
  void Describe(Fields& f);

  ServerData_WeeklyDungeon() { FitToTables(); }
  /// Gives the rows a byte for every round of the design tables, and keeps the bytes that they have.
  void FitToTables();
};

struct ServerData_ContentArena : IServerData<ServerData_ContentArena> {
  int playCount = 0;
  void Describe(Fields& f);
};

struct ServerData_ClanBattleCount : IServerData<ServerData_ClanBattleCount> {
  int playCount = 0;
  void Describe(Fields& f);
};

struct ServerData_ContentAIArena : IServerData<ServerData_ContentAIArena> {
  int score = 0;
  void Describe(Fields& f);
};

/// One time-attack run, and what it has used up for the season.
struct ServerData_TimeAttackState : IServerData<ServerData_TimeAttackState> {
  Records<ServerData_Actor> characters;
  std::string timeAttackTid;
  int difficult = 0;
  int64_t bestScore = 0;
  NullableList<int64_t> usedCharUids;
  NullableList<int64_t> usedEquipUids;
  NullableList<int64_t> usedRuneUids;
  void Describe(Fields& f);
};

struct ServerData_TimeAttackInfo : IServerData<ServerData_TimeAttackInfo> {
  Records<ServerData_TimeAttackState> timeAttackState;
  int rewardedCount = 0;
  void Describe(Fields& f);
  /// A copy shares its states with the original.
  void CopyFrom(const ServerData_TimeAttackInfo& original) { *this = original; }
};

struct ServerData_ClanAttackInfo : IServerData<ServerData_ClanAttackInfo> {
  Records<ServerData_TimeAttackState> timeAttackState;
  int rewardedCount = 0;
  void Describe(Fields& f);
  /// A copy shares its states with the original.
  void CopyFrom(const ServerData_ClanAttackInfo& original) { *this = original; }

  /// The first state, if there is one.
  Ptr<ServerData_TimeAttackState> clanAttackState() const;
  void SetClanAttackState(Ptr<ServerData_TimeAttackState> state);
};

struct ServerData_RaidState : IServerData<ServerData_RaidState> {
  std::string raidTid;
  int rewardCount = 0;
  /// Rewards added to this period's limit.
  int rewardPlus = 0;
  std::string lastClearStage;
  int64_t lastPlayCharUid = 0;
  NullableList<Flag> clearStage;
  void Describe(Fields& f);
};

struct ServerData_IdleModeState : IServerData<ServerData_IdleModeState> {
  int totalPlayCount = 0;
  int totalRewardCount = 0;
  int lastPlayStage = 0;
  void Describe(Fields& f);
};

struct ServerData_ClanBattleState : IServerData<ServerData_ClanBattleState> {
  int64_t score = 0;
  int64_t bestScore = 0;
  int64_t totalScore = 0;
  void Describe(Fields& f);
};
