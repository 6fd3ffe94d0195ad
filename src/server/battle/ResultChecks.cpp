#include "server/battle/ResultChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_ENPCBalance.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "server/battle/Battle.h"
#include "server/core/Refusal.h"

namespace Server::ResultChecks {
namespace {

// The game counts a battle's time in frames that begin after the entry's reply, and the result goes after its last;
// the line and the two clocks' readings take the rest.
constexpr double kLineSeconds = 2;
constexpr double kClockSpread = 0.02;
/// A fighter's blows, skills and ultimate together deal at most so many times its attack each second, counting
/// criticals, the element, buffs, equipment, runes and everything else that raises it beyond its level's attack.
/// The strongest account that the game ships deals a clan battle's boss under a tenth of this.
constexpr double kMostDamagePerAttackPerSecond = 30;

constexpr eENPCBalanceType::e kBossClasses[] = {
    eENPCBalanceType::ENPC_Type_Range_Boss, eENPCBalanceType::ENPC_Type_Melee_Boss, eENPCBalanceType::ENPC_Type_Boss};
constexpr eENPCBalanceType::e kEliteClasses[] = {
    eENPCBalanceType::ENPC_Type_Elite_RangeDef, eENPCBalanceType::ENPC_Type_Elite_RangeAtk,
    eENPCBalanceType::ENPC_Type_Elite_RangeHP,  eENPCBalanceType::ENPC_Type_Elite_MeleeDef,
    eENPCBalanceType::ENPC_Type_Elite_MeleeAtk, eENPCBalanceType::ENPC_Type_Elite_MeleeHP};

constexpr eServerResult::e kImpossible = eServerResult::Bad_Err_Request_ValidationError;

/// The attack of the strongest character at that level, before anything but its level raises it.
double MostAttackAtLevel(int level) {
  double base = 0;
  double perLevel = 0;
  const Ref<GameTable_ActorLevelUp> growth = GameTable_ActorLevelUp::Instance();
  for (const Ptr<ActorTableData_PC>& character : GameTable_Actor::Instance()->TableData_PC().Values()) {
    base = std::max<double>(base, character->baseStatGroup->GetStat(eActorStatType::ATK));
    const Ptr<ActorLevelUpTableData> steps = growth->FindActorGrowData(character->growthTypeTid);
    if (!steps) continue;
    for (size_t i = 0; i < steps->statType.size(); ++i) {
      if (steps->statType[i] == eActorStatParam::ATK) perLevel = std::max<double>(perLevel, steps->stat[i]);
    }
  }
  return base + perLevel * std::max(level - 1, 0);
}

double MostDamagePerSecond(const std::vector<int>& fighterLevels) {
  const int highest = GameTable_EnvVars::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL);
  double damage = 0;
  for (const int level : fighterLevels) {
    damage +=
        kMostDamagePerAttackPerSecond * MostAttackAtLevel(level == kAnyLevel ? highest : std::clamp(level, 1, highest));
  }
  return damage;
}

/// The health of the frailest boss, or elite where one may end the stage, that the stage could bring out at its level.
double LeastBossHealth(const SubStageTableData& stage, LastFoe lastFoe) {
  const Ref<GameTable_ENPCBalance> balance = GameTable_ENPCBalance::Instance();
  const Ptr<ENPCBalanceData> curve = balance->GetBalanceData(stage.scenarioDifficulty, stage.scenarioLevel);
  if (!curve) return 0;
  double factor = std::numeric_limits<double>::infinity();
  const auto take = [&](eENPCBalanceType::e type) {
    if (const Ptr<ENPCBalanceType> row = balance->GetBalanceType(type)) factor = std::min<double>(factor, row->hp);
  };
  std::ranges::for_each(kBossClasses, take);
  if (lastFoe == LastFoe::BossOrElite) std::ranges::for_each(kEliteClasses, take);
  return std::isfinite(factor) ? curve->hp * factor : 0;
}

}  // namespace

void RequireClearTime(const Battle& battle, float seconds) {
  Require(std::isfinite(seconds) && seconds >= 0, kImpossible);
  Require(seconds <= battle.SecondsSinceEntry() * (1 + kClockSpread) + kLineSeconds, kImpossible);
}

void RequireTimeToFellBoss(const Battle& battle, const SubStageTableData& stage, const std::vector<int>& fighterLevels,
                           float fightSeconds, LastFoe lastFoe) {
  const double least = LeastBossHealth(stage, lastFoe) / MostDamagePerSecond(fighterLevels);
  // The fight begins after the entry, so the line takes nothing from it.
  Require(battle.SecondsSinceEntry() * (1 + kClockSpread) >= least, kImpossible);
  Require(fightSeconds >= least, kImpossible);
}

int64_t MostDamage(const std::vector<int>& fighterLevels, double seconds) {
  return static_cast<int64_t>(std::ceil(MostDamagePerSecond(fighterLevels) * std::max(seconds, 0.0)));
}

}  // namespace Server::ResultChecks
