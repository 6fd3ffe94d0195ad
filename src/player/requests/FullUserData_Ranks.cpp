/*
 * Runs the ranked modes: the arena, the league and the time attack. Matches go from suggested
 * opponents through a start to a finish, and each mode's standing, opponents and leader board are
 * kept in its own record on the player. Most requests carry a rank id instead of the user data, so
 * their replies are not merged as a whole; handlers copy the needed parts over and then refresh
 * the player's derived data. Some league requests send the stored standing, so it should be
 * fetched before them.
 */
#include "base/Math.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerCall.h"
#include "player/FullUserData.h"
#include "player/requests/BattleRequests.h"
#include "startup/OptionManager.h"

using namespace BattleRequests;

namespace {

using SeasonRecord = ServerData_ContentAIArena_Client;

// A fixed id, unlike the one from ArenaID(), which is read from a table. The history request and
// the total ranking use this one.
constexpr const char* kFixedArenaID = "PVP_RANK";

// These three look the id up at each call and do not cache it, so a changed table value takes
// effect with the next request.
std::string ArenaID() { return GameTable_EnvVars::GetVarString(eGameEnvVar::PVP_RANKGROUP_TID); }
std::string LeagueID() { return GameTable_EnvVars::GetVarString(eGameEnvVar::AIPVP_RANKGROUP_TID); }
std::string TimeAttackID() { return GameTable_EnvVars::GetVarString(eGameEnvVar::TIMEATTACK_RANKGROUP_TID); }

// Builds the request without LastUserData, unlike the token charges, which are merged into the
// player as a whole.
template <class Request>
Ptr<Request> NewRankRequest(std::string rankID) {
  const auto request = New<Request>();
  request->rankId = std::move(rankID);
  return request;
}

/// The own standing, which is blank until it has been asked for.
ServerData_AIRankInfo StandingIn(const SeasonRecord& record) {
  // Returned by value, so changing the result does not change the record. Without a standing, the
  // caller gets the default values, not a null.
  return record.myRecord ? *record.myRecord : ServerData_AIRankInfo();
}

// Stores the opponents of a search and whatever the search cost. Record may be the arena's or the
// league's, as long as it has the two opponent fields.
template <class Record, class Reply>
void KeepOpponents(FullUserData& player, Record& record, const Reply& reply) {
  record.suggestedOpponents = CopyOf(reply.opponents);
  record.opponentUpdatedTime = reply.updatedTimestamp;
  if (reply.cashState) {
    // Works on a copy of the whole money record and swaps the cash part alone, so that
    // ParsingMoneyState gets the other currencies unchanged. Mission progress is taken over in
    // this branch too, so it goes with a change of cash.
    const Ptr<ServerData_Money> money = player.LastUserData()->moneyData->Copy();
    money->cashState = reply.cashState->Copy();
    player.ParsingMoneyState(money);
    player.ParsingMissionAchieved(reply.result.missionAchieved);
  }
  player.RefreshCreatedUserData();
}

// A started match uses up the opponent list, so both the list and its time are cleared together.
// The next search fills them again through KeepOpponents.
template <class Record>
void OnMatchStarted(FullUserData& player, Record& record, const IServerResponse& reply) {
  record.suggestedOpponents = nullptr;
  record.opponentUpdatedTime = 0;
  player.ParsingMissionAchieved(reply.result.missionAchieved);
  player.RefreshCreatedUserData();
}

/// Reports the end of a ranked battle. `keepRank` takes the new standing out of the reply.
template <class Request, class KeepRank>
void SendFinish(FullUserData& player, const Ptr<Request>& request, KeepRank keepRank,
                FullUserData::PlayResultCallback callback) {
  using Reply = typename Request::Response;
  // The rewards go in first, then the standing, the missions and the quest progress, and
  // RefreshCreatedUserData follows once all of these are in place. The request is captured because
  // ParseServerUserData needs it beside the rewards. keepRank gets the reply by reference, not as
  // a pointer.
  const auto merge = [&player, request, keepRank](const Ptr<Reply>& reply) {
    player.ParseServerUserData(request, reply->rewards, false);
    keepRank(*reply);
    player.ParsingMissionAchieved(reply->result.missionAchieved);
    player.ParsingQuestProg_BattlePass(reply->questProg);
    player.RefreshCreatedUserData();
    FullUserData::NoticeUpdateGlobal(reply->result.maintenanceTimeMillis, reply->result.appMessages);
  };
  // The reply may be null here. The caller is then still answered, with a play result made from
  // null rewards.
  ServerCall(request).OnSuccess(&player, merge).Send([callback](const Ptr<Reply>& reply) {
    callback(AsPlayResult(reply ? reply->rewards : nullptr));
  });
}

// Returns the unsent call, so that the caller can choose where the board is stored before sending
// it.
ServerCall<ServerRequest_GetTopRank> TopRankCall(const std::string& rankID, eTierType::e type, int season) {
  const auto request = NewRankRequest<ServerRequest_GetTopRank>(rankID);
  request->rankType = type;
  request->season = season;
  return ServerCall(request);
}

// Holds the record that was current when the call was made, so the reply lands there even if the
// player's member is replaced in the meantime.
auto KeepBoardIn(Ptr<SeasonRecord> record) {
  return [record](const Ptr<ServerResponse_GetTopRank>& reply) {
    record->leaderBoard = reply->leadersboard;
    record->leaderBoardMy = reply->mySquard;
  };
}

auto KeepStandingIn(Ptr<SeasonRecord> record) {
  return [record](const Ptr<ServerResponse_GetMyRank>& reply) {
    // Each standing is replaced only if the reply brings one, so a reply without a previous season
    // leaves the stored one as it was.
    if (reply->myRecord) record->myRecord = reply->myRecord->Copy();
    if (reply->myPrevSeasonRecord) record->myPrevSeasonRecord = reply->myPrevSeasonRecord->Copy();
  };
}

}  // namespace

