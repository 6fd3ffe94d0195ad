/*
 * Asks the server for leave to start, continue or give up a battle in each game mode, and sends
 * raid invitations and the stamina exchange. A battle start builds its request from the last user
 * data, adds the stage and, where the mode uses them, the squad and helper, then merges the reply
 * into this player. Four of the modes first pass through HasRoom and send nothing if it refuses. A
 * lost battle goes through one shared method that picks the request type from the rule's mode.
 */
#include <algorithm>

#include "battle/modes/GameRule.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "player/FullUserData.h"
#include "player/requests/BattleRequests.h"
#include "startup/platform/APIManager.h"

using namespace BattleRequests;

namespace {

// Playing without a helper is normal: a null helper becomes an empty id, so callers need no check
// of their own.
std::string IdOf(const Ptr<UserData>& helper) { return helper ? helper->UniqueID() : std::string(); }

// Each mode has its own request class, and all of them are handled through the common failure
// type. Clan battle uses its PlayFinish class here. A mode that can be lost needs a case in this
// switch, because the caller writes to the result at once.
Ptr<ServerRequest_PlayFailed> NewFailureReport(eGameRuleType::e mode, const Ptr<ServerData_UserFull>& snapshot) {
  switch (mode) {
    case eGameRuleType::Scenario: return New<ServerRequest_PlayFailed_Scenario>(snapshot);
    case eGameRuleType::HuntMode: return New<ServerRequest_PlayFailed_HuntMode>(snapshot);
    case eGameRuleType::Weekly: return New<ServerRequest_PlayFailed_DailyDungeon>(snapshot);
    case eGameRuleType::Event: return New<ServerRequest_PlayFailed_EventDungeon>(snapshot);
    case eGameRuleType::Raid: return New<ServerRequest_PlayFailed_Raid>(snapshot);
    case eGameRuleType::TimeAttack: return New<ServerRequest_PlayFailed_TimeAttack>(snapshot);
    case eGameRuleType::IdleMode: return New<ServerRequest_PlayFailed_IdleMode>(snapshot);
    case eGameRuleType::ClanBattle: return New<ServerRequest_PlayFinish_ClanBattle>(snapshot);
    default: return nullptr;
  }
}

}  // namespace

void FullUserData::RequestGamePlay_Scenario(int nMainStage, int nSubStage, uint8_t nDiff, bool bIsNuclearMode,
                                            const Tids& vConcentrates, const Ptr<UserData>& pFriend,
                                            ResultCallback callback) {
  // HasRoom is given the callback so that it can report a refusal itself; this method then just
  // returns, and no request is built.
  if (!HasRoom(*this, callback)) return;
  const auto request = New<ServerRequest_Play_Scenario>(LastUserData());
  // Stage numbers travel as one byte, so they must lie between 0 and 255. A value of 256 would
  // arrive as 0 without any error.
  request->mainStage = static_cast<uint8_t>(nMainStage);
  request->subStage = static_cast<uint8_t>(nSubStage);
  request->difficulty = nDiff;
  request->isNuclear = bIsNuclearMode;
  request->squardIndex = ChosenSquad();
  request->concentrates = vConcentrates;
  request->friendUser = IdOf(pFriend);
  ServerCall(request).MergeInto(this).Send(callback);
}

// The concentrates and the helper are accepted to match the other modes but are not sent.
void FullUserData::RequestGamePlay_HuntMode(const Ptr<SubStageTableData>& pStage, const Tids& /*vConcentrates*/,
                                            const Ptr<UserData>& /*pFriend*/,
                                            Callback<eServerResult::e, Ptr<IServerResponse>> callback) {
  // HasRoom reports only a result code, while this callback also expects a reply. The wrapper
  // fills the gap with null, so callers must look at the code before they touch the reply.
  if (!HasRoom(*this, [callback](eServerResult::e code) { callback(code, nullptr); })) return;
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  const auto found = std::ranges::find(stages, pStage);
  const auto request = New<ServerRequest_Play_HuntMode>(LastUserData());
  request->squardIndex = ChosenSquad();
  // The server is told the position in HuntModeStages, counted from 0, so the third stage is sent
  // as 2. The order of that table is therefore part of the protocol. A stage that is not in the
  // list leaves huntStage at its initial value.
  if (found != stages.end()) request->huntStage = static_cast<uint8_t>(found - stages.begin());
  ServerCall(request).MergeInto(this).SendUntyped(
      [callback](const Ptr<IServerResponse>& reply) { callback(reply->Code(), reply); });
}

