/*
 * Decides whether a player may start, continue or pay for a stage, and picks the parts of the
 * player's state that each such call works on. GenerateParseUserData builds a reduced copy of the
 * player, and CheckBeforeUpdate judges a player state against the request and the game tables.
 * Checks run as a chain in which RETURN_IF_REFUSED stops at the first refusal, and later steps
 * often rely on what earlier ones have established, so their order matters. A part that a check
 * starts to read should also be copied by the same operation.
 */
#include "net/calls/StagePlayCalls.h"

#include <algorithm>

#include "game/content/events/EventTableData.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/calls/StageChecks.h"

using namespace StageChecks;

// The price rises with each purchase until it reaches a ceiling. Suppose the base is 50, the
// addition 10 and the fixed-cost setting 5: boughtCount 0 gives 50, 3 gives 80, and 4 or more
// gives 90, because steps stops at 4. The operation's check uses this function too, so a change
// here affects both callers and check.
Price ServerRequest_FoodRecharge::PriceOf(int boughtCount) {
  // Held as int64_t so that the multiplication below is done in 64 bits.
  const int64_t steps = std::min(boughtCount, GameTable_EnvVars::GetVarInt(eGameEnvVar::FOOD_RECHARGE_FIXED_COST) - 1);
  const int64_t amount = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_FOOD_CHARGE_COST_VALUE) +
                         GameTable_EnvVars::GetVarInt(eGameEnvVar::FOOD_RESET_ADDITIONAL_COST) * steps;
  return Price(GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_FOOD_CHARGE_COST_TYPE, eCostType::DEFAULT), amount)
      .WithCash();
}

// Unlike the food price, this does not depend on earlier purchases: each continue costs the same.
Price ServerRequest_PlayContinue_Scenario::PriceOf() {
  return Price(GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_CONTINUE_COST_TYPE, eCostType::DEFAULT),
               GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_CONTINUE_COST_VALUE))
      .WithCash();
}

namespace {

// Besides the squad and stage progress, the reduced state needs the counts of the items in
// concentrates, because the check tests that they are held.
struct ServerOperation_Play_Scenario : ServerOperation<ServerRequest_Play_Scenario> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = ReduceWithSquad(*source, Request().squardIndex, &User::stageState);
    for (const std::string& tid : Request().concentrates) {
      // Only the count is carried over, and an item the player does not hold is passed over.
      if (const int64_t held = source->GetItemCount(tid); held > 0) reduced->GetItemState(tid, true)->stackCount = held;
    }
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    const auto& request = Request();
    const auto stage = ScenarioStage(request.mainStage, request.subStage, request.difficulty, request.isNuclear);
    // Goes first because the steps below dereference stage, and this one refuses a null stage. It
    // also confirms that the stage's index lies within the progress record, which the rank test
    // needs.
    RETURN_IF_REFUSED(CheckScenarioReached(target, stage, request.difficulty));
    // A nuclear stage asks for an S rank at its own globalStageIndex; a mere clear is not enough.
    if (request.isNuclear && ScenarioRank(target, request.difficulty, stage->globalStageIndex) != eGameClearRank::S) {
      return eServerResult::GameErr_DataConflicted;
    }
    RETURN_IF_REFUSED(Admission(*stage).Check(target));
    RETURN_IF_REFUSED(CheckSquad(target, request.squardIndex));
    const auto isHeld = [&](const std::string& tid) { return target.GetItemCount(tid) > 0; };
    // An empty list passes, since all_of holds for no elements. Otherwise one missing item refuses
    // the whole play.
    return Unless(std::ranges::all_of(request.concentrates, isHeld), eServerResult::GameErr_DataConflicted);
  }
};

struct ServerOperation_Play_HuntMode : ServerOperation<ServerRequest_Play_HuntMode> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return ReduceWithSquad(*source, Request().squardIndex, &User::challengeHunt);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // Only the stage the player has reached can be played, neither an earlier nor a later one.
    // With progress at 12, a request for huntStage 12 goes on and 11 or 13 is refused.
    if (target.challengeHunt->progress != Request().huntStage) return eServerResult::GameErr_CantPlayStage;
    const auto stage = HuntStage(Request().huntStage);
    // Progress may match and still lie past the end of the table, in which case the lookup gives
    // null.
    if (!stage) return eServerResult::GameErr_DataConflicted;
    RETURN_IF_REFUSED(Admission(*stage).Check(target));
    return CheckSquad(target, Request().squardIndex);
  }
};

