/*
 * Checks sweeps, ticket recharges and clan battle calls against the player's data before they go
 * ahead. The three stage sweeps share the SweepOperation template, which runs the checks of a
 * normal stage result, then those of the entry call built by Entry(), then the stage's own
 * CheckSweepable, and last the ticket count. The other calls have small operations of their own.
 * The lines at the end tie each request to its operation.
 */
#include "net/calls/SweepCalls.h"

#include "game/content/events/EventTableData.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/StageChecks.h"

using namespace StageChecks;

// The daily allowance plus what was added, less what was used: with an allowance of 10, 3 added
// and 5 played, 8 are left.
int SweepTicketsLeft(const ServerData_StageSweep& tickets) {
  return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_TICKET_SWEEP_VALUE) + tickets.addCount - tickets.playCount;
}

// The price rises by a fixed step with each recharge. With a base cost of 50 and a step of 20, the
// first costs 50 (count 0) and the third costs 50 + 20 * 2 = 90.
Price ServerRequest_SweepRecharge::PriceOf(int boughtCount) {
  // The count is widened first, so that the product and the sum are worked out in 64 bits.
  const int64_t amount =
      GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_TICKET_SWEEP_RESET_COST) +
      GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_TICKET_SWEEP_RESET_ADDITIONAL_COST) * int64_t{boughtCount};
  return Price(GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_TICKET_SWEEP_RESET_COST_TYPE, eCostType::DEFAULT),
               amount)
      .WithCash();
}

namespace {

/// A sweep is a result report that must also pass as an entry, and that takes tickets.
template <class RequestClass, class ResultOperation>
struct SweepOperation : ServerOperation<RequestClass, ResultOperation> {
  /// The call that would enter the same stage.
  virtual Ptr<IServerRequest> Entry() const = 0;
  // Runs after the result checks, the entry checks and the sign check have passed, so an override
  // can take sweepCount as zero or more.
  virtual eServerResult::e CheckSweepable(const User& target) const = 0;

  // Adds the ticket record to the parts that the stage result needs, because the ticket check
  // below reads it.
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = ResultOperation::GenerateParseUserData(source);
    reduced->skipStagePlayCount = CopyOf(source->skipStagePlayCount);
    return reduced;
  }

  // The first refusal is the one reported, so the order decides what the player hears: someone who
  // lacks both the right to enter and the tickets is told about the entry.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    const int count = this->Request().sweepCount;
    RETURN_IF_REFUSED(ResultOperation::CheckBeforeUpdate(target));
    RETURN_IF_REFUSED(Entry()->NewOperation()->CheckBeforeUpdate(target));
    // The requests start with a count of -1, so one whose count was never set is refused here. A
    // count of 0 passes.
    if (count < 0) return eServerResult::Bad_Err_Request_ParameterError;
    RETURN_IF_REFUSED(CheckSweepable(target));
    // With 3 tickets left, a sweep of 3 passes and a sweep of 4 is refused.
    return Unless(SweepTicketsLeft(*target.skipStagePlayCount) >= count, eServerResult::GameErr_NotEnoughSweepTicket);
  }

  bool FailsQuietly() const override { return true; }
};

struct ServerOperation_StageSweep_Scenario
    : SweepOperation<ServerRequest_StageSweep_Scenario, ServerOperation_PlayResult_Scenario> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = SweepOperation::GenerateParseUserData(source);
    // Clears the pointer in the reduced record only; the object it pointed to is not changed.
    reduced->sig = nullptr;
    return reduced;
  }

  // The squad index goes along with the stage, so the entry is judged for the squad named in the
  // sweep. Fields that are not copied keep the defaults of the entry call.
  Ptr<IServerRequest> Entry() const override {
    const auto entry = New<ServerRequest_Play_Scenario>();
    entry->mainStage = Request().mainStage;
    entry->subStage = Request().subStage;
    entry->difficulty = Request().difficulty;
    entry->isNuclear = Request().isNuclear;
    entry->squardIndex = Request().squardIndex;
    return entry;
  }

  eServerResult::e CheckSweepable(const User& target) const override {
    const auto& request = Request();
    const auto stage = ScenarioStage(request.mainStage, request.subStage, request.difficulty, request.isNuclear);
    const eGameClearRank::e rank = ScenarioRank(target, request.difficulty, stage->globalStageIndex);
    // A plain clear is not enough here, unlike in the daily and event sweeps, which accept any
    // rank that counts as cleared.
    if (rank != eGameClearRank::S && rank != eGameClearRank::Nuclear) return eServerResult::GameErr_DataConflicted;
    // The sweep count is passed in, so the stage's admission is weighed for all the sweeps and not
    // for a single play.
    return Admission(*stage, request.sweepCount).Check(target);
  }
};