void FullUserData::RequestGamePlay_DailyDungeon(eDifficulty::e eDiff, eWeekType::e eWeek, int nStageGroup, int nRound,
                                                const Ptr<UserData>& pFriend, ResultCallback callback) {
  if (!HasRoom(*this, callback)) return;
  const auto request = New<ServerRequest_Play_DailyDungeon>(LastUserData());
  request->weekType = static_cast<uint8_t>(eWeek);
  request->difficulty = static_cast<uint8_t>(eDiff);
  request->stageGroup = static_cast<uint8_t>(nStageGroup);
  request->round = static_cast<uint8_t>(nRound);
  // Sent for the daily and event dungeons only, the two modes here whose requests carry a UTC
  // offset.
  request->utcOffset = NetworkManager::ServerUTCOffset();
  request->squardIndex = ChosenSquad();
  request->friendUser = IdOf(pFriend);
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestGamePlay_EventDungeon(const std::string& szDungeonTid, int nStageIndex,
                                                const Ptr<UserData>& pFriend, ResultCallback callback) {
  if (!HasRoom(*this, callback)) return;
  const auto request = New<ServerRequest_Play_EventDungeon>(LastUserData());
  request->dungeonTid = szDungeonTid;
  request->stageIndex = static_cast<uint8_t>(nStageIndex);
  request->utcOffset = NetworkManager::ServerUTCOffset();
  request->squardIndex = ChosenSquad();
  request->friendUser = IdOf(pFriend);
  ServerCall(request).MergeInto(this).Send(callback);
}

// Starts without the HasRoom check and without a squad index; the single character that enters is
// named by its unique id instead.
void FullUserData::RequestGamePlay_Raid(const std::string& pRaidTid, const std::string& pStageTid, int64_t pMyCharUid,
                                        ResultCallback callback) {
  const auto request = New<ServerRequest_Play_Raid>(LastUserData());
  request->raidTid = pRaidTid;
  request->stageTid = pStageTid;
  request->raidEnterCharUid = pMyCharUid;
  ServerCall(request).MergeInto(this).Send(callback);
}

// Like the raid, idle and clan battle starts, this one does not ask HasRoom, so a full inventory
// does not stop it here.
void FullUserData::RequestGamePlay_TimeAttack(const std::string& pTimeAttackTid, eDifficulty::e pChallDifficulty,
                                              ResultCallback callback) {
  const auto request = New<ServerRequest_Play_TimeAttack>(LastUserData());
  request->timeAttackTid = pTimeAttackTid;
  request->difficulty = static_cast<uint8_t>(pChallDifficulty);
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestGamePlay_IdleMode(const std::string& pStageTid, ResultCallback callback) {
  const auto request = New<ServerRequest_Play_IdleMode>(LastUserData());
  request->stageTid = pStageTid;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::Request_ClanBattle(const std::string& pStageTid, ResultCallback callback) {
  const auto request = New<ServerRequest_Play_ClanBattle>(LastUserData());
  request->stageTid = pStageTid;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::ReqeustGameContinue(ResultCallback callback) {
  // The scenario request is used whatever the current mode, and no stage is named, so this is
  // meant for a scenario battle already under way.
  ServerCall(New<ServerRequest_PlayContinue_Scenario>(LastUserData())).MergeInto(this).Send(callback);
}

// The rule must not be null, since its mode is read straight away.
void FullUserData::RequestGameFailed(Ref<GameRule> pCurRule, bool /*bShowIndicator*/,
                                     ReplyCallback<ServerResponse_PlayFailed> callback) {
  const auto request = NewFailureReport(pCurRule->GetGameRuleType(), LastUserData());
  // Mission counts are sent for a lost battle too, so progress made before the defeat can still be
  // credited.
  request->questProg = MissionCounts(pCurRule);
  ServerCall(request)
      .MergeInto(this)
      .OnSuccess(this, [](const auto&) { APIManager::Instance()->ResetMoneyDatas(); })
      .Send(callback);
}

void FullUserData::RequestRaidInvite(const std::vector<int64_t>& pInviteFriendUids, const std::string& szDesc,
                                     const std::string& szMessage, bool bIsRandomInvite,
                                     const std::vector<int64_t>& pAlreadyInviteUids,
                                     ReplyCallback<ServerResponse_RaidInvite> callback) {
  // Does not use the last user data and merges nothing, as an invitation leaves the player's own
  // data alone.
  const auto request = New<ServerRequest_RaidInvite>();
  request->inviteFriendUids = pInviteFriendUids;
  request->desc = szDesc;
  request->message = szMessage;
  request->isRandomInvite = bIsRandomInvite;
  request->alreadyInvitedUids = pAlreadyInviteUids;
  ServerCall(request).Send(callback);
}

void FullUserData::Request_ExchangeStamina(ResultCallback callback) {
  ServerCall(New<ServerRequest_IdleMode_ExchangeStamina>(LastUserData())).MergeInto(this).Send(callback);
}