struct ServerOperation_Play_DailyDungeon : ServerOperation<ServerRequest_Play_DailyDungeon> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return ReduceWithSquad(*source, Request().squardIndex, &User::weeklyDungeon);
  }

  // Tests progress first, then the day, then the price and the squad, so a player who fails
  // several of these sees the code of the earliest.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    const auto& request = Request();
    RETURN_IF_REFUSED(CheckDailyReached(target, request.stageGroup, request.round, request.difficulty));
    if (!GameConstants::DAILY_DUNGEON_ALWAYS_OPEN) {
      const eWeekType::e today = NetworkManager::GetCurrentWeekType(eContentType::DailyDungeon);
      // On a weekend every weekType is open. On other days the request must name the current one,
      // so asking for another day's dungeon is refused.
      if (today != request.weekType && !eWeekType::IsWeekend(today)) return eServerResult::GameErr_CantPlayStage;
    }
    // The same lookup was made in CheckDailyReached, which refuses when it finds nothing, so the
    // result can be dereferenced.
    const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(request.stageGroup, request.round);
    RETURN_IF_REFUSED(Admission(*stage).Check(target));
    return CheckSquad(target, request.squardIndex);
  }
};

struct ServerOperation_Play_EventDungeon : ServerOperation<ServerRequest_Play_EventDungeon> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return ReduceWithSquad(*source, Request().squardIndex, &User::eventUseRecord, &User::eventDungeon);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    const auto& request = Request();
    // Refuses an index past the last stage, which must happen before the stage is looked up and
    // dereferenced for its price.
    RETURN_IF_REFUSED(CheckEventReached(target, request.dungeonTid, request.stageIndex));
    // Asks for room for a single play, and does so before the price, so a used-up limit is
    // reported ahead of a lack of funds.
    RETURN_IF_REFUSED(CheckEventPlays(target, request.dungeonTid, 1));
    RETURN_IF_REFUSED(Admission(*EventStage(request.dungeonTid, request.stageIndex)).Check(target));
    return CheckSquad(target, request.squardIndex);
  }
};

// A raid is entered with one character and not a squad, so the id goes to AddCharacters as a list
// of one. If that character is not held, none is added.
struct ServerOperation_Play_Raid : ServerOperation<ServerRequest_Play_Raid> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::raidState, &User::moneyData, &User::foodData);
    AddCharacters(*reduced, *source, {Request().raidEnterCharUid});
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // The verdict depends on the game tables alone: the raid must have a level with this stage,
    // and the stage must exist.
    return Unless(RaidStage(Request().raidTid, Request().stageTid) != nullptr, eServerResult::Internal_Err_Unexcepted);
  }
};

// Needs only the time attack record, as the check looks up the stage by tid and difficulty and
// does not read the player.
struct ServerOperation_Play_TimeAttack : ServerOperation<ServerRequest_Play_TimeAttack> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::timeAttackInfo);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(TimeAttackStage(Request().timeAttackTid, Request().difficulty) != nullptr,
                  eServerResult::Internal_Err_Unexcepted);
  }
};

struct ServerOperation_Play_IdleMode : ServerOperation<ServerRequest_Play_IdleMode> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::idleModeState);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // An unknown stage is answered with GameErr_CantPlayStage here and in the clan battle, while
    // the raid and the time attack answer with an internal error.
    return Unless(GameTable_Stage::Instance()->FindIdleMode(Request().stageTid) != nullptr,
                  eServerResult::GameErr_CantPlayStage);
  }
};

// Follows the idle mode operation, with the clan battle's own record and stage lookup.
struct ServerOperation_Play_ClanBattle : ServerOperation<ServerRequest_Play_ClanBattle> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::clanBattleState);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return Unless(GameTable_Stage::Instance()->FindClanBattleMode(Request().stageTid) != nullptr,
                  eServerResult::GameErr_CantPlayStage);
  }
};

struct ServerOperation_FoodRecharge : ServerOperation<ServerRequest_FoodRecharge> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::moneyData, &User::foodData);
    // The check reads the count through this record without a null test, so the record has to
    // exist even for a player who has never bought food.
    Ensure(reduced->foodRechargeCount);
    return reduced;
  }

  // The price comes from the number of purchases already made, so the first one is checked against
  // the base price.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return ServerRequest_FoodRecharge::PriceOf(target.foodRechargeCount->count).Check(target);
  }
};

