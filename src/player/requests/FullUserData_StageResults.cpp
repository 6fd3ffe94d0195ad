/*
 * Reports finished battles to the server and claims the rewards that depend on them. Each battle
 * result starts from NewReport, which takes the last user data and the battle's statistics, then
 * gets its stage fields and, for most modes, the state of the squad. The reply is merged into this
 * player and passed to the caller through SendNeverNull. The scenario result has one step that
 * must come before the report is built: giving up the signature when a drop box was left behind.
 */
#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/ItemDropManager.h"
#include "net/ServerCall.h"
#include "player/FullUserData.h"
#include "player/requests/BattleRequests.h"
#include "ui/lobby/badges/RedDotManager.h"

using namespace BattleRequests;

namespace {

// Builds the part that the battle results share. The clear time is always set; the statistics need
// a rule. Without one the report is returned early, with its mission, overkill, combo and log
// fields at their initial values.
template <class Request>
Ptr<Request> NewReport(FullUserData& player, Ref<GameRule> rule, float clearTime, bool isEpisodeClear = false) {
  const auto request = New<Request>(player.LastUserData());
  request->clearTime = clearTime;
  if (!rule) return request;
  // Asked for once and kept, so that the four fields below describe the same moment of the battle.
  const CombatMissionData statistics = rule->IncludeCombatMissionData(isEpisodeClear);
  request->questProg = CopyOf(statistics.questProgress);
  request->overKillReward = statistics.overkillReward;
  request->comboReward = statistics.comboReward;
  request->playLog = statistics.log;
  return request;
}

// Adds the squad index and one entry per member, in the caller's order: alive, dead, alive is sent
// as true, false, true. The entries are appended, so call this once for each request, or the list
// would hold the squad twice.
template <class Request>
void SetSquadState(Request& request, const std::vector<bool>& alive) {
  request.squardIndex = ChosenSquad();
  for (const bool isAlive : alive) request.squardAlived.emplace_back(isAlive);
}

// True only if the battle really has an equipment box and it was not picked up. A null rule, a
// rule of another kind, a battle without a drop manager and a battle without a box all count as
// nothing left behind.
bool LeftDropBoxBehind(Ref<GameRule> rule) {
  const Ref<GameRule_InGame> battle = rule.As<GameRule_InGame>();
  if (!battle || !battle->ItemDropManager()) return false;
  const auto& box = battle->ItemDropManager()->EquipDropBox();
  return box && !box->m_receivedItemBox;
}

}  // namespace

