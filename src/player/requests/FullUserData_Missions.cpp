/*
 * Claims mission, achievement and battle pass rewards and buys battle pass levels or the paid
 * pass. The claims send the mission record along with its id where there is one, and replies are
 * merged into the player. Claiming a pass mission is guarded by the flag recieveIng, which admits
 * one such request at a time for the player. The two purchases share BuyForPass and differ in
 * their request type.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "net/ServerCall.h"
#include "net/calls/MissionCalls.h"
#include "player/FullUserData.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_BattlePass.h"

// Request must have a battlePassTId field. The notice is tied to success, but action is called
// without a look at the reply, so it cannot tell a purchase from a failure and should read the
// player's state instead.
template <class Request>
static void BuyForPass(FullUserData& player, const std::string& passTid, Callback<> action) {
  const auto request = New<Request>(player.LastUserData());
  request->battlePassTId = passTid;
  const auto confirm = [](const auto&) {
    if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("Store_Text_Buy_Success");
  };
  ServerCall(request).MergeInto(&player).OnSuccess(&player, confirm).SendUntyped([action](const auto&) { action(); });
}

void FullUserData::RequestRewardQuest(const StepMissions& vTotal, Ptr<ServerData_MissionAndQuest_MainQuest> pMainQuest,
                                      ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_Reward_Quest>(LastUserData());
  request->total = vTotal;
  request->mainQuest = pMainQuest;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestRewardDailyAndWeekActivity(const std::string& szTid,
                                                     Ptr<ServerData_MissionData_RewardTypeBOOL> pMission,
                                                     ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_Reward_DailyAndWeekActivity>(LastUserData());
  request->achievementid = szTid;
  request->mission = pMission;
  ServerCall(request).MergeInto(this).Send(callback);
}

// eType goes along in missiontype, a field that the activity reward above does without. In both
// requests the achievementid field carries the id passed in.
void FullUserData::RequestRewardDailyAndWeek(eMissionRewardType::e eType, const std::string& szMissionTid,
                                             Ptr<ServerData_MissionData_RewardTypeBOOL> pMission,
                                             ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_Reward_DailyAndWeek>(LastUserData());
  request->missiontype = eType;
  request->achievementid = szMissionTid;
  request->mission = pMission;
  ServerCall(request).MergeInto(this).Send(callback);
}

// Answers two callbacks from one reply, callback first and bookCallback second, with the name and
// description added for the latter. Neither call is preceded by a check of the reply, so that is
// up to the receivers.
void FullUserData::RequestRewardAchievement(
    const std::string& szMissionTid, Ptr<ServerData_MissionData_RewardTypeINT> pMission,
    ReplyCallback<ServerResponse_RandomBox> callback,
    Callback<Ptr<ServerResponse_RandomBox>, std::string, std::string> bookCallback, const std::string& szName,
    const std::string& szDesc) {
  const auto request = New<ServerRequest_Reward_Achievement>(LastUserData());
  request->achievementid = szMissionTid;
  request->mission = pMission;
  // Capturing by value copies both strings, although they are passed by reference, so they are
  // still valid when the reply arrives.
  ServerCall(request).MergeInto(this).SendUntyped([=](const Ptr<IServerResponse>& reply) {
    callback(reply.As<ServerResponse_RandomBox>());
    bookCallback(reply.As<ServerResponse_RandomBox>(), szName, szDesc);
  });
}

void FullUserData::BattlePassRecieveItem(const std::string& szPassTid, bool bIsCash,
                                         ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_PassClear>(LastUserData());
  request->battlePassTId = szPassTid;
  request->isCash = bIsCash;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestRewardBattlePass(eBattlePassMissiontype::e eType, const std::string& szPassTid,
                                           const std::string& szMissionTid, Callback<> action) {
  // Sets the flag and reads its old value in one step. The first call sees false and goes on; a
  // second call before the reply sees true and returns, without a request and without running its
  // action.
  if (std::exchange(recieveIng, true)) return;
  const auto request = New<ServerRequest_PassMission>(LastUserData());
  request->missionType = eType;
  request->battlePassTid = szPassTid;
  request->passMissionId = szMissionTid;
  // The caller's action runs before the battle pass popup is told, so the popup's handler already
  // finds its effects in place.
  const auto announce = [action](const auto&) {
    action();
    UIPopup_BattlePass::MissionRecieveAction();
  };
  // The flag is cleared here and not in announce, because announce is tied to success: a failed
  // request would otherwise leave the flag set and block later claims. The Ref is tested first, as
  // the player may be gone when the reply comes.
  ServerCall(request).MergeInto(this).OnSuccess(this, announce).SendUntyped([player = Ref(this)](const auto&) {
    if (player) player->recieveIng = false;
  });
}

void FullUserData::BattlePassLevelUp(const std::string& szPassTid, Callback<> action) {
  BuyForPass<ServerRequest_PassLevelUp>(*this, szPassTid, action);
}

void FullUserData::BattlePassCashPurchase(const std::string& szPassTid, Callback<> action) {
  BuyForPass<ServerRequest_PassPurchase>(*this, szPassTid, action);
}
