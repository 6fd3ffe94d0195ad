/*
 * Sends stage sweeps, their refills, and the clan battle's reward and finish calls. The three
 * stage sweeps share one template, which checks room and tickets and takes from each a small
 * function that fills in the fields naming its stage. When tickets are short, the prepared send is
 * handed to the recharge dialog instead of running at once. The refills and the reward claim merge
 * their reply into this player, while the clan battle finish does not.
 */
#include <functional>
#include <limits>

#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/GameConstants.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/requests/BattleRequests.h"
#include "services/attribution/Attribution.h"
#include "ui/screens/store/rubyDiaLogic.h"

using namespace BattleRequests;

namespace {

/// Sends a sweep once there is room and there are tickets. Tickets may be bought first, so the request is built late.
template <class Request>
void RequestStageSweep(FullUserData& player, int count, const FullUserData::Tids& buffItems,
                       std::function<void(Request&)> nameStage, FullUserData::SweepCallback callback) {
  // Without room this function returns before anything is sent, and it does not call the callback
  // itself.
  if (!HasRoom(player, nullptr)) return;
  // The count, items, stage function and callback are copied, because the dialog may run this
  // after the caller's references have ended. The player is captured by reference, and its address
  // goes to the Callback as well.
  const Callback<> send(&player, [&player, count, buffItems, nameStage, callback] {
    // LastUserData() is read when the send runs, so it reflects tickets bought in the meantime
    // rather than the state before the dialog.
    const auto request = New<Request>(player.LastUserData());
    // No fight is timed here, so the field gets the largest finite float, which no measured time
    // can exceed.
    request->clearTime = std::numeric_limits<float>::max();
    request->squardIndex = ChosenSquad();
    // Every slot is marked alive, whether or not a character stands in it.
    request->squardAlived.assign(ServerData_Squard::kSlots, true);
    request->sweepCount = count;
    request->useBuffItems = buffItems;
    // The stage's own fields are written last, over a request whose shared fields are already set.
    nameStage(*request);
    // The dialog offers a refill for the shortage that refused it, so it needs the code of a refusal too.
    ServerCall(request).MergeInto(&player).SendNeverNull(callback);
  });
  // The count must be covered in full: with 3 tickets left, a sweep of 3 is sent at once and a
  // sweep of 4 goes to the dialog.
  if (SweepTicketsLeft(*player.StageSweep()) >= count) return send();
  rubyDiaLogic::RechageSweep(Qv::QvLocaleTable::GetLocalstring("GameContents_Sweep_Count_Reset"), nullptr, send);
}

void ReportAdvert(const std::string& placement) {
  Attribution::SendEvent("rv_finish", {{"value", "Success"}, {"placement", placement}});
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "[rv_finish] Success, " + placement);
}

}  // namespace

void FullUserData::RequestStageSweep_Scenario(int nUsingCount, int nMainStage, int nSubStage, uint8_t nDiff,
                                              const Tids& pUseBuffItems, SweepCallback callback) {
  // Both stage numbers are narrowed to eight bits, so they must lie between 0 and 255; 256 would
  // be sent as 0.
  const auto nameStage = [=](ServerRequest_StageSweep_Scenario& request) {
    request.mainStage = static_cast<uint8_t>(nMainStage);
    request.subStage = static_cast<uint8_t>(nSubStage);
    request.difficulty = nDiff;
  };
  RequestStageSweep<ServerRequest_StageSweep_Scenario>(*this, nUsingCount, pUseBuffItems, nameStage, callback);
}

void FullUserData::RequestStageSweep_Daily(int nUsingCount, uint8_t nDiff, eWeekType::e eWeek, int nStageGroup,
                                           int nRound, const Tids& pUseBuffItems, SweepCallback callback) {
  // The captured values are fixed at the call, but the UTC offset is read when the request is
  // built, which may be after the dialog. The group and round must fit eight bits, as must the
  // week type.
  const auto nameStage = [=](ServerRequest_StageSweep_Daily& request) {
    request.difficulty = nDiff;
    request.weekType = static_cast<uint8_t>(eWeek);
    request.stageGroup = static_cast<uint8_t>(nStageGroup);
    request.round = static_cast<uint8_t>(nRound);
    request.utcOffset = NetworkManager::ServerUTCOffset();
  };
  RequestStageSweep<ServerRequest_StageSweep_Daily>(*this, nUsingCount, pUseBuffItems, nameStage, callback);
}

void FullUserData::RequestStageSweep_Event(int nUsingCount, const std::string& szDungeonTid, int nIndex,
                                           const Tids& pUseBuffItems, SweepCallback callback) {
  // Capturing by value copies the dungeon's id, although the parameter is a reference, so the id
  // is still valid when the dialog sends the sweep later.
  const auto nameStage = [=](ServerRequest_StageSweep_Event& request) {
    request.SetStage(szDungeonTid, nIndex);
    request.utcOffset = NetworkManager::ServerUTCOffset();
  };
  RequestStageSweep<ServerRequest_StageSweep_Event>(*this, nUsingCount, pUseBuffItems, nameStage, callback);
}

void FullUserData::RequestStageSweep_Food(ResultCallback callback) {
  ServerCall(New<ServerRequest_FoodRecharge>(LastUserData())).MergeInto(this).Send(callback);
}

void FullUserData::RequestStageSweep_FoodAd(ResultCallback callback) {
  // The advert is reported from the success handler, so a refused refill sends no event. The
  // caller's callback is attached separately and does not depend on that report.
  ServerCall(New<ServerRequest_FoodRechargeAD>(LastUserData()))
      .MergeInto(this)
      .OnSuccess(this, [](const auto&) { ReportAdvert("FoodRecharge"); })
      .Send(callback);
}

void FullUserData::RequestStageSweep_Recharge(ResultCallback callback) {
  ServerCall(New<ServerRequest_SweepRecharge>(LastUserData())).MergeInto(this).Send(callback);
}

void FullUserData::RequestStageSweep_RechargeAD(ResultCallback callback) {
  // The placement differs from the food refill's, which keeps the two kinds of advert apart in the
  // reported events.
  ServerCall(New<ServerRequest_SweepRechargeAD>(LastUserData()))
      .MergeInto(this)
      .OnSuccess(this, [](const auto&) { ReportAdvert("SweepRecharge"); })
      .Send(callback);
}

void FullUserData::ClanBattleRecieveItem(const Tids& rBoxid,
                                         ReplyCallback<ServerResponse_ClanBattleGetReward> callback) {
  const auto request = New<ServerRequest_ClanBattleGetReward>(LastUserData());
  request->rboxid = rBoxid;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestGame_ClanBattleFinish(Ref<GameRule> /*pCurRule*/, const std::string& pStageTid,
                                                bool isUseTicket, float /*fClearTime*/,
                                                eDifficulty::e /*pChallDifficulty*/,
                                                ReplyCallback<ServerResponse_ClanBattleFinish> callback) {
  // This request takes no LastUserData() and its reply is not merged, so whatever the finish
  // changes for the player has to be taken up by the callback or another call.
  const auto request = New<ServerRequest_ClanBattleFinish>();
  request->stageTid = pStageTid;
  request->isUseTicket = isUseTicket;
  // The score is read from ClanBattleScore() at this moment and not passed in, so this must be
  // called while that still holds the finished battle's score.
  request->score = ClanBattleScore();
  request->rankId = GameConstants::GAME_CLANBATTLE_RANKTID;
  ServerCall(request).Send(callback);
}
