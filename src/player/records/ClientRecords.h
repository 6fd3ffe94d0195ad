#pragma once

#include <array>

#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"

// What the client keeps beside the server's records. None of it is ever sent.

/// A ladder on which players swap ranks: today's plays, the own rank, opponents and the leader board.
struct RankLadderState {
  int currentRank = -1;
  int playRewardedRank = -1;
  bool playRewardVisibled = false;
  Records<ServerData_PvPUserState> suggestedOpponents;
  UtcMillis opponentUpdatedTime = 0;
  Records<ServerData_PvPUserRank> leaderBoard;
  Ptr<ServerData_PvPUserRank> leaderBoardMy;
  Ptr<ServerData_RewardRecord> rewardRecord;

  /// Seconds until new opponents are free.
  int CanFreeSuggestOpponentTime() const;
};

struct ServerData_ContentArena_Client : RankLadderState {
  Ptr<ServerData_ContentArena> arenaInfo;

  void Reset();
  std::string GetMyRankText() const;
  std::string GetMyRankTextOnlyNumber() const;
};

struct ServerData_ClanBattleCount_Client : RankLadderState {
  Ptr<ServerData_ClanBattleCount> arenaInfo;
};

/// A scored season: the league, time attack or the clan battle.
struct ServerData_ContentAIArena_Client {
  Ptr<ServerData_ContentAIArena> arenaInfo;
  Ptr<ServerData_AIRankInfo> myRecord;
  Ptr<ServerData_AIRankInfo> myPrevSeasonRecord;
  Records<ServerData_AIPvPUserState> suggestedOpponents;
  UtcMillis opponentUpdatedTime = 0;
  Records<ServerData_AIPvPUserRank> leaderBoard;
  Ptr<ServerData_AIPvPUserRank> leaderBoardMy;
  Records<ServerData_AIPvPUserRank> leaderBoardPrevSeason;

  int CanFreeSuggestOpponentTime() const;
  void Reset();
};

struct UserMoneyState {
  eMoneyType::e moneyType = eMoneyType::Max;
  int count = 0;
};

/// A squad whose slots hold the player's live characters.
struct UserSquadState {
  std::string name;
  std::array<Ptr<ServerData_Actor_Client>, 3> actors;

  int GetAttackPower(Ref<IUserDataConstruct> pUser) const;
};
