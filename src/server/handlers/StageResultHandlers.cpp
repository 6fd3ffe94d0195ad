/*
 * Settles battles that the client reports as won, pays sweeps, and handles the rewards and
 * recharges around them. A reported win goes through `WinWithSquad`, which ends the stored battle,
 * compares squads and hands over to `Win` for the checks, the rank and the bonus silver; the raid
 * handler calls `Battle::End` and `Win` itself. Each handler then adds its mode's records to the
 * `StageClear` and calls `Pay`, whose result `Report` puts into the reply. Sweeps skip the battle
 * and build one rank S clear for each round. Recharges reset the play count that sweeps use up.
 */
#include <algorithm>
#include <limits>

#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/StageChecks.h"
#include "net/calls/SweepCalls.h"
#include "server/battle/Battle.h"
#include "server/battle/LevelFoes.h"
#include "server/battle/RaidStarts.h"
#include "server/battle/ResultChecks.h"
#include "server/battle/StageClear.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"

namespace Server {
namespace {

using namespace StageChecks;

constexpr const char* kRaidTicket = "Ticket_NormalRaid";
// Only the client sees these happen, so they are capped at what a long battle could bring.
constexpr int kMostBonusSteps = 50;
// The two caps bound the silver that the scenario report may claim to have picked up. See
// `MostGroundSilver`.
constexpr int kMostEnemiesDroppingSilver = 150;
constexpr int kMostBossesAndBoxes = 10;

// Hands out a reference into the player's own squad data, not a copy, so a change to that squad
// shows through it.
const std::vector<int64_t>& SquadAt(const Player& player, int index) {
  return player.state.squadData.at(index)->characters;
}

/// The filled slots that the report says did not survive.
std::vector<int64_t> Fallen(const std::vector<int64_t>& squad, const std::vector<Flag>& alive) {
  std::vector<int64_t> fallen;
  // The shorter list sets the end, so a slot without a flag does not count as fallen. With squad
  // {11, kNoID, 13} and flags {true, false, false} the result is {13}: the empty slot is passed
  // over although its flag is false.
  for (size_t slot = 0; slot < std::min(squad.size(), alive.size()); ++slot) {
    if (squad[slot] != kNoID && !alive[slot].value) fallen.push_back(squad[slot]);
  }
  return fallen;
}

// The larger of the two common drops is taken for all ordinary enemies. With drops of 4 and 6, a
// boss drop of 100 and a box drop of 50 this gives 150 * 6 + 10 * 150 = 2400. The int64_t factors
// keep the products in 64 bits.
int64_t MostGroundSilver(const DropGoldAndEquipInfo& drops) {
  return int64_t{kMostEnemiesDroppingSilver} * std::max(drops.goldDropEnpcMax, drops.goldDropEnpcHeavyMax) +
         int64_t{kMostBossesAndBoxes} * (drops.goldDropEnpcBossMax + drops.goldDropEnpcBoxMax);
}

// Only fills the reply's `usedFood`; nothing is charged here. A stage that asks for another kind
// of cost reports 0 food.
int FoodCost(const SubStageTableData& stage) {
  return stage.requireCostType == eCostType::FOOD ? static_cast<int>(stage.requireCost) : 0;
}

/// Closes the battle and ranks it. The clear is paid by `Report`.
StageClear Win(const Battle& battle, Player& player, const SubStageTableData& stage,
               const ServerRequest_PlayResult& request, size_t fallen, ServerResponse_PlayResult& reply) {
  // The reported time has to pass before it is used, since the rank below rests on it and the
  // missions count this battle.
  ResultChecks::RequireClearTime(battle, request.clearTime);
  CountBattleMissions(player, battle, request.questProg);
  // A clear time equal to the stage's limit still counts as in time.
  reply.clearRank = eGameClearRank::CalculateGameRank(request.clearTime <= stage.clearTime, static_cast<int>(fallen));
  reply.difficulty = static_cast<uint8_t>(stage.scenarioDifficulty);
  reply.usedFood = FoodCost(stage);
  // A negative report becomes 0 and a high one stops at the cap: 70 steps at 3 silver each pay 50
  // * 3 = 150.
  reply.rewardCombo = std::clamp(request.comboReward, 0, kMostBonusSteps) * stage.rewardCombo;
  // Each step of the overkill reward takes kills of its own.
  const std::optional<LevelFoes> foes = LevelFoes::Of(battle.level);
  // With 12 foes in the level, a report of 30 overkills is paid as 12. A level whose foes are not
  // known falls back to the general cap.
  const int overkills = foes ? std::min(foes->enemies, kMostBonusSteps) : kMostBonusSteps;
  reply.rewardOverkill = std::clamp(request.overKillReward, 0, overkills) * stage.rewardOverKill;

  StageClear clear(player, stage, reply.clearRank);
  // The reply's two fields only tell the client of this silver; what the player gets comes from
  // the clear, once it is paid.
  clear.AddSilver(reply.rewardCombo + reply.rewardOverkill);
  return clear;
}

/// The squad that the result names must be the one that the entry sent in.
template <class Request>
StageClear WinWithSquad(Player& player, eGameRuleType::e mode, const SubStageTableData& stage, const Request& request,
                        ServerResponse_PlayResult& reply) {
  const Battle battle = Battle::End(player, mode, stage.tid);
  const std::vector<int64_t>& squad = SquadAt(player, request.squardIndex);
  // Vectors compare slot by slot, so the same characters in another order are refused. A battle
  // that holds no squad has nothing to compare and passes.
  Require(battle.squad.empty() || battle.squad == squad, eServerResult::GameErr_DataConflicted);
  return Win(battle, player, stage, request, Fallen(squad, request.squardAlived).size(), reply);
}

/// A stage that costs nothing to enter could be won again and again the moment it is entered: its win is held to the
/// time that the result's squad needs to fell the boss or elite that its level ends on.
template <class Request>
void RequireTimeToFellLastFoe(const Battle& battle, const Player& player, const SubStageTableData& stage,
                              const Request& request) {
  // Gathers one level for each filled slot, plus `kAnyLevel` for a borrowed fighter. Two
  // characters at levels 40 and 35 with a borrowed one give {40, 35, kAnyLevel}.
  std::vector<int> levels;
  for (const int64_t id : SquadAt(player, request.squardIndex)) {
    if (id != kNoID) levels.push_back(player.Character(id)->GetCurLevel());
  }
  if (battle.hasBorrowed) levels.push_back(ResultChecks::kAnyLevel);
  ResultChecks::RequireTimeToFellBoss(battle, stage, levels, request.clearTime, ResultChecks::LastFoe::BossOrElite);
}

/// Takes one of today's rewards, or else a ticket.
bool TakeRaidReward(Player& player, ServerData_RaidState& raid) {
  // The daily allowance goes first, so a ticket is spent only once it is used up. With 3 a day and
  // a `rewardPlus` of 1, counts 0 to 3 pass and a count of 4 needs a ticket. When there is no
  // ticket either, nothing changes and the answer is false.
  if (raid.rewardCount < GameTable_EnvVars::GetVarInt(eGameEnvVar::RAID_ADMISSIONCOUNT_DAILY) + raid.rewardPlus) {
    ++raid.rewardCount;
    return true;
  }
  if (player.state.GetItemCount(kRaidTicket) < 1) return false;
  player.SpendItem(kRaidTicket, 1);
  return true;
}

/// Clears the stage with rank S so many times. `record` keeps the mode's records of each.
template <class Request>
void Sweep(Player& player, const SubStageTableData& stage, const Request& request, ServerResponse_SweepResult& reply,
           const std::function<void(StageClear&)>& record) {
  // `playCount` holds the sweeps already used, so the request is held to what is left before the
  // count goes up and the admission for all rounds is paid at once.
  RequireCount(request.sweepCount, SweepTicketsLeft(*player.state.skipStagePlayCount));
  player.state.skipStagePlayCount->playCount += request.sweepCount;
  player.Pay(Admission(stage, request.sweepCount));
  reply.usedFood = FoodCost(stage) * request.sweepCount;
  // Each round is a clear of its own with its own buff items, records and entry in the reply, so a
  // count of 3 gives three results.
  for (int i = 0; i < request.sweepCount; ++i) {
    SpendBuffItems(player, request.useBuffItems);
    StageClear clear(player, stage, eGameClearRank::S);
    // Records are made before `Pay`, in the same order as for a win that was fought.
    record(clear);
    reply.sweepResult.push_back(clear.Pay(SquadAt(player, request.squardIndex)));
  }
}

}  // namespace

HANDLE_CALL(ServerRequest_PlayResult_Scenario) {
  const auto stage = ScenarioStage(request.mainStage, request.subStage, request.difficulty, request.isNuclear);
  StageClear clear = WinWithSquad(player, eGameRuleType::Scenario, *stage, request, reply);
  SpendBuffItems(player, request.useBuffItems);
  // The client reports the silver it picked up; a negative amount becomes 0 and the stage's own
  // drop table sets the upper bound.
  clear.AddSilver(std::clamp<int64_t>(request.goldAdd, 0, MostGroundSilver(stage->dropGoldAndEquipInfo)));
  if (request.userData && request.userData->sig) clear.AddCarriedBox();
  clear.RecordScenario();
  Report(*clear.Pay(SquadAt(player, request.squardIndex)), reply);
}

HANDLE_CALL(ServerRequest_PlayResult_HuntMode) {
  const auto stage = HuntStage(request.huntStage);
  // Copied before `WinWithSquad` ends the battle, because that returns only the clear and the time
  // check below still needs the battle.
  const Battle battle = player.Private<Battle>();
  StageClear clear = WinWithSquad(player, eGameRuleType::HuntMode, *stage, request, reply);
  RequireTimeToFellLastFoe(battle, player, *stage, request);
  const std::vector<int64_t>& squad = SquadAt(player, request.squardIndex);
  ServerData_ContentHunt& hunt = *player.state.challengeHunt;
  ++hunt.progress;
  // Those who fell get the actor state 0 in the hunt's own data, which outlasts this battle.
  for (const int64_t id : Fallen(squad, request.squardAlived)) hunt.SetActorState(id, 0);
  player.CountMission(eMissionType::MISSION_CLEAR_HUNT_DUNGEON);
  Report(*clear.Pay(squad), reply);
}

HANDLE_CALL(ServerRequest_PlayResult_DailyDungeon) {
  const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(request.stageGroup, request.round);
  StageClear clear = WinWithSquad(player, eGameRuleType::Weekly, *stage, request, reply);
  SpendBuffItems(player, request.useBuffItems);
  clear.RecordDaily(request.stageGroup);
  Report(*clear.Pay(SquadAt(player, request.squardIndex)), reply);
}

HANDLE_CALL(ServerRequest_PlayResult_EventDungeon) {
  // A battle that began in time pays even when the event has ended since.
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(request.dungeonTid);
  StageClear clear =
      WinWithSquad(player, eGameRuleType::Event, *dungeon->stages.at(request.stageIndex), request, reply);
  SpendBuffItems(player, request.useBuffItems);
  clear.RecordEvent(*dungeon, request.stageIndex);
  Report(*clear.Pay(SquadAt(player, request.squardIndex)), reply);
}

HANDLE_CALL(ServerRequest_PlayResult_IdleMode) {
  const auto stage = GameTable_Stage::Instance()->FindIdleMode(request.stageTid);
  // A copy for the time check, taken while the battle is still stored, as in the hunt mode.
  const Battle battle = player.Private<Battle>();
  StageClear clear = WinWithSquad(player, eGameRuleType::IdleMode, *stage, request, reply);
  RequireTimeToFellLastFoe(battle, player, *stage, request);
  ServerData_IdleModeState& idle = *player.state.idleModeState;
  // The total grows by the stage's own value, not by one for each win.
  idle.totalPlayCount += stage->vauleInt;
  // Replaying an earlier stage does not lower the mark: with 12 reached, a win at round 9 leaves
  // 12.
  idle.lastPlayStage = std::max(idle.lastPlayStage, stage->roundIndex);
  Report(*clear.Pay(SquadAt(player, request.squardIndex)), reply);
}

HANDLE_CALL(ServerRequest_PlayResult_Raid) {
  const Ref<GameTable_Raid> raids = GameTable_Raid::Instance();
  const auto stage = Required(RaidStage(request.raidTid, request.stageTid), eServerResult::GameErr_CantPlayStage);
  RaidStarts::RequireStarted(player, request.raidTid, request.stageTid);
  const Battle battle = Battle::End(player, eGameRuleType::Raid, stage->tid);
  // The party is three, and only the player's own character is known here. A raid's clear time is not its fight's.
  const int level = player.Character(battle.squad.at(0))->GetCurLevel();
  // Infinity is passed in place of the reported time, which therefore sets no limit in this check.
  ResultChecks::RequireTimeToFellBoss(battle, *stage, {level, ResultChecks::kAnyLevel, ResultChecks::kAnyLevel},
                                      std::numeric_limits<float>::infinity());
  // Passes 0 fallen, so losses in the party do not lower the rank.
  StageClear clear = Win(battle, player, *stage, request, 0, reply);
  SpendBuffItems(player, request.useBuffItems);
  ServerData_RaidState& raid = *player.state.GetRaidState(request.raidTid);
  // The clear is recorded whether or not a reward is taken below.
  raid.lastClearStage = request.stageTid;
  raid.clearStage.at(raids->GetStageTidIndex(request.raidTid, request.stageTid)) = true;

  // Without `ticketUse` the right side is not evaluated, so neither the daily count nor a ticket
  // is used.
  if (request.ticketUse && TakeRaidReward(player, raid)) {
    clear.AddSilver(raids->GetRaidLevel(request.raidTid, request.stageTid)->rewardGold);
    return Report(*clear.Pay({raid.lastPlayCharUid}), reply);
  }
  // This clear is never paid, so the bonus silver that `Win` wrote into the reply is taken out
  // again and the rewards go back empty.
  reply.rewardCombo = reply.rewardOverkill = 0;
  Report(ServerData_CoreData(), reply);
}

HANDLE_CALL(ServerRequest_SRankClearReward) {
  const auto chapter = GameTable_Stage::Instance()->FindMainStageTableData(request.mainStage);
  const auto step = chapter->GetSRankReward(request.rewardIndex, static_cast<eDifficulty::e>(request.difficulty));
  // Keeps the claimed step's required value, by difficulty first and then by chapter.
  player.state.stageSRankRewards.at(request.difficulty).at(request.mainStage) =
      static_cast<uint8_t>(step->requireValue);

  // Gathers all slots before a single `Grant`. Amounts add up, so two FOOD slots of 30 and 20 give
  // 50, and a type that no test below matches adds nothing.
  RandomBoxProcessResult gains;
  for (int i = 0; i < StageSRankReward::kRewardCount; ++i) {
    const eCostType::e type = step->rewardType[i];
    const int64_t amount = step->rewardValue[i];
    if (type == eCostType::CASH) gains.cash[eCashType::FREE] += amount;
    if (type == eCostType::FOOD) gains.food += static_cast<int>(amount);
    if (type == eCostType::SWEEP) gains.sweep += static_cast<int>(amount);
    if (const eMoneyType::e money = eCostType::ToMoneyType(type); eMoneyType::IsValid(money))
      gains.money[money] += amount;
  }
  reply.rewards = player.Grant(gains);
}

HANDLE_CALL(ServerRequest_StageSweep_Scenario) {
  // A nuclear round is never swept: its entry asks only for the plain round's rank.
  Require(!request.isNuclear, eServerResult::GameErr_CantPlayStage);
  const auto stage = ScenarioStage(request.mainStage, request.subStage, request.difficulty, false);
  Sweep(player, *stage, request, reply, [](StageClear& clear) { clear.RecordScenario(); });
}

HANDLE_CALL(ServerRequest_StageSweep_Daily) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_WEEKLY);
  const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(request.stageGroup, request.round);
  Sweep(player, *stage, request, reply, [&](StageClear& clear) { clear.RecordDaily(request.stageGroup); });
  // Counts all rounds in one go, after the sweep has gone through.
  player.CountMission(eMissionType::MISSION_DAILY_DUNGEON_ENTER, request.sweepCount);
}

HANDLE_CALL(ServerRequest_StageSweep_Event) {
  const EventDungeonData& dungeon = OpenDungeon(request.dungeonTid);
  Sweep(player, *dungeon.stages.at(request.stageIndex), request, reply,
        [&](StageClear& clear) { clear.RecordEvent(dungeon, request.stageIndex); });
}

HANDLE_CALL(ServerRequest_SweepRecharge) {
  ServerData_StageSweep& tickets = *player.state.skipStagePlayCount;
  // The price goes by the recharges made before this one: the first is priced at 0, the second at
  // 1.
  player.Pay(ServerRequest_SweepRecharge::PriceOf(tickets.buyCount++));
  tickets.playCount = 0;
}

HANDLE_CALL(ServerRequest_SweepRechargeAD) {
  // Restores the sweeps like a bought recharge, but takes no payment and leaves `buyCount`, and so
  // the next price, as it was.
  ++player.state.skipStagePlayCount->adViewCount;
  player.state.skipStagePlayCount->playCount = 0;
}

}  // namespace Server
