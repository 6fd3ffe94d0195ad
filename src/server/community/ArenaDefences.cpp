#include "server/community/ArenaDefences.h"

#include "base/Random.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/community/Bots.h"
#include "server/community/Ladder.h"
#include "server/community/Profiles.h"

namespace Server::ArenaDefences {
namespace {

/// Attackers are drawn from so many of the nearest computer players.
constexpr int kAttackerPool = 6;

struct Schedule {
  static constexpr const char* kKey = "arenaDefences";
  /// The time of the next attack; 0 until the player can be attacked.
  UtcMillis next = 0;
  void Describe(Fields& f) { FIELDS(f, next); }
};

std::string ArenaID() { return GameTable_EnvVars::GetVarString(eGameEnvVar::PVP_RANKGROUP_TID); }

std::vector<int64_t> NearestAttackers(Call& call, const Player& player) {
  const int rank = Ladder::RankOf(call.db, player.id);
  std::vector<int64_t> attackers;
  for (const Row& row :
       call.db.Query("SELECT account FROM ladder WHERE account != ? ORDER BY abs(rank - ?), rank", player.id, rank)) {
    if (static_cast<int>(attackers.size()) == kAttackerPool) break;
    if (Bots::IsBot(call.db, row.Long(0))) attackers.push_back(row.Long(0));
  }
  return attackers;
}

/// The stronger squad wins the more often, in proportion to its power.
void Attack(Call& call, Player& player, UtcMillis when) {
  const std::vector<int64_t> attackers = NearestAttackers(call, player);
  if (attackers.empty()) return;
  RandomGenerator roll(player.id * 1'000'003 + when);
  Player& attacker = call.LoadPlayer(attackers.at(roll.Range(0, static_cast<int>(attackers.size()))));

  const double attack = Profiles::Power(Profiles::Squad(attacker, ArenaID()));
  const double defence = Profiles::Power(Profiles::Squad(player, ArenaID()));
  const double odds = attack + defence > 0 ? attack / (attack + defence) : 0.5;
  const auto outcome = roll.NextDouble() < odds ? eInGameResult::win : eInGameResult::lose;
  Ladder::Settle(call, attacker, player, outcome, when);
}

}  // namespace

void CatchUp(Call& call, Player& player) {
  if (Ladder::RankOf(call.db, player.id) == Ladder::kUnranked) return;
  Schedule& schedule = player.Private<Schedule>();
  // Without a squad of their own there is nobody to fight, and the pace starts again once there is.
  if (!Profiles::HasLineup(player, ArenaID())) {
    schedule.next = 0;
    return;
  }
  // On the hours of the pace, not counted from the moment that the player entered, which a play of the game cannot
  // fix to the millisecond.
  if (schedule.next == 0) schedule.next = (call.now / kEvery + 1) * kEvery;
  const UtcMillis missed = (call.now - schedule.next) / kEvery + 1 - kMostAtOnce;
  if (missed > 0) schedule.next += missed * kEvery;
  for (; schedule.next <= call.now; schedule.next += kEvery) Attack(call, player, schedule.next);
}

}  // namespace Server::ArenaDefences