struct ServerOperation_StageSweep_Daily
    : SweepOperation<ServerRequest_StageSweep_Daily, ServerOperation_PlayResult_DailyDungeon> {
  Ptr<IServerRequest> Entry() const override {
    const auto entry = New<ServerRequest_Play_DailyDungeon>();
    entry->weekType = Request().weekType;
    entry->difficulty = Request().difficulty;
    entry->stageGroup = Request().stageGroup;
    entry->round = Request().round;
    entry->utcOffset = Request().utcOffset;
    entry->squardIndex = Request().squardIndex;
    return entry;
  }

  eServerResult::e CheckSweepable(const User& target) const override {
    const auto& request = Request();
    const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(request.stageGroup, request.round);
    // Admission comes before the clear rank, so a player who fails both gets the admission's
    // refusal.
    RETURN_IF_REFUSED(Admission(*stage, request.sweepCount).Check(target));
    return Unless(eGameClearRank::IsCleared(DailyRank(target, request.stageGroup, request.round)),
                  eServerResult::GameErr_CantPlayStage);
  }
};

struct ServerOperation_StageSweep_Event
    : SweepOperation<ServerRequest_StageSweep_Event, ServerOperation_PlayResult_EventDungeon> {
  Ptr<IServerRequest> Entry() const override {
    const auto entry = New<ServerRequest_Play_EventDungeon>();
    entry->dungeonTid = Request().dungeonTid;
    entry->stageIndex = Request().stageIndex;
    entry->utcOffset = Request().utcOffset;
    entry->squardIndex = Request().squardIndex;
    return entry;
  }

  eServerResult::e CheckSweepable(const User& target) const override {
    const auto& request = Request();
    // Null in two cases: the player has no event record at all, or it holds nothing for this
    // dungeon. Both are answered as a stage that cannot be played.
    const auto cleared = target.eventDungeon ? target.eventDungeon->GetClearInfo(request.dungeonTid) : nullptr;
    if (!cleared) return eServerResult::GameErr_CantPlayStage;
    // The record keeps one byte for each stage, at the stage's index, and that byte is turned into
    // a rank. A dungeon with a record but an uncleared stage gives a different code from a dungeon
    // without one.
    if (!eGameClearRank::IsCleared(eGameClearRank::ParseByte(cleared->record.at(request.stageIndex)))) {
      return eServerResult::GameErr_DataConflicted;
    }
    RETURN_IF_REFUSED(Admission(*EventStage(request.dungeonTid, request.stageIndex), request.sweepCount).Check(target));
    // The event's play limit is checked for the whole count as well, after the stage's admission.
    return CheckEventPlays(target, request.dungeonTid, request.sweepCount);
  }
};

struct ServerOperation_SweepRecharge : ServerOperation<ServerRequest_SweepRecharge> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::moneyData, &User::foodData, &User::skipStagePlayCount);
  }

  // The number bought so far prices the next recharge, so after two purchases the check is made
  // against the base cost plus two steps.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return ServerRequest_SweepRecharge::PriceOf(target.skipStagePlayCount->buyCount).Check(target);
  }
};

// Needs the ticket record alone, since the limit here is on adverts watched and there is no price
// to check.
struct ServerOperation_SweepRechargeAD : ServerOperation<ServerRequest_SweepRechargeAD> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::skipStagePlayCount);
  }

  // With a maximum of 3, a player who has watched 2 may watch another, and one who has watched 3
  // is refused.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(target.skipStagePlayCount->adViewCount <
                      GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_SWEEP_REWARD_GET_MAX_COUNT),
                  eServerResult::GameErr_NotEnoughAdNumber);
  }
};

struct ServerOperation_ClanBattleFinish : ServerOperation<ServerRequest_ClanBattleFinish> {
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(GameTable_Stage::Instance()->FindClanBattleMode(Request().stageTid) != nullptr,
                  eServerResult::Internal_Err_Unexcepted);
  }
};

struct ServerOperation_ClanBattleGetReward : ServerOperation<ServerRequest_ClanBattleGetReward> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::clanAttackInfo, &User::moneyData, &User::foodData);
    reduced->itemData = StacksOfBoxes(*source, Request().rboxid);
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // The second argument is true only when there is a clan attack record and its list of states
    // has something in it.
    return CheckScoreClaim(Request().rboxid, target.clanAttackInfo && !target.clanAttackInfo->timeAttackState.empty());
  }
};

}  // namespace

// The operations are in an unnamed namespace, so these lines have to stay in this file, where the
// names can be seen.
DEFINE_SERVER_CALL(ServerRequest_StageSweep_Scenario, ServerOperation_StageSweep_Scenario);
DEFINE_SERVER_CALL(ServerRequest_StageSweep_Daily, ServerOperation_StageSweep_Daily);
DEFINE_SERVER_CALL(ServerRequest_StageSweep_Event, ServerOperation_StageSweep_Event);
DEFINE_SERVER_CALL(ServerRequest_SweepRecharge, ServerOperation_SweepRecharge);
DEFINE_SERVER_CALL(ServerRequest_SweepRechargeAD, ServerOperation_SweepRechargeAD);
DEFINE_SERVER_CALL(ServerRequest_ClanBattleFinish, ServerOperation_ClanBattleFinish);
DEFINE_SERVER_CALL(ServerRequest_ClanBattleGetReward, ServerOperation_ClanBattleGetReward);
