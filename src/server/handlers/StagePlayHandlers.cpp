/*
 * Answers the calls that start, continue and lose a battle in each mode, and those that refill
 * food. An entry call checks what its mode demands and then goes through Enter, which begins the
 * player's Battle with the stage's admission; some modes also store a squad on it. A continue or a
 * defeat works on the player's current Battle, so it belongs after an entry. Every defeat runs
 * through Lose. The food calls touch no Battle and work on counters in the player's state.
 */
#include "base/Random.h"
#include "game/content/events/EventTableData.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/StageChecks.h"
#include "net/calls/StagePlayCalls.h"
#include "server/battle/Battle.h"
#include "server/battle/RaidStarts.h"
#include "server/battle/StageClear.h"
#include "server/community/Seasons.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"

namespace Server {
namespace {

using namespace StageChecks;

// Returns the battle by reference, so that a caller can still fill in the squad after the entry
// has been accepted.
Battle& Enter(Player& player, eGameRuleType::e mode, const SubStageTableData& stage) {
  Battle& battle = Battle::Begin(player, mode, stage.tid, Admission(stage));
  battle.level = stage.scenarioName;
  return battle;
}

/// The same, with the squad at that index of the player's, which the result names again.
void EnterWithSquad(Player& player, eGameRuleType::e mode, const SubStageTableData& stage, size_t squadIndex) {
  const auto& squads = player.state.squadData;
  std::vector<int64_t> squad;
  // An index past the end, or an empty place in the list, leaves the squad empty and does not
  // refuse the entry.
  if (squadIndex < squads.size() && squads[squadIndex]) squad = squads[squadIndex]->characters;
  Enter(player, mode, stage).squad = std::move(squad);
}

/// An entry in place of a battle that had no end counts for nothing, as that one was counted.
void CountEntry(Player& player, eMissionType::e mission) {
  if (!player.Private<Battle>().followsUnfinished) player.CountMission(mission);
}

// The stage comes from the battle itself and not from the request, so a defeat is booked on the
// stage that was entered.
void Lose(Player& player, eGameRuleType::e mode, const ServerRequest_PlayFailed& request) {
  Battle& battle = player.Private<Battle>();
  // The cost has to be cleared before Battle::End, which is handed the battle in this state.
  if (GameTable_EnvVars::GetVarBool(eGameEnvVar::ADMISSION_RETURN_WHEN_FAIL)) battle.cost = 0;
  // The stage name is passed as a copy, so it doesn't depend on the battle that is being ended.
  CountBattleMissions(player, Battle::End(player, mode, std::string(battle.stage)), request.questProg);
}

/// Whether the battle offers another continue after a defeat, counting them as the battle's mode does.
bool OffersAnotherContinue(const Battle& battle) {
  using Env = GameTable_EnvVars;
  // The story and the daily dungeon count the continues after the first, and a limit of 0 allows none.
  const auto afterTheFirst = [&](eGameEnvVar::e limit) {
    // With a limit of 2 this holds at 0, 1 and 2 continues used, so three are possible in all. A
    // raid with the same limit stops after two.
    return Env::GetVarInt(limit) != 0 && battle.continues <= Env::GetVarInt(limit);
  };
  switch (battle.mode) {
    case eGameRuleType::Scenario: return afterTheFirst(eGameEnvVar::CONTINUE_LIMIT_COUNT_SCENARIO);
    case eGameRuleType::Weekly: return afterTheFirst(eGameEnvVar::CONTINUE_LIMIT_COUNT_DAILY);
    // A raid's limit is the number of continues, and the other modes offer none.
    case eGameRuleType::Raid: return battle.continues < Env::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_RAID);
    default: return false;
  }
}

}  // namespace

HANDLE_CALL(ServerRequest_Play_Scenario) {
  const Ref<GameTable_Stage> stages = GameTable_Stage::Instance();
  const auto stage = ScenarioStage(request.mainStage, request.subStage, request.difficulty, request.isNuclear);
  // The difficulty checked is the one on the stage's own row, while the season follows from the
  // main stage.
  const StageUnlock unlock = stages->CheckPrevStageCleared(
      stage->scenarioDifficulty, request.mainStage, request.subStage,
      stages->GetCurrentEpisodeSeason(request.mainStage), PlayerProgress::Of(player.state));
  Require(unlock.IsOpen(), eServerResult::GameErr_CantPlayStage);

  // One of each listed item is used up; a tid listed twice costs two.
  for (const std::string& tid : request.concentrates) player.SpendItem(tid, 1);
  // The upper end of Range is exclusive: sig1 falls in 1 to kCertainDrop and is never 0, while
  // sig2 falls in 0 to kCertainDrop - 1.
  player.state.sig->sig1 = Random::Range(1, kCertainDrop + 1);
  player.state.sig->sig2 = Random::Range(0, kCertainDrop);
  EnterWithSquad(player, eGameRuleType::Scenario, *stage, request.squardIndex);
}