// The arena

void FullUserData::RequestPvpSuggestOpponents(bool bIsPaid, ResultCallback callback) {
  const auto request = NewRankRequest<ServerRequest_PvPSuggestOpponents>(ArenaID());
  request->paid = bIsPaid;
  const auto keep = [this](const auto& reply) {
    // Set before KeepOpponents, whose last step refreshes the player's derived data and should
    // find the new rank.
    _challange_Arena->currentRank = reply->myPos;
    KeepOpponents(*this, *_challange_Arena, *reply);
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

void FullUserData::RequestGamePlay_PvP(const std::vector<int64_t>& vMySquad,
                                       const Ptr<ServerData_PvPUserState>& pOpponent, ResultCallback callback) {
  // Checked before anything is sent. HasRoom is handed the callback, so any answer to the caller
  // on this path is its business.
  if (!HasRoom(*this, callback)) return;
  const auto request = NewRankRequest<ServerRequest_PvPPlayStart>(ArenaID());
  request->opponentUniqueID = pOpponent->uniqueID;
  request->squard = vMySquad;
  const auto keep = [this](const auto& reply) {
    // The ticket count is stored before OnMatchStarted, because that ends with the refresh.
    Ensure(_challange_Arena->arenaInfo).playCount = reply->ticketCount;
    OnMatchStarted(*this, *_challange_Arena, *reply);
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

// The reply's newRank becomes the current rank, while rewards and missions are dealt with in
// SendFinish. The indicator flag is accepted but has no effect.
void FullUserData::RequestGameResult_PvP(Ref<GameRule> pCurRule, eInGameResult::e eResult, bool /*bShowIndicator*/,
                                         PlayResultCallback callback) {
  const auto request = NewRankRequest<ServerRequest_PvPPlayFinish>(ArenaID());
  request->didWin = eResult;
  request->questProg = MissionCounts(pCurRule);
  SendFinish(
      *this, request, [this](const auto& reply) { _challange_Arena->currentRank = reply.newRank; }, callback);
}

void FullUserData::RequestPvPTokenCharge(ResultCallback callback) {
  ServerCall(New<ServerRequest_PvPTokenCharge>(LastUserData())).MergeInto(this).Send(callback);
}

void FullUserData::Request_PvPTopPlayer(ResultCallback callback) {
  // Without a channel there is no leader board; the caller still hears back, so that nothing waits for ever.
  if (OptionManager::State()->currentChannelID.empty()) {
    if (callback) callback(eServerResult::NetErr_Unknown);
    return;
  }
  // Takes the rank and the reward record along with the board, which KeepBoardIn does not do.
  const auto keep = [this](const auto& reply) {
    _challange_Arena->leaderBoard = reply->leadersboard;
    _challange_Arena->leaderBoardMy = reply->mySquard;
    _challange_Arena->currentRank = reply->myPos;
    _challange_Arena->rewardRecord = reply->rewardRecord;
  };
  ServerCall(NewRankRequest<ServerRequest_PvPGetTopRank>(ArenaID())).OnSuccess(this, keep).Send(callback);
}

// Stores nothing on the player: the squad in the reply goes straight to the caller.
void FullUserData::RequestGameResult_PvPGetSquard(const std::string& targetUid,
                                                  ReplyCallback<ServerResponse_PvPGetSquard> callback) {
  const auto request = NewRankRequest<ServerRequest_PvPGetSquard>(ArenaID());
  request->uid = targetUid;
  ServerCall(request).Send(callback);
}

void FullUserData::PvPGetHistory(ReplyCallback<ServerResponse_PVPGetHistory> callback) {
  // The history's attackers stand where they are now, and the player's place beside them, which the attacks may
  // have moved since the last search, decides whether revenge is offered.
  const auto keep = [this](const auto& reply) { _challange_Arena->currentRank = reply->myCurrentRank; };
  ServerCall(NewRankRequest<ServerRequest_PVPGetHistory>(kFixedArenaID)).OnSuccess(this, keep).Send(callback);
}

// The league

void FullUserData::RequestAIPvpSuggestOpponents(bool bIsPaid, ResultCallback callback) {
  // The league's search is sent without a rank id. It gives the player's score instead, which is
  // the default one while no standing is known.
  const auto request = New<ServerRequest_SuggestOpponents>();
  request->paid = bIsPaid;
  request->myScore = StandingIn(*_challange_AIArena).score;
  ServerCall(request)
      .OnSuccess(this, [this](const auto& reply) { KeepOpponents(*this, *_challange_AIArena, *reply); })
      .Send(callback);
}

void FullUserData::RequestGamePlay_AIPvP(const std::vector<int64_t>& vMySquad,
                                         const Ptr<ServerData_AIPvPUserState>& pOpponent, ResultCallback callback) {
  if (!HasRoom(*this, callback)) return;
  const auto request = NewRankRequest<ServerRequest_RankPlayStart>(LeagueID());
  request->opponentUniqueID = pOpponent->uniqueID;
  request->squard = vMySquad;
  request->ticket = CopyOf(_arenaAIPlayCount);
  const auto keep = [this](const auto& reply) {
    // Ensure comes first, because the counter may not exist yet; the next line uses the pointer
    // directly and depends on that.
    Ensure(_arenaAIPlayCount).stack = reply->ticketCount;
    _arenaAIPlayCount->updatedTimeMillis = reply->ticketTimeout;
    OnMatchStarted(*this, *_challange_AIArena, *reply);
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

void FullUserData::RequestGameResult_AIPvP(Ref<GameRule> pCurRule, eInGameResult::e eResult, bool /*bShowIndicator*/,
                                           PlayResultCallback callback) {
  const auto request = NewRankRequest<ServerRequest_RankPlayFinish>(LeagueID());
  request->didWin = eResult;
  // Score and winning streak are those from before this battle, since myRecord is not replaced
  // until the reply to this request arrives.
  request->score = StandingIn(*_challange_AIArena).score;
  request->chainWin = StandingIn(*_challange_AIArena).chainWinCount;
  request->questProg = MissionCounts(pCurRule);
  SendFinish(
      *this, request, [this](const auto& reply) { _challange_AIArena->myRecord = CopyOf(reply.myNewRecord); },
      callback);
}

void FullUserData::RequestAIPvPTokenCharge(ResultCallback callback) {
  ServerCall(New<ServerRequest_AIPvPTokenCharge>(LastUserData())).MergeInto(this).Send(callback);
}

void FullUserData::Request_AIPvPTopPlayer(eTierType::e eRankType, int nSeason, ResultCallback callback) {
  TopRankCall(LeagueID(), eRankType, nSeason).OnSuccess(this, KeepBoardIn(_challange_AIArena)).Send(callback);
}

// Asks for the season before that of the stored standing: season 12 leads to a request for 11.
// Without a standing the default season is reduced by one instead, so RequestAIPvpMyRank should
// have been answered first. The board has a field of its own, which keeps the running season's
// board intact.
void FullUserData::Request_AIPvPTopPlayerPrevSeason(ResultCallback callback) {
  TopRankCall(LeagueID(), eTierType::global, StandingIn(*_challange_AIArena).season - 1)
      .OnSuccess(this, [this](const auto& reply) { _challange_AIArena->leaderBoardPrevSeason = reply->leadersboard; })
      .Send(callback);
}

void FullUserData::RequestAIPvpMyRank(ResultCallback callback) {
  ServerCall(NewRankRequest<ServerRequest_GetMyRank>(LeagueID()))
      .OnSuccess(this, KeepStandingIn(_challange_AIArena))
      .Send(callback);
}

void FullUserData::RequestGameResult_AIPvPGetSquard(const std::string& targetUid,
                                                    ReplyCallback<ServerResponse_AIPvPGetSquard> callback) {
  const auto request = NewRankRequest<ServerRequest_AIPvPGetSquard>(LeagueID());
  request->uid = targetUid;
  ServerCall(request).Send(callback);
}

// The time attack

void FullUserData::RequestRankRegist_TimeAttack(Ref<GameRule> pCurRule, const std::string& timeattackTid,
                                                int resultScore, float pCompleteTime, eInGameResult::e eResult,
                                                eDifficulty::e eDiff, bool /*bShowIndicator*/,
                                                PlayResultCallback callback) {
  const auto request = NewRankRequest<ServerRequest_TimeAttackFinish>(TimeAttackID());
  request->tid = timeattackTid;
  request->didWin = eResult;
  request->score = resultScore;
  request->difficulty = eDiff;
  // Seconds become milliseconds: 83.25 seconds is sent as 83250.
  request->timeMilisecond = Math::ToInt(pCompleteTime * 1000);
  request->questProg = MissionCounts(pCurRule);
  // The server settles the run's best score here, in a reply that carries no state, so the record is brought up to
  // date by hand, as the league's standing is.
  const auto settle = [this, timeattackTid, resultScore](const auto& reply) {
    // The standing is replaced only when the reply has a new one. This comes before the early
    // return below, so it does not depend on the run list being there.
    if (reply.myNewRecord) _challenge_TimeAttack->myRecord = CopyOf(reply.myNewRecord);
    if (!_timeAttackInfo) return;
    for (const auto& run : _timeAttackInfo->timeAttackState) {
      // The best score never falls: 900 with a new result of 1200 becomes 1200, while 1500 stays
      // 1500. Empty entries are skipped, and the explicit int64_t gives both values one type for
      // the comparison.
      if (run && run->timeAttackTid == timeattackTid) run->bestScore = std::max<int64_t>(run->bestScore, resultScore);
    }
  };
  SendFinish(*this, request, settle, callback);
}

void FullUserData::Request_TimeAttackTopPlayer(eTierType::e eRankType, int nSeason, ResultCallback callback) {
  TopRankCall(TimeAttackID(), eRankType, nSeason).OnSuccess(this, KeepBoardIn(_challenge_TimeAttack)).Send(callback);
}

void FullUserData::Request_TimeAttackMyRank(ResultCallback callback) {
  ServerCall(NewRankRequest<ServerRequest_GetMyRank>(TimeAttackID()))
      .OnSuccess(this, KeepStandingIn(_challenge_TimeAttack))
      .Send(callback);
}

// Built on LastUserData and therefore not through NewRankRequest, so the rank id is set by hand.
// The new run states are parsed before the refresh that follows them.
void FullUserData::RequestReset_TimeAttack(const std::vector<Ptr<ServerData_TimeAttackState>>& pTimeAttackState,
                                           ResultCallback callback) {
  const auto request = New<ServerRequest_Reset_TimeAttack>(LastUserData());
  request->rankId = TimeAttackID();
  request->timeattackState = pTimeAttackState;
  const auto keep = [this](const auto& reply) {
    ParsingTimeAttackInfo(reply->timeattackInfo);
    RefreshCreatedUserData();
  };
  ServerCall(request).OnSuccess(this, keep).Send(callback);
}

// All rankings

void FullUserData::UpdateRankSeasonFinished(ReplyCallback<ServerResponse_GetRankSeasonFinished> callback) {
  ServerCall(New<ServeRequest_GetRankSeasonFinished>()).SendNeverNull(callback);
}

// Refreshes the positions in the arena and the other ladders with one request. The callback takes
// no result and runs whatever the reply, so it cannot tell whether the positions are new.
void FullUserData::RequestPVPTotalRankInfo(Callback<> callback) {
  // Finds the record that a rank id belongs to, the first match winning. An unknown id gives null,
  // and the loop below passes over that ladder.
  const auto recordOf = [this](const std::string& rankID) -> Ptr<SeasonRecord> {
    if (rankID == GameConstants::GAME_AIPVP_RANKTID) return _challange_AIArena;
    if (rankID == TimeAttackID()) return _challenge_TimeAttack;
    return rankID == GameConstants::GAME_CLANBATTLE_RANKTID ? _challange_ClanBattle : nullptr;
  };
  const auto keep = [this, recordOf](const Ptr<ServerResponse_GetMyTotalRankInfo>& reply) {
    for (const auto& ladder : reply->pvp) {
      // The arena is matched by its fixed id; other entries of this list are ignored.
      if (ladder->rankID == kFixedArenaID) _challange_Arena->currentRank = ladder->rank;
    }
    for (const auto& league : reply->league) {
      const Ptr<SeasonRecord> record = recordOf(league->rankID);
      if (!record) continue;
      // Creates a standing where there is none. Just the three positions are written, so a score,
      // streak or season from an earlier reply stays as it was, and a fresh standing keeps its
      // defaults for them.
      ServerData_AIRankInfo& standing = Ensure(record->myRecord);
      standing.posWorld = league->posWorld;
      standing.posTier = league->posTier;
      standing.posRegion = league->posRegion;
    }
  };
  ServerCall(New<ServerRequest_GetMyTotalRankInfo>())
      .OnSuccess(this, keep)
      .SendUntyped([callback](const Ptr<IServerResponse>&) { callback(); });
}
