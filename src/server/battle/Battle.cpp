/*
 * Keeps the one battle a player is in, from its entry to its result, and counts missions from what
 * the client reports. Begin checks that the admission can be paid and stores the battle; End takes
 * the battle out again and charges the price stored with it. A mode with a separate finish call
 * uses EndAwaitingFinish, whose fresh record only Finish accepts. CountBattleMissions holds
 * reported kills against the level's possible foes before it counts anything.
 */
#include "server/battle/Battle.h"

#include <algorithm>

#include "server/battle/BattleClock.h"
#include "server/battle/LevelFoes.h"
#include "server/core/Refusal.h"

namespace Server {
namespace {

constexpr int kMostOfAnythingInOneBattle = 500;
constexpr double kMillisPerSecond = 1000;
constexpr eServerResult::e kImpossible = eServerResult::Bad_Err_Request_ValidationError;

}  // namespace

void Battle::Describe(Fields& f) {
  FIELDS(f, mode, stage, costType, cost, opponent, continues, hasBorrowed, awaitsFinish);
  OPTIONAL_FIELDS(f, squad, enteredAt, followsUnfinished, friendshipDue, level);
}

double Battle::SecondsSinceEntry() const {
  return static_cast<double>(BattleClock::Now() - enteredAt) / kMillisPerSecond;
}

Battle& Battle::Begin(Player& player, eGameRuleType::e mode, const std::string& stage, const Price& admission) {
  // The check comes before the record is touched, so a refused entry does not replace the battle
  // that was there.
  Require(admission.Check(player.state));
  Battle& battle = player.Private<Battle>();
  // A battle left without an end counts as lost, which gives its admission back.
  const bool followsUnfinished = battle.IsRunning();
  // The whole record is replaced, so fields not named here return to their defaults, such as no
  // opponent and no continues. The unfinished flag must be read first, since this overwrites the
  // mode it depends on.
  return battle = {.mode = mode,
                   .stage = stage,
                   .costType = admission.type,
                   .cost = admission.amount,
                   .enteredAt = BattleClock::Now(),
                   .followsUnfinished = followsUnfinished};
}

Battle Battle::End(Player& player, eGameRuleType::e mode, const std::string& stage) {
  // Taking the record out leaves an empty one, so a second End finds mode Max and is refused.
  const Battle battle = std::exchange(player.Private<Battle>(), {});
  Require(battle.IsRunning() && battle.mode == mode && battle.stage == stage, eServerResult::GameErr_CantPlayStage);
  player.Pay({battle.costType, battle.cost});
  if (battle.friendshipDue > 0) {
    player.state.friendship->friendshipPointTotal += battle.friendshipDue;
    player.CountMission(eMissionType::MISSION_FRIENDLY_POINT_CUMULATIVE, battle.friendshipDue);
  }
  return battle;
}

Battle Battle::EndAwaitingFinish(Player& player, eGameRuleType::e mode, const std::string& stage) {
  const Battle battle = End(player, mode, stage);
  // The new record costs nothing, since End has just charged the admission. With awaitsFinish set
  // it no longer counts as running, so another End refuses it, and a new entry does not see it as
  // unfinished.
  Begin(player, mode, stage).awaitsFinish = true;
  return battle;
}

void Battle::Finish(Player& player, eGameRuleType::e mode, const std::string& stage) {
  const Battle battle = std::exchange(player.Private<Battle>(), {});
  Require(battle.awaitsFinish && battle.mode == mode && battle.stage == stage, eServerResult::GameErr_CantPlayStage);
}

void CountBattleMissions(Player& player, const Battle& battle, const Records<ServerData_QuestProgress>& counts) {
  // Where the level gives no bound, the kill checks are skipped and only the cap further down
  // limits the counts.
  if (std::optional<LevelFoes> foes = LevelFoes::Of(battle.level)) {
    // A duel is fought against the opponent's squad, besides what its level brings out.
    if (battle.mode == eGameRuleType::Arena) foes->enemies += ServerData_Squard::kSlots;
    const auto reported = [&](eMissionIngameData::e counter) {
      const auto count = FindRecord(counts, &ServerData_QuestProgress::id, Enums::Name(counter));
      return count ? count->count : 0;
    };
    // The bound itself is allowed: if 12 enemies can appear, 12 reported kills pass and 13 are
    // refused. A counter missing from the report reads as 0.
    Require(reported(eMissionIngameData::MISSION_KILL_ENPC) <= foes->enemies, kImpossible);
    Require(reported(eMissionIngameData::MISSION_KILL_BOSS) <= foes->bosses, kImpossible);
    // A multiple kill takes kills of its own.
    Require(reported(eMissionIngameData::MISSION_OVERKILL_COUNT) <= foes->enemies, kImpossible);
  }
  for (const eMissionIngameData::e counter : Enums::Values<eMissionIngameData::e>()) {
    const auto reported = FindRecord(counts, &ServerData_QuestProgress::id, Enums::Name(counter));
    // The server knows for itself when a round was cleared.
    if (!reported || counter == eMissionIngameData::MISSION_CLEAR_EPISORD_COUNT) continue;
    const eMissionType::e mission = eMissionIngameData::ToMissionType(counter);
    if (counter == eMissionIngameData::MISSION_COMBO_DAMAGE_COUNT) {
      player.RaiseMission(mission, reported->count);
    } else {
      // These counts add up over battles, each adding at most 500: a report of 730 counts as 500.
      player.CountMission(mission, std::min(reported->count, kMostOfAnythingInOneBattle));
    }
  }
}

}  // namespace Server