HANDLE_CALL(ServerRequest_Play_HuntMode) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_CHALLENGE);
  EnterWithSquad(player, eGameRuleType::HuntMode, *HuntStage(request.huntStage), request.squardIndex);
  // The leader is the first character of the squad, so this mode needs the index to name a squad
  // with at least one character in it.
  const int64_t leader = player.state.squadData.at(request.squardIndex)->characters.at(0);
  reply.charHPRatio = player.state.challengeHunt->GetActorHPRatio(leader);
  CountEntry(player, eMissionType::MISSION_CLEAR_HUNT_DUNGEON_PLAY);
}

HANDLE_CALL(ServerRequest_Play_DailyDungeon) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_WEEKLY);
  const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(request.stageGroup, request.round);
  // The check gives its own result code, which Require takes as it is.
  Require(CheckDailyReached(player.state, request.stageGroup, request.round, stage->scenarioDifficulty));
  EnterWithSquad(player, eGameRuleType::Weekly, *stage, request.squardIndex);
  CountEntry(player, eMissionType::MISSION_DAILY_DUNGEON_ENTER);
}

HANDLE_CALL(ServerRequest_Play_EventDungeon) {
  EnterWithSquad(player, eGameRuleType::Event, *OpenDungeon(request.dungeonTid).stages.at(request.stageIndex),
                 request.squardIndex);
}

HANDLE_CALL(ServerRequest_Play_Raid) {
  Gates::RequireSwitch(eGameEnvVar::RAID_UNLOCK);
  Require(
      player.state.GetUserLevel() >= GameTable_Raid::Instance()->GetRaidLimitLevel(request.raidTid, request.stageTid),
      eServerResult::GameErr_NotEnoughLevel);
  // The first entry into a raid creates its record; later ones find it again by raidTid.
  const auto raid = FindOrAddRecord(player.state.raidState, &ServerData_RaidState::raidTid, request.raidTid);
  // The id is taken from the character that was looked up in the player's own state, and it also
  // becomes the whole squad below.
  raid->lastPlayCharUid = player.Character(request.raidEnterCharUid)->uniqueID;
  // Sized to the raid's rows in the table, so every stage has an entry. Stages already recorded
  // keep their values, and new ones start at the default.
  raid->clearStage.resize(GameTable_Raid::Instance()->GetByRaidTid(request.raidTid).size());
  Enter(player, eGameRuleType::Raid, *RaidStage(request.raidTid, request.stageTid)).squad = {raid->lastPlayCharUid};
}

HANDLE_CALL(ServerRequest_Play_TimeAttack) {
  Gates::RequireSwitch(eGameEnvVar::TIMEATTACK_UNLOCK);
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK);
  Require(GameTable_TimeAttack::GetLeastSeasonTime() > 0, eServerResult::GameErr_NoPvPSeasonRunning);
  Require(GameTable_TimeAttack::Instance()->CheckOpenOrderValid(request.timeAttackTid),
          eServerResult::GameErr_CantPlayStage);
  Seasons::CatchUp(call, player);
  // No squad is stored here, since the result call names the fighters.
  Enter(player, eGameRuleType::TimeAttack, *TimeAttackStage(request.timeAttackTid, request.difficulty));
}

HANDLE_CALL(ServerRequest_Play_IdleMode) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY);
  const auto stage = GameTable_Stage::Instance()->FindIdleMode(request.stageTid);
  // Any stage up to the one after the last played may be entered: with lastPlayStage at 7, stages
  // up to 8 are open and 9 is refused.
  Require(stage->roundIndex <= player.state.idleModeState->lastPlayStage + 1, eServerResult::GameErr_CantPlayStage);
  Enter(player, eGameRuleType::IdleMode, *stage);
}

