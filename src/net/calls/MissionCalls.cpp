/*
 * Implements the calls that claim mission rewards and those that advance or buy the battle pass. A
 * claim first finds the table row for its mission, then builds a snapshot around that row's reward
 * box. The pass operations have no single box to go by and include the pass data or mission data
 * instead. The two paid ones share `PassPayment` and check their price through `PassPrices`.
 */
#include "net/calls/MissionCalls.h"

#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "net/SnapshotBuilder.h"

using enum eServerResult::e;
using State = ServerData_UserFull;
using Snapshot = Ptr<State>;

// Common ground of the mission claims: what the box may pay, plus the mission progress that the
// claim changes. The pointer and the count of 1 present the single string as a list without
// copying it, so the string must outlive this call.
static Snapshot ForClaimOf(const std::string& boxTid, const Snapshot& source) {
  return SnapshotBuilder(source).ForRewards({&boxTid, 1}).With(&State::missionAndQuest).Build();
}

// Carries the sweep count over by hand on top of the builder's work. It writes into the snapshot
// it was given and returns that one.
static Snapshot WithSweeps(Snapshot snapshot, const Snapshot& source) {
  snapshot->skipStagePlayCount = source->skipStagePlayCount;
  return snapshot;
}

struct ServerOperation_Reward_Quest : ServerOperation<ServerRequest_Reward_Quest> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    // The row read is the one before `questNum`: a request holding 5 pays the box of quest 4.
    return ForClaimOf(
        GameTable_Mission::Instance()->FindQuestEpisodeData(Request().mainQuest->questNum - 1)->randomboxID, source);
  }
};

struct ServerOperation_Reward_DailyAndWeekActivity : ServerOperation<ServerRequest_Reward_DailyAndWeekActivity> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    auto row = GameTable_Mission::Instance()->GetDailyActivityData(Request().achievementid);
    // The request does not say which period it means, so the daily table is tried first and the
    // weekly one only if that finds nothing. An id present in both counts as daily.
    if (!row) row = GameTable_Mission::Instance()->GetWeeklyActivityData(Request().achievementid);
    return WithSweeps(ForClaimOf(row->randomboxID, source), source);
  }
};

struct ServerOperation_Reward_DailyAndWeek : ServerOperationWithoutLogin<ServerRequest_Reward_DailyAndWeek> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
    // Anything other than `Daily` is looked up as weekly.
    const std::string box = Request().missiontype == eMissionRewardType::Daily
                                ? table->GetDailyData(Request().achievementid, true)->randomboxID
                                : table->GetWeeklyData(Request().achievementid, true)->randomboxID;
    return WithSweeps(ForClaimOf(box, source), source);
  }
};

struct ServerOperation_Reward_Achievement : ServerOperationWithoutLogin<ServerRequest_Reward_Achievement> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    // One achievement can have several stages, so `rewarded` from the request's record picks the
    // row along with the id.
    return ForClaimOf(GameTable_Mission::Instance()
                          ->GetAchievementData(Request().achievementid, Request().mission->rewarded)
                          ->randomboxID,
                      source);
  }
};

// The request names a pass and a track but no box, so both item collections are included in place
// of a selection by reward.
struct ServerOperation_PassClear : ServerOperation<ServerRequest_PassClear> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source)
        .Wallet()
        .With(&State::battlePassData)
        .With(&State::itemData)
        .With(&State::itemDataEquip)
        .Build();
  }
};

struct ServerOperation_PassMission : ServerOperation<ServerRequest_PassMission> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source).With(&State::missionAndQuest).Build();
  }
};

Price PassPrices::OfLevel(const BattlePassData& pass) {
  return Price(pass.passLevelUpCostType, pass.passLevelUpCost).WithCash();
}

Price PassPrices::OfPaidTrack(const BattlePassData& pass) {
  return Price(pass.cashPurchaseCostType, pass.cashPurchaseCost).WithCash();
}

// Base of the two paid pass calls, which differ in their checks and share the snapshot and the
// lookup of the pass row.
template <class RequestClass>
struct PassPayment : ServerOperation<RequestClass> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source).With(&State::moneyData).With(&State::battlePassData).Build();
  }
  const BattlePassData& Pass() const {
    // `this->` is required because the base class depends on the template parameter, and the
    // compiler would not find `Request` there otherwise.
    return *GameTable_BattlePass::Instance()->GetPassDataWithTid(this->Request().battlePassTId);
  }
};

struct ServerOperation_PassLevelUp : PassPayment<ServerRequest_PassLevelUp> {
  eServerResult::e CheckBeforeUpdate(const State& target) const override {
    // Returns the price verdict as it stands, while the purchase below maps a failure to one code.
    return PassPrices::OfLevel(Pass()).Check(target);
  }
};

struct ServerOperation_PassPurchase : PassPayment<ServerRequest_PassPurchase> {
  eServerResult::e CheckBeforeUpdate(const State& target) const override {
    const Price price = PassPrices::OfPaidTrack(Pass());
    // A price of type `ENCASH` or `Max` is not weighed against the player's wallet here, and the
    // checks below are skipped for it.
    if (price.type == eCostType::ENCASH || price.type == eCostType::Max) return OK_Success;
    // Any failed price check becomes `GameErr_NotEnoughMoney`. It comes before the ownership test,
    // so a player who owns the track but lacks the money gets this code.
    if (price.Check(target) != OK_Success) return GameErr_NotEnoughMoney;
    const auto progress = FindRecord(target.battlePassData, &ServerData_BattlePassData::tid, Pass().TId());
    // A player without a record for this pass counts as not having bought it.
    return progress && progress->isPurchaseCash ? GameErr_PurchasedLimited : OK_Success;
  }
};

DEFINE_SERVER_CALL(ServerRequest_Reward_Quest, ServerOperation_Reward_Quest);
DEFINE_SERVER_CALL(ServerRequest_Reward_DailyAndWeekActivity, ServerOperation_Reward_DailyAndWeekActivity);
DEFINE_SERVER_CALL(ServerRequest_Reward_DailyAndWeek, ServerOperation_Reward_DailyAndWeek);
DEFINE_SERVER_CALL(ServerRequest_Reward_Achievement, ServerOperation_Reward_Achievement);
DEFINE_SERVER_CALL(ServerRequest_PassClear, ServerOperation_PassClear);
DEFINE_SERVER_CALL(ServerRequest_PassMission, ServerOperation_PassMission);
DEFINE_SERVER_CALL(ServerRequest_PassLevelUp, ServerOperation_PassLevelUp);
DEFINE_SERVER_CALL(ServerRequest_PassPurchase, ServerOperation_PassPurchase);
