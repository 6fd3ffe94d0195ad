/*
 * Prepares and checks the calls that claim rewards for a battle. For each call,
 * GenerateParseUserData builds a reduced copy of the player with the parts that the call concerns,
 * and CheckBeforeUpdate returns an error code if the request does not fit the player or the game
 * tables. Both read the same Request(), so its stage keys have to be set before either one runs.
 * Stage lookups, squad checks and the copying helpers come from StageChecks. The lines at the end
 * pair each request type with its operation.
 */
#include "net/calls/StageResultCalls.h"

#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/StageChecks.h"

using namespace StageChecks;

// Written by hand because dungeonTid goes through OPTIONAL_FIELDS while the other fields go
// through FIELDS. The base is described first, which puts the battle report's fields ahead of
// these. A field added to the class has to be added here as well, since the class has no
// PACKET_FIELDS line.
void ServerRequest_PlayResult_EventDungeon::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, stageIndex, squardIndex, squardAlived, eventItemTid, eventItemCount, eventItemLimitCount, useBuffItems);
  OPTIONAL_FIELDS(f, dungeonTid);
}

void ServerRequest_PlayResult_EventDungeon::SetStage(const std::string& szDungeonTid, int nStageIndex) {
  dungeonTid = szDungeonTid;
  // The request holds a byte while the lookup below uses the full int, so the two agree only for 0
  // to 255, and 255 already means unset.
  stageIndex = static_cast<uint8_t>(nStageIndex);
  const auto stage = EventStage(szDungeonTid, nStageIndex);
  // Without a stage the two keys stay set and the token fields keep what they held, which on a new
  // request is an empty id and two zeros. Past this point the dungeon is read without a test, so a
  // stage found must mean that its dungeon is found too.
  if (!stage) return;
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(szDungeonTid);
  eventItemTid = dungeon->rewardToken;
  eventItemCount = stage->rewardTokenCount;
  eventItemLimitCount = dungeon->rewardTokenLimit;
}

Ptr<User> ServerOperation_PlayResult_Scenario::GenerateParseUserData(const Ptr<User>& source) const {
  // The scenario copies the whole itemData whether or not buff items were used, unlike the daily
  // and event dungeons below.
  return ReduceWithSquad(*source, Request().squardIndex, &User::stageState, &User::itemDataEquip, &User::itemData);
}

eServerResult::e ServerOperation_PlayResult_Scenario::CheckBeforeUpdate(const User& target) const {
  const auto& request = Request();
  const auto stage = ScenarioStage(request.mainStage, request.subStage, request.difficulty, request.isNuclear);
  // The stage is judged before the squad, so a request wrong in both respects reports the stage's
  // error.
  RETURN_IF_REFUSED(CheckScenarioReached(target, stage, request.difficulty));
  return CheckSquad(target, request.squardIndex);
}

Ptr<User> ServerOperation_PlayResult_DailyDungeon::GenerateParseUserData(const Ptr<User>& source) const {
  const auto& request = Request();
  const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(request.stageGroup, request.round);
  const Ptr<User> reduced = ReduceWithSquad(*source, request.squardIndex, &User::arenaDungeonPlayCount,
                                            &User::weeklyDungeon, &User::itemDataEquip);
  // DroppableStacks is given the stage but not the buff items, so its narrowed list could lack the
  // stacks of the items used. As soon as one buff item is named, the whole item list is copied
  // instead.
  reduced->itemData = request.useBuffItems.empty() ? DroppableStacks(*source, stage) : CopyOf(source->itemData);
  return reduced;
}

eServerResult::e ServerOperation_PlayResult_DailyDungeon::CheckBeforeUpdate(const User& target) const {
  // The stage goes in as its keys here, not as a table row as in the scenario check; the squad is
  // again judged second.
  RETURN_IF_REFUSED(CheckDailyReached(target, Request().stageGroup, Request().round, Request().difficulty));
  return CheckSquad(target, Request().squardIndex);
}