// Watching an ad costs no money, so moneyData is not copied. The recharge record is still ensured
// because the check reads adViewCount from it.
struct ServerOperation_FoodRechargeAD : ServerOperation<ServerRequest_FoodRechargeAD> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    const Ptr<User> reduced = Reduce(*source, &User::foodData);
    Ensure(reduced->foodRechargeCount);
    return reduced;
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // The comparison is strict: with a maximum of 3, a player who has seen 2 ads may watch another
    // and one who has seen 3 may not.
    return Unless(target.foodRechargeCount->adViewCount <
                      GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_FOOD_REWARD_GET_MAX_COUNT),
                  eServerResult::GameErr_NotEnoughAdNumber);
  }
};

struct ServerOperation_IdleMode_ExchangeStamina : ServerOperation<ServerRequest_IdleMode_ExchangeStamina> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::idleModeState, &User::foodData);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // A player with no idle mode record passes; a record with a negative play count is refused.
    return Unless(!target.idleModeState || target.idleModeState->totalPlayCount >= 0,
                  eServerResult::Bad_Err_Request_ParameterError);
  }
};

struct ServerOperation_PlayContinue_Scenario : ServerOperation<ServerRequest_PlayContinue_Scenario> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::moneyData, &User::foodData);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return ServerRequest_PlayContinue_Scenario::PriceOf().Check(target);
  }

  // The only operation here that overrides this; the others keep the answer of their base.
  bool FailsQuietly() const override { return true; }
};

// Copies nothing beyond the base and adds no check, so reporting the end of a play is not refused
// by any rule written here.
struct ServerOperation_PlayFailed : ServerOperation<ServerRequest_PlayFailed> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override { return source->BaseCopy(); }
};

// Takes the time attack record alone and adds no check of its own.
struct ServerOperation_Reset_TimeAttack : ServerOperation<ServerRequest_Reset_TimeAttack> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::timeAttackInfo);
  }
};

using ServerOperation_RaidInvite = ServerOperation<ServerRequest_RaidInvite>;

}  // namespace

DEFINE_SERVER_CALL(ServerRequest_Play_Scenario, ServerOperation_Play_Scenario);
DEFINE_SERVER_CALL(ServerRequest_Play_HuntMode, ServerOperation_Play_HuntMode);
DEFINE_SERVER_CALL(ServerRequest_Play_DailyDungeon, ServerOperation_Play_DailyDungeon);
DEFINE_SERVER_CALL(ServerRequest_Play_EventDungeon, ServerOperation_Play_EventDungeon);
DEFINE_SERVER_CALL(ServerRequest_Play_Raid, ServerOperation_Play_Raid);
DEFINE_SERVER_CALL(ServerRequest_Play_TimeAttack, ServerOperation_Play_TimeAttack);
DEFINE_SERVER_CALL(ServerRequest_Play_IdleMode, ServerOperation_Play_IdleMode);
DEFINE_SERVER_CALL(ServerRequest_Play_ClanBattle, ServerOperation_Play_ClanBattle);
DEFINE_SERVER_CALL(ServerRequest_FoodRecharge, ServerOperation_FoodRecharge);
DEFINE_SERVER_CALL(ServerRequest_FoodRechargeAD, ServerOperation_FoodRechargeAD);
DEFINE_SERVER_CALL(ServerRequest_IdleMode_ExchangeStamina, ServerOperation_IdleMode_ExchangeStamina);
DEFINE_SERVER_CALL(ServerRequest_PlayContinue_Scenario, ServerOperation_PlayContinue_Scenario);
// One operation serves all the PlayFailed requests and also PlayFinish_ClanBattle, so a check or
// copied member added to it affects eight calls.
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_Scenario, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_HuntMode, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_DailyDungeon, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_EventDungeon, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_Raid, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_TimeAttack, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFailed_IdleMode, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_PlayFinish_ClanBattle, ServerOperation_PlayFailed);
DEFINE_SERVER_CALL(ServerRequest_RaidInvite, ServerOperation_RaidInvite);
DEFINE_SERVER_CALL(ServerRequest_Reset_TimeAttack, ServerOperation_Reset_TimeAttack);
