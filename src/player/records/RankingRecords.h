#pragma once

#include "player/records/ActorRecords.h"

/// A squad with everything that its stats depend on, so that it can be shown and fought without its player.
struct ServerData_PvPSquad : IServerData<ServerData_PvPSquad>, IUserDataConstruct {
  Records<ServerData_Actor> characters;
  Records<ServerData_Item_Equip> mountedEquipments;
  Records<ServerData_Item_Rune> mountedRunes;
  Ptr<ServerData_FieldGuideBuff> fieldBuff;
  uint32_t userExp = 0;
  void Describe(Fields& f);
  /// Drops empty slots and placeholders, so positions may shift.
  void CopyFrom(const ServerData_PvPSquad& original);

  /// The squad of those characters of a player; null for no id or more than three.
  static Ptr<ServerData_PvPSquad> FromMyUserData(const std::vector<int64_t>& charUids, uint32_t userExp,
                                                 const IUserDataConstruct& owner,
                                                 Ptr<ServerData_FieldGuideBuff> fieldGuideBuff);

  std::vector<Ptr<ServerData_Actor>> GetSquad() const override { return characters; }
  Ptr<ServerData_Actor> FindActorState(int64_t nUniqueID) const override;
  Ptr<ServerData_Item_Equip> FindEquipmentItemState(int64_t nUniqueID) const override;
  Ptr<ServerData_Item_Rune> FindRuneItemState(int64_t nUniqueID) const override;
  StatBonuses GetFieldGuideBuffStat_Total() const override;
};

/// A player's standing in a league season.
struct ServerData_AIRankInfo : IServerData<ServerData_AIRankInfo> {
  int season = -1;
  int posTier = -1;
  int posRegion = -1;
  int posWorld = -1;
  int score = -1;
  std::string prevTier;
  int prevScore = -1;
  int tryCount = -1;
  int winCount = -1;
  int chainWinCount = -1;
  OptionalText tier;
  void Describe(Fields& f);
  /// Keeps the own season when the original names none.
  void CopyFrom(const ServerData_AIRankInfo& original);
};

struct ServerData_AIRankEndInfo : IServerData<ServerData_AIRankEndInfo, ServerData_AIRankInfo> {
  OptionalText rankId;
  OptionalText newTier;
  int newScore = -1;
  void Describe(Fields& f);
};

struct ServerData_PvPTeamState : IServerData<ServerData_PvPTeamState> {
  OptionalText uniqueID;
  OptionalText nickname;
  Ptr<ServerData_PvPSquad> squard;
  void Describe(Fields& f);
};

/// An arena opponent.
struct ServerData_PvPUserState : IServerData<ServerData_PvPUserState, ServerData_PvPTeamState> {
  int rank = -1;
  void Describe(Fields& f);
};

/// A league opponent, with the score that a win and a loss are worth.
struct ServerData_AIPvPUserState : IServerData<ServerData_AIPvPUserState, ServerData_PvPTeamState> {
  int score = 0;
  int winScore = 0;
  int looseScore = 0;
  void Describe(Fields& f);
};

/// A line of a leader board.
struct ServerData_PvPUserRank : IServerData<ServerData_PvPUserRank> {
  int position = -1;
  OptionalText uid;
  OptionalText name;
  std::string country_cd = "KR";
  Ptr<ServerData_PvPSquad> squard;
  int attackPower = 0;
  int rewardsRecord = 0;
  void Describe(Fields& f);
};

struct ServerData_AIPvPUserRank : IServerData<ServerData_AIPvPUserRank, ServerData_PvPUserRank> {
  int score = -1;
  int retryCount = -1;
  int prevRank = -1;
  void Describe(Fields& f);
};

struct ServerData_TimeAttackUserRank : IServerData<ServerData_TimeAttackUserRank> {
  int position = -1;
  OptionalText uid;
  OptionalText name;
  std::string country_cd = "KR";
  Ptr<ServerData_PvPSquad> squard;
  int bestScore = 0;
  void Describe(Fields& f);
};

struct ServerData_RankInfo_PVP : IServerData<ServerData_RankInfo_PVP> {
  OptionalText rankID;
  int rank = -1;
  void Describe(Fields& f);
};

struct ServerData_RankInfo_League : IServerData<ServerData_RankInfo_League> {
  OptionalText rankID;
  int posWorld = -1;
  int posTier = -1;
  int posRegion = -1;
  OptionalText tier;
  void Describe(Fields& f);
};

struct ServerData_LeagueRank : IServerData<ServerData_LeagueRank> {
  OptionalText rankid;
  int rank = -1;
  void Describe(Fields& f);
};

struct ServerData_LeagueTier : IServerData<ServerData_LeagueTier> {
  OptionalText rankid;
  OptionalText tier;
  void Describe(Fields& f);
};

struct ServerData_RewardRecord : IServerData<ServerData_RewardRecord> {
  OptionalText nickName;
  int count = -1;
  void Describe(Fields& f);
};

/// One battle of the arena history.
struct ServerData_PVPGetHistory : IServerData<ServerData_PVPGetHistory> {
  UtcMillis timestamp = 0;
  OptionalText targetUid;
  OptionalText targetNickname;
  OptionalText challenged;
  /// "win", "lose" or "draw", in any letter case.
  OptionalText didWin;
  int prevRank = 0;
  int targetNowRank = 0;
  Ptr<ServerData_PvPSquad> mySquard;
  Ptr<ServerData_PvPSquad> targetSquard;
  void Describe(Fields& f);
  void CopyFrom(const ServerData_PVPGetHistory& original) { *this = original; }
};