Ptr<User> ServerOperation_PlayResult_EventDungeon::GenerateParseUserData(const Ptr<User>& source) const {
  const auto& request = Request();
  const auto stage = EventStage(request.dungeonTid, request.stageIndex);
  // Event goods, use records and dungeon state go along because an event stage can pay out tokens
  // that have a limit. The item list is left out here and filled in just below.
  const Ptr<User> reduced = ReduceWithSquad(*source, request.squardIndex, &User::itemDataEquip, &User::eventGoods,
                                            &User::eventUseRecord, &User::eventDungeon);
  reduced->itemData = request.useBuffItems.empty() ? DroppableStacks(*source, stage) : CopyOf(source->itemData);
  return reduced;
}

eServerResult::e ServerOperation_PlayResult_EventDungeon::CheckBeforeUpdate(const User& target) const {
  RETURN_IF_REFUSED(CheckEventReached(target, Request().dungeonTid, Request().stageIndex));
  return CheckSquad(target, Request().squardIndex);
}

namespace {

struct ServerOperation_PlayResult_HuntMode : ServerOperation<ServerRequest_PlayResult_HuntMode> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = ReduceWithSquad(*source, Request().squardIndex, &User::challengeHunt);
    // No case for buff items is needed, as the hunt request has no such field.
    reduced->itemData = DroppableStacks(*source, HuntStage(Request().huntStage));
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    const int index = Request().huntStage;
    // Progress has to equal the stage exactly: at progress 12, a report for stage 12 passes, while
    // 11 and 13 are both refused. Finished stages can't be reported again, nor can later ones be
    // reached early.
    if (target.challengeHunt->progress != index || !HuntStage(index)) return eServerResult::GameErr_DataConflicted;
    return CheckSquad(target, Request().squardIndex);
  }
};

struct ServerOperation_PlayResult_Raid : ServerOperation<ServerRequest_PlayResult_Raid> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const auto& request = Request();
    // Starts with the whole item list, which the block below may replace with a shorter one.
    const Ptr<User> reduced =
        Reduce(*source, &User::raidState, &User::moneyData, &User::foodData, &User::itemDataEquip, &User::itemData);
    // The raid request names no squad, so the character comes from the saved state of this raid.
    // If there is no such state, no character is added.
    if (const auto raid = source->GetRaidState(request.raidTid))
      AddCharacters(*reduced, *source, {raid->lastPlayCharUid});
    // A used ticket or buff item keeps the full list, since the narrowed one is worked out from
    // the stage alone.
    if (request.useBuffItems.empty() && !request.ticketUse) {
      const auto droppable = DroppableStacks(*source, RaidStage(request.raidTid, request.stageTid));
      // An empty result leaves the full list in place. With 40 stacks held, 3 matches leave those
      // 3, but no match leaves all 40.
      if (!droppable.empty()) reduced->itemData = droppable;
    }
    return reduced;
  }
};

struct ServerOperation_PlayResult_IdleMode : ServerOperation<ServerRequest_PlayResult_IdleMode> {
  // Looked up anew on each call, so the copy and the check below both follow the stageTid in the
  // request.
  Ptr<SubStageTableData> Stage() const { return GameTable_Stage::Instance()->FindIdleMode(Request().stageTid); }

  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced =
        Reduce(*source, &User::squadData, &User::moneyData, &User::foodData, &User::idleModeState);
    reduced->itemData = DroppableStacks(*source, Stage());
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // Reads nothing from the player: it asks only whether the tables know the stage.
    return Unless(Stage() != nullptr, eServerResult::Internal_Err_Unexcepted);
  }
};

struct ServerOperation_PlayResult_ClanBattle : ServerOperation<ServerRequest_PlayResult_ClanBattle> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    // Copies no items, equipment or money, just the squads and the clan battle records.
    return Reduce(*source, &User::squadData, &User::clanBattleState, &User::clanAttackInfo, &User::clanBattlePlayCount);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(GameTable_Stage::Instance()->FindClanBattleMode(Request().stageTid) != nullptr,
                  eServerResult::Internal_Err_Unexcepted);
  }
};

