/*
 * Selects the state for the event calls and tests their requests, in layers. EventClaim covers the
 * boxes and the event's record, EventPlay adds the tokens, and ServerOperation_EventStore adds
 * skipStagePlayCount. Each layer first calls the one below and then writes to the snapshot it
 * returned, so a change in EventClaim reaches them all. The reward video stands apart, as it names
 * no box.
 */
#include "net/calls/EventCalls.h"

#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/SnapshotBuilder.h"

using enum eServerResult::e;
using State = ServerData_UserFull;
using Snapshot = Ptr<State>;

/// An event's call that opens the boxes it names.
template <class RequestClass>
struct EventClaim : ServerOperationWithoutLogin<RequestClass> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    // The base depends on the template's parameter, so without this-> the name Request would not
    // be found.
    return SnapshotBuilder(source).ForRewards(this->Request().rboxid).With(&State::eventUseRecord).Build();
  }
  eServerResult::e CheckBeforeUpdate(const State&) const override {
    return this->Request().rboxid.IsNull() ? GameErr_DataConflicted : OK_Success;
  }
};

/// One that also spends the event's tokens.
template <class RequestClass>
struct EventPlay : EventClaim<RequestClass> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    const Snapshot snapshot = EventClaim<RequestClass>::GenerateParseUserData(source);
    // Set after the base has built its snapshot, because only then is there an object to write to.
    snapshot->eventGoods = CopyOf(source->eventGoods);
    return snapshot;
  }
};

struct ServerOperation_EventStore : EventPlay<ServerRequest_EventStore> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    const Snapshot snapshot = EventPlay::GenerateParseUserData(source);
    snapshot->skipStagePlayCount = CopyOf(source->skipStagePlayCount);
    return snapshot;
  }
  eServerResult::e CheckBeforeUpdate(const State& target) const override {
    // The base's test comes first, since a null list has to be refused before at(0) reads from it.
    if (const eServerResult::e verdict = EventPlay::CheckBeforeUpdate(target); verdict != OK_Success) return verdict;
    return GameTable_RandomBox::Instance()->FindRandomBoxData(Request().rboxid.at(0)) ? OK_Success
                                                                                      : Bad_Err_Request_ParameterError;
  }
};

struct ServerOperation_RewardVideo : ServerOperationWithoutLogin<ServerRequest_RewardVideo> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source).Wallet().With(&State::eventUseRecord).Build();
  }
  eServerResult::e CheckBeforeUpdate(const State& target) const override {
    // With a maximum of 5, counts 0 to 4 pass and 5 is refused. The refusal is NetErr_Unknown, so
    // the code alone does not tell a caller that the limit was reached.
    return target.GetRewardVideoCount() < GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_REWARD_GET_MAX_COUNT)
               ? OK_Success
               : NetErr_Unknown;
  }
};

// Plays use EventPlay and collecting a reward uses EventClaim. A new call that spends tokens needs
// EventPlay, or its snapshot lacks eventGoods.
DEFINE_SERVER_CALL(ServerRequest_Roulette, EventPlay<ServerRequest_Roulette>);
DEFINE_SERVER_CALL(ServerRequest_RouletteReward, EventClaim<ServerRequest_RouletteReward>);
DEFINE_SERVER_CALL(ServerRequest_Dice, EventPlay<ServerRequest_Dice>);
DEFINE_SERVER_CALL(ServerRequest_DiceReward, EventClaim<ServerRequest_DiceReward>);
DEFINE_SERVER_CALL(ServerRequest_Bingo, EventPlay<ServerRequest_Bingo>);
DEFINE_SERVER_CALL(ServerRequest_BingoReward, EventClaim<ServerRequest_BingoReward>);
DEFINE_SERVER_CALL(ServerRequest_BingoAllCompleteReward, EventClaim<ServerRequest_BingoAllCompleteReward>);
DEFINE_SERVER_CALL(ServerRequest_EventStore, ServerOperation_EventStore);
DEFINE_SERVER_CALL(ServerRequest_RewardVideo, ServerOperation_RewardVideo);