HANDLE_CALL(ServerRequest_Play_ClanBattle) {
  Require(player.state.clanID != kNoID, eServerResult::GameErr_Clan_Not_Exist);
  Seasons::CatchUp(call, player);
  Enter(player, eGameRuleType::ClanBattle, *GameTable_Stage::Instance()->FindClanBattleMode(request.stageTid));
}

HANDLE_CALL(ServerRequest_PlayContinue_Scenario) {
  Battle& battle = player.Private<Battle>();
  Require(battle.IsRunning() && OffersAnotherContinue(battle), eServerResult::GameErr_CantPlayStage);
  // Only a raid has a clock to check here, and this comes before the payment.
  if (battle.mode == eGameRuleType::Raid) RaidStarts::RequireClockRunning(battle);
  player.Pay(ServerRequest_PlayContinue_Scenario::PriceOf());
  // Counted after the payment, and read by OffersAnotherContinue at the next request.
  ++battle.continues;
}

HANDLE_CALL(ServerRequest_PlayFailed_Scenario) {
  Lose(player, eGameRuleType::Scenario, request);
  // Of the modes that end in Lose, only the scenario counts the defeat itself towards a mission.
  player.CountMission(eMissionType::MISSION_FAILURE_EPISORD_COUNT);
}

HANDLE_CALL(ServerRequest_PlayFailed_HuntMode) { Lose(player, eGameRuleType::HuntMode, request); }
HANDLE_CALL(ServerRequest_PlayFailed_DailyDungeon) { Lose(player, eGameRuleType::Weekly, request); }
HANDLE_CALL(ServerRequest_PlayFailed_EventDungeon) { Lose(player, eGameRuleType::Event, request); }
HANDLE_CALL(ServerRequest_PlayFailed_Raid) { Lose(player, eGameRuleType::Raid, request); }
HANDLE_CALL(ServerRequest_PlayFailed_TimeAttack) { Lose(player, eGameRuleType::TimeAttack, request); }
HANDLE_CALL(ServerRequest_PlayFailed_IdleMode) { Lose(player, eGameRuleType::IdleMode, request); }
// Named as a finish, but it ends the battle as a defeat like the calls above, so its request has
// to be usable as a ServerRequest_PlayFailed.
HANDLE_CALL(ServerRequest_PlayFinish_ClanBattle) { Lose(player, eGameRuleType::ClanBattle, request); }

HANDLE_CALL(ServerRequest_FoodRecharge) {
  // A reference, so the increment below raises the stored count.
  int& bought = player.state.foodRechargeCount->count;
  Require(bought < GameTable_EnvVars::GetVarInt(eGameEnvVar::FOOD_RECHARGE_LIMIT),
          eServerResult::GameErr_PurchasedLimited);
  // The price goes by the number bought before this one: the first purchase is priced with 0, and
  // with a limit of 3 the last is priced with 2.
  player.Pay(ServerRequest_FoodRecharge::PriceOf(bought++));
  player.state.AddFoodCount(player.state.GetFoodMaxCount());
}

HANDLE_CALL(ServerRequest_FoodRechargeAD) {
  ++player.state.foodRechargeCount->adViewCount;
  player.state.AddFoodCount(player.state.GetFoodMaxCount());
}

HANDLE_CALL(ServerRequest_IdleMode_ExchangeStamina) {
  ServerData_IdleModeState& idle = *player.state.idleModeState;
  // Whole blocks of plays earned so far, less those already exchanged. With 10 plays to a block,
  // 57 plays and 3 exchanged, 5 - 3 gives 2; the 7 plays left over still count towards the next
  // block. The max keeps a setting of 0 from dividing by zero.
  const int exchanges =
      idle.totalPlayCount / std::max(GameTable_EnvVars::GetVarInt(eGameEnvVar::IDLE_STAMINA_TRADE_PLAYCOUNT), 1) -
      idle.totalRewardCount;
  // This also refuses a negative number, which comes up when the setting is raised after blocks
  // were exchanged at a lower one.
  Require(exchanges > 0, eServerResult::GameErr_NotEnoughToken);
  // All open blocks are exchanged at once, one food each. Adding them to the count keeps the same
  // plays from being exchanged again.
  idle.totalRewardCount += exchanges;
  player.state.AddFoodCount(exchanges);
}

}  // namespace Server