struct ServerOperation_PlayResult_TimeAttack : ServerOperation<ServerRequest_PlayResult_TimeAttack> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::timeAttackInfo, &User::itemDataEquip, &User::itemDataRune);
    // The fighters are listed by uid in this request, so they are added one list at a time and not
    // through a squad index.
    AddCharacters(*reduced, *source, Request().squadUids);
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(TimeAttackStage(Request().timeAttackTid, Request().difficulty) != nullptr,
                  eServerResult::Internal_Err_Unexcepted);
  }
};

struct ServerOperation_SRankClearReward : ServerOperation<ServerRequest_SRankClearReward> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::moneyData, &User::foodData, &User::skipStagePlayCount, &User::stageState,
                  &User::stageSRankRewards);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    const auto& request = Request();
    const auto difficulty = static_cast<eDifficulty::e>(request.difficulty);
    const auto episode = GameTable_Stage::Instance()->FindMainStageTableData(request.mainStage);
    const auto reward = episode->GetSRankReward(request.rewardIndex, difficulty);
    // The test for a missing reward has to come first, because requireValue is read right after
    // it. S ranks are counted for this main stage and difficulty alone.
    if (!reward ||
        target.GetScenarioStageClearCount(request.mainStage, difficulty, eGameClearRank::S) < reward->requireValue) {
      return eServerResult::GameErr_NotEnoughLevel;
    }
    // The saved value is the highest requirement already claimed. For a step that requires 30, a
    // saved 20 passes, while 30 or more means already claimed. Steps must therefore be claimed in
    // rising order: after 30, a step at 20 is refused.
    return Unless(target.stageSRankRewards.at(difficulty).at(request.mainStage) < reward->requireValue,
                  eServerResult::GameErr_MaxLevel);
  }
};

struct ServerOperation_TimeAttackGetReward : ServerOperation<ServerRequest_TimeAttackGetReward> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::timeAttackInfo, &User::moneyData, &User::foodData);
    // Narrows the items to the stacks that concern the requested boxes.
    reduced->itemData = StacksOfBoxes(*source, Request().rboxid);
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // The null test guards the read of timeAttackState. A missing record and an empty one both
    // count as having no score to claim for.
    return CheckScoreClaim(Request().rboxid, target.timeAttackInfo && !target.timeAttackInfo->timeAttackState.empty());
  }
};

using ServerOperation_RankPlayFinish = ServerOperation<ServerRequest_RankPlayFinish>;

}  // namespace

DEFINE_SERVER_CALL(ServerRequest_PlayResult_Scenario, ServerOperation_PlayResult_Scenario);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_HuntMode, ServerOperation_PlayResult_HuntMode);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_DailyDungeon, ServerOperation_PlayResult_DailyDungeon);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_EventDungeon, ServerOperation_PlayResult_EventDungeon);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_Raid, ServerOperation_PlayResult_Raid);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_IdleMode, ServerOperation_PlayResult_IdleMode);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_ClanBattle, ServerOperation_PlayResult_ClanBattle);
DEFINE_SERVER_CALL(ServerRequest_PlayResult_TimeAttack, ServerOperation_PlayResult_TimeAttack);
DEFINE_SERVER_CALL(ServerRequest_SRankClearReward, ServerOperation_SRankClearReward);
DEFINE_SERVER_CALL(ServerRequest_TimeAttackGetReward, ServerOperation_TimeAttackGetReward);
// Runs on the plain operation of the base request, with no overrides from this file. Code there
// sees a ServerRequest_RankPlayFinish, not the fields that the time attack request adds.
DEFINE_SERVER_CALL(ServerRequest_TimeAttackFinish, ServerOperation_RankPlayFinish);