void FullUserData::RequestGameResult_Scenario(Ref<GameRule> pCurRule, int nMainStage, int nSubStage, uint8_t nDiff,
                                              bool bIsNuclear, const std::vector<bool>& vAliveState, float fClearTime,
                                              bool /*bShowIndicator*/, int nGoldAdd, const Tids& pUseBuffItems,
                                              PlayResultCallback callback) {
  // The signature is the claim on the box.
  if (LeftDropBoxBehind(pCurRule)) LastUserData()->sig = nullptr;
  // Must follow the clearing of the signature, because the request is built from that same user
  // data. The final true marks an episode clear and is passed by no other mode.
  const auto request = NewReport<ServerRequest_PlayResult_Scenario>(*this, pCurRule, fClearTime, true);
  request->mainStage = static_cast<uint8_t>(nMainStage);
  request->subStage = static_cast<uint8_t>(nSubStage);
  request->difficulty = nDiff;
  request->isNuclear = bIsNuclear;
  request->goldAdd = nGoldAdd;
  request->useBuffItems = pUseBuffItems;
  SetSquadState(*request, vAliveState);
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

void FullUserData::RequestGameResult_HuntMode(Ref<GameRule> pCurRule, uint8_t nStage,
                                              const std::vector<bool>& vAliveState, float fClearTime,
                                              bool /*bShowIndicator*/, PlayResultCallback callback) {
  // Leaves the episode flag at its default of false, so the statistics are gathered as for a
  // battle outside an episode.
  const auto request = NewReport<ServerRequest_PlayResult_HuntMode>(*this, pCurRule, fClearTime);
  request->huntStage = nStage;
  SetSquadState(*request, vAliveState);
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

void FullUserData::RequestGameResult_DailyDungeon(Ref<GameRule> pCurRule, eDifficulty::e eDiff, eWeekType::e eWeek,
                                                  int nStageGroup, int nRound, const std::vector<bool>& vAliveState,
                                                  float fClearTime, bool /*bShowIndicator*/, const Tids& pUseBuffItems,
                                                  PlayResultCallback callback) {
  const auto request = NewReport<ServerRequest_PlayResult_DailyDungeon>(*this, pCurRule, fClearTime);
  request->weekType = static_cast<uint8_t>(eWeek);
  request->difficulty = static_cast<uint8_t>(eDiff);
  // Group and round are cut to one byte each, as in the request that started the dungeon, so both
  // must stay within 0 to 255.
  request->stageGroup = static_cast<uint8_t>(nStageGroup);
  request->round = static_cast<uint8_t>(nRound);
  request->useBuffItems = pUseBuffItems;
  SetSquadState(*request, vAliveState);
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

void FullUserData::RequestGameResult_EventDungeon(Ref<GameRule> pCurRule, const std::string& szDungeonTid,
                                                  int nStageIndex, const std::vector<bool>& vAliveState,
                                                  float fClearTime, bool /*bShowIndicator*/, const Tids& pUseBuffItems,
                                                  PlayResultCallback callback) {
  const auto request = NewReport<ServerRequest_PlayResult_EventDungeon>(*this, pCurRule, fClearTime);
  request->SetStage(szDungeonTid, nStageIndex);
  request->useBuffItems = pUseBuffItems;
  SetSquadState(*request, vAliveState);
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

// The clear time and gold parameters are ignored: the report carries a clear time of 0, and no
// squad state is added.
void FullUserData::RequestGameResult_Raid(Ref<GameRule> pCurRule, const std::string& pRaidTid,
                                          const std::string& pStageTid, float /*fClearTime*/, int /*nGoldAdd*/,
                                          const Tids& pUseBuffItems, bool useTicket, PlayResultCallback callback) {
  const auto request = NewReport<ServerRequest_PlayResult_Raid>(*this, pCurRule, 0);
  request->raidTid = pRaidTid;
  request->stageTid = pStageTid;
  request->ticketUse = useTicket;
  request->useBuffItems = pUseBuffItems;
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

void FullUserData::RequestGameResult_TimeAttack(Ref<GameRule> pCurRule, const std::string& pTimeAttackTid,
                                                float fClearTime, const std::vector<int64_t>& vSquadUids,
                                                eDifficulty::e pChallDifficulty, PlayResultCallback callback) {
  const auto request = NewReport<ServerRequest_PlayResult_TimeAttack>(*this, pCurRule, fClearTime);
  request->timeAttackTid = pTimeAttackTid;
  request->difficulty = static_cast<uint8_t>(pChallDifficulty);
  // The number of survivors comes from the rule, not from the caller, and is 0 when there is no
  // rule. The squad is sent as unique ids in place of the index and alive list used by other
  // modes.
  request->aliveCharCount = pCurRule ? pCurRule->statistics_AliveCharCount : 0;
  request->squadUids = vSquadUids;
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

void FullUserData::RequestGameResult_IdleMode(Ref<GameRule> pCurRule, const std::string& pStageTid, float fClearTime,
                                              const std::vector<bool>& vAliveState, eDifficulty::e /*pChallDifficulty*/,
                                              PlayResultCallback callback) {
  // The difficulty parameter is not sent; the stage id alone tells the server which battle this
  // was.
  const auto request = NewReport<ServerRequest_PlayResult_IdleMode>(*this, pCurRule, fClearTime);
  request->stageTid = pStageTid;
  SetSquadState(*request, vAliveState);
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

void FullUserData::RequestGameResult_ClanBattle(Ref<GameRule> /*pCurRule*/, const std::string& pStageTid,
                                                bool isUseTicket, float fClearTime, eDifficulty::e /*pChallDifficulty*/,
                                                PlayResultCallback callback) {
  // The attack record may be missing, in which case no earlier score is added below.
  const auto record = _clanAttackInfo ? _clanAttackInfo->clanAttackState() : nullptr;
  // Null is passed on purpose in place of the rule, so a clan battle report carries no quest
  // progress, overkill, combo or log.
  const auto request = NewReport<ServerRequest_PlayResult_ClanBattle>(*this, nullptr, fClearTime);
  request->stageTid = pStageTid;
  request->isUseTicket = isUseTicket;
  request->clanBattlePlayCount = CopyOf(_challange_Clan->arenaInfo);
  // With a ticket, the best score on record is added to the score of this battle: 1200 now and
  // 5000 on record are sent as 6200. Without a ticket, or without a record, only the 1200 is sent.
  request->myScore = ClanBattleScore() + (isUseTicket && record ? record->bestScore : 0);
  ServerCall(request).MergeInto(this).SendNeverNull(callback);
}

// Claims one S rank reward of a main stage, chosen by its index.
void FullUserData::RequestScenarioSRankClearReward(int nMainStage, uint8_t nDiff, int nRewardIndex,
                                                   ReplyCallback<ServerResponse_SRankClearReward> callback) {
  const auto request = New<ServerRequest_SRankClearReward>(LastUserData());
  request->mainStage = static_cast<uint8_t>(nMainStage);
  request->difficulty = nDiff;
  request->rewardIndex = static_cast<uint8_t>(nRewardIndex);
  ServerCall(request).MergeInto(this).Send([callback](const Ptr<ServerResponse_SRankClearReward>& reply) {
    // The badge is refreshed before the callback runs, and after a failed claim as well, because
    // the reply is not examined here.
    RedDotManager::Instance()->RefreshRedDotScenario();
    callback(reply);
  });
}

// Claims the given reward boxes outside any battle, so no rule or statistics are involved; the
// merge brings their contents into the player data.
void FullUserData::TimeAttackRecieveItem(const Tids& rBoxid,
                                         ReplyCallback<ServerResponse_TimeAttackGetReward> callback) {
  const auto request = New<ServerRequest_TimeAttackGetReward>(LastUserData());
  request->rboxid = rBoxid;
  ServerCall(request).MergeInto(this).Send(callback);
}
