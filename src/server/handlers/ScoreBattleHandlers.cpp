#include <algorithm>

#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/StageChecks.h"
#include "net/calls/SweepCalls.h"
#include "server/battle/Battle.h"
#include "server/battle/ResultChecks.h"
#include "server/battle/StageClear.h"
#include "server/community/Profiles.h"
#include "server/community/Seasons.h"
#include "server/core/Handler.h"

// The time attack and the clan battle, which are fought for a season's score.

namespace Server {
namespace {

using Runs = Records<ServerData_TimeAttackState>;

/// A clan battle is fought by one squad.
constexpr size_t kClanBattleFighters = 3;

struct ScoreWeights {
  eGameEnvVar::e clear;
  eGameEnvVar::e secondLeft;
  eGameEnvVar::e survivor;
};

constexpr ScoreWeights kWeightsByDifficulty[] = {
    {eGameEnvVar::TIMEATTACK_CLEAR_SCORE_NORMAL, eGameEnvVar::TIMEATTACK_TIME_SCORE_NORMAL,
     eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_NORMAL},
    {eGameEnvVar::TIMEATTACK_CLEAR_SCORE_HARD, eGameEnvVar::TIMEATTACK_TIME_SCORE_HARD,
     eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_HARD},
    {eGameEnvVar::TIMEATTACK_CLEAR_SCORE_HELL, eGameEnvVar::TIMEATTACK_TIME_SCORE_HELL,
     eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_HELL}};

int TimeAttackScore(const SubStageTableData& stage, int difficulty, float seconds, int survivors) {
  using Env = GameTable_EnvVars;
  const ScoreWeights& weights = kWeightsByDifficulty[difficulty];
  const int secondsLeft =
      static_cast<int>(stage.clearTime) - static_cast<int>(std::clamp(seconds, 0.0f, stage.clearTime));
  return Env::GetVarInt(weights.clear) + secondsLeft * Env::GetVarInt(weights.secondLeft) +
         survivors * Env::GetVarInt(weights.survivor);
}

template <class Record>
NullableList<int64_t> IdsOf(const Records<Record>& records) {
  auto ids = NullableList<int64_t>::Empty();
  for (const auto& record : records) ids.push_back(record->uniqueID);
  return ids;
}

/// The score of a time attack's result waits here for the finish call, which puts it on the record: the result screen
/// tells a new best score by the record as the result left it. What the run used is on the record at once, since it
/// bars those fighters from the other stages.
struct PendingScore {
  static constexpr const char* kKey = "timeAttackScore";
  std::string tid;
  int64_t score = 0;
  void Describe(Fields& f) { FIELDS(f, tid, score); }
};

/// A friend's striker fights beside them, of any level.
std::vector<int> WithStriker(std::vector<int> levels, const Battle& battle) {
  if (battle.hasBorrowed) levels.push_back(ResultChecks::kAnyLevel);
  return levels;
}

std::vector<int> LevelsOf(const Player& player, const std::vector<int64_t>& fighters, const Battle& battle) {
  std::vector<int> levels;
  for (const int64_t id : fighters) levels.push_back(player.Character(id)->GetCurLevel());
  return WithStriker(std::move(levels), battle);
}

/// The levels of the player's strongest characters, as many as fight.
std::vector<int> StrongestLevels(const Player& player, size_t count, const Battle& battle) {
  std::vector<int> levels;
  for (const auto& character : player.state.charData) levels.push_back(character->GetCurLevel());
  std::ranges::sort(levels, std::greater());
  levels.resize(std::min(levels.size(), count));
  return WithStriker(std::move(levels), battle);
}

bool IsAmong(const std::vector<int64_t>& ids, int64_t id) { return id != kNoID && std::ranges::count(ids, id) > 0; }

/// A character, or what it wears, that the best run of another stage this season used is barred from this one.
void RequireUnused(const Player& player, const std::string& tid, const std::vector<int64_t>& fighters) {
  for (const auto& run : player.state.timeAttackInfo->timeAttackState) {
    if (run->timeAttackTid == tid) continue;
    for (const int64_t id : fighters) {
      const auto character = player.Character(id);
      const bool isUsed =
          IsAmong(run->usedCharUids, id) ||
          std::ranges::any_of(character->equipment, [&](int64_t item) { return IsAmong(run->usedEquipUids, item); }) ||
          std::ranges::any_of(character->rune, [&](int64_t rune) { return IsAmong(run->usedRuneUids, rune); });
      Require(!isUsed, eServerResult::GameErr_CantUseThatChar);
    }
  }
}

Ptr<ServerData_TimeAttackState> RecordOf(Player& player, const std::string& tid) {
  return FindOrAddRecord(player.state.timeAttackInfo->timeAttackState, &ServerData_TimeAttackState::timeAttackTid, tid);
}

/// Puts a score that is waiting on the record, when it beats the best one of its stage.
void SettleScore(Player& player) {
  const PendingScore pending = std::exchange(player.Private<PendingScore>(), {});
  if (pending.tid.empty()) return;
  const auto run = RecordOf(player, pending.tid);
  run->bestScore = std::max(run->bestScore, pending.score);
}

/// A run that will beat the record shows its fighters there.
void RecordLineup(Player& player, ServerData_TimeAttackState& run, int difficulty,
                  const std::vector<int64_t>& fighters) {
  Profiles::SetLineup(player, GameTable_TimeAttack::kRankTid, fighters);
  const auto squad = Profiles::Squad(player, GameTable_TimeAttack::kRankTid);
  run.difficult = difficulty;
  run.characters = squad->characters;
  run.usedCharUids = fighters;
  run.usedEquipUids = IdsOf(squad->mountedEquipments);
  run.usedRuneUids = IdsOf(squad->mountedRunes);
}

int64_t TotalScore(const Runs& runs) {
  int64_t total = 0;
  for (const auto& run : runs) total += run->bestScore;
  return total;
}

/// Opens the next boxes of a score track, which must be the ones named and must have been reached.
Ptr<ServerData_CoreData> ClaimSteps(Player& player, const GameTable_Rank::ScoreRewards& track, int64_t score,
                                    int& claimed, const std::vector<std::string>& boxTids) {
  RequireCount(std::ssize(boxTids), std::ssize(track));
  for (const std::string& tid : boxTids) {
    Require(claimed < std::ssize(track) && track[claimed]->reward->CheckEqual(tid),
            eServerResult::GameErr_AlreadyCompleted);
    Require(score >= track[claimed++]->scoreValue, eServerResult::GameErr_NotEnoughLevel);
  }
  return player.GrantBoxes(boxTids);
}

}  // namespace

HANDLE_CALL(ServerRequest_PlayResult_TimeAttack) {
  const auto stage = StageChecks::TimeAttackStage(request.timeAttackTid, request.difficulty);
  const Battle battle = Battle::EndAwaitingFinish(player, eGameRuleType::TimeAttack, stage->tid);
  ResultChecks::RequireClearTime(battle, request.clearTime);
  CountBattleMissions(player, battle, request.questProg);
  Seasons::CatchUp(call, player);
  // A result whose finish call never came.
  SettleScore(player);

  // The client sends 0 for an empty slot.
  std::vector<int64_t> slots = request.squadUids;
  std::ranges::replace(slots, int64_t{0}, kNoID);
  const std::vector<int64_t> fighters = Profiles::RequireSquad(player, slots);
  RequireUnused(player, request.timeAttackTid, fighters);
  // The score follows from the clear time, which the boss's health bounds.
  ResultChecks::RequireTimeToFellBoss(battle, *stage, LevelsOf(player, fighters, battle), request.clearTime);
  const int survivors = std::clamp<int>(request.aliveCharCount, 0, fighters.size());
  const int score = TimeAttackScore(*stage, request.difficulty, request.clearTime, survivors);
  // The stage has a record from its first result on, since the client registers a run only beside one.
  const auto run = RecordOf(player, request.timeAttackTid);
  if (score > run->bestScore) RecordLineup(player, *run, request.difficulty, fighters);
  player.Private<PendingScore>() = {.tid = request.timeAttackTid, .score = score};

  reply.difficulty = request.difficulty;
  reply.clearRank = eGameClearRank::CalculateGameRank(request.clearTime <= stage->clearTime,
                                                      static_cast<int>(fighters.size()) - survivors);
  Report(*StageClear(player, *stage, reply.clearRank).Pay(fighters), reply);
}

HANDLE_CALL(ServerRequest_TimeAttackFinish) {
  const auto stage =
      Required(StageChecks::TimeAttackStage(request.tid, request.difficulty), eServerResult::GameErr_CantPlayStage);
  Battle::Finish(player, eGameRuleType::TimeAttack, stage->tid);
  Seasons::CatchUp(call, player);
  SettleScore(player);

  // The score is the one that the server worked out from the result.
  Season season(call, GameTable_TimeAttack::kRankTid);
  season.RaiseScore(player.id, TotalScore(player.state.timeAttackInfo->timeAttackState));
  reply.myNewRecord = season.StandingOf(player.id);
}

HANDLE_CALL(ServerRequest_Reset_TimeAttack) {
  // The rewards that were claimed stay claimed.
  SettleScore(player);
  for (const auto& run : request.timeattackState) {
    RemoveRecord(player.state.timeAttackInfo->timeAttackState, &ServerData_TimeAttackState::timeAttackTid,
                 run->timeAttackTid);
  }
  reply.timeattackInfo = player.state.timeAttackInfo;
}

HANDLE_CALL(ServerRequest_TimeAttackGetReward) {
  ServerData_TimeAttackInfo& info = *player.state.timeAttackInfo;
  reply.rewards = ClaimSteps(player, GameTable_Rank::Instance()->TimeAttackScoreRewards(),
                             TotalScore(info.timeAttackState), info.rewardedCount, request.rboxid);
}

HANDLE_CALL(ServerRequest_PlayResult_ClanBattle) {
  const auto stage = GameTable_Stage::Instance()->FindClanBattleMode(request.stageTid);
  const Battle battle = Battle::EndAwaitingFinish(player, eGameRuleType::ClanBattle, stage->tid);
  ResultChecks::RequireClearTime(battle, request.clearTime);
  Require(request.myScore >= 0, eServerResult::Bad_Err_Request_ValidationError);
  ServerData_UserFull& state = player.state;
  // The client counts the season's score so far in, by the record that the server sent it.
  const int64_t counted = request.isUseTicket ? TotalScore(state.clanAttackInfo->timeAttackState) : 0;
  // The score is the damage done, which the squad's levels bound for the time that has passed since the entry.
  const int64_t most =
      ResultChecks::MostDamage(StrongestLevels(player, kClanBattleFighters, battle), battle.SecondsSinceEntry());
  const int64_t score = std::clamp(request.myScore - counted, int64_t{0}, most);
  Seasons::CatchUp(call, player);

  ServerData_ClanBattleState& scores = *state.clanBattleState;
  scores.score = score;
  reply.clearRank = eGameClearRank::S;
  if (!request.isUseTicket || !GameTable_ClanBattle::GetIsSeasonTime()) return Report(ServerData_CoreData(), reply);

  Require(state.clanBattlePlayCount->playCount-- > 0, eServerResult::GameErr_NotEnoughToken);
  scores.bestScore = std::max(scores.bestScore, score);
  scores.totalScore += score;
  // The score track reads the season's total from this record.
  FindOrAddRecord(state.clanAttackInfo->timeAttackState, &ServerData_TimeAttackState::timeAttackTid, stage->tid)
      ->bestScore += score;
  // Ranked here, since no finish call follows a victory.
  Season(call, GameConstants::GAME_CLANBATTLE_RANKTID).RaiseScore(player.id, scores.totalScore);
  Report(*StageClear(player, *stage, reply.clearRank).Pay({}), reply);
}

HANDLE_CALL(ServerRequest_ClanBattleFinish) {
  Battle::Finish(player, eGameRuleType::ClanBattle,
                 GameTable_Stage::Instance()->FindClanBattleMode(request.stageTid)->tid);
  reply.ClanBattleState = player.state.clanBattleState;
}

HANDLE_CALL(ServerRequest_ClanBattleGetReward) {
  ServerData_ClanAttackInfo& info = *player.state.clanAttackInfo;
  reply.rewards = ClaimSteps(player, GameTable_Rank::Instance()->ClanBattleScoreRewards(),
                             TotalScore(info.timeAttackState), info.rewardedCount, request.rboxid);
}

}  // namespace Server
