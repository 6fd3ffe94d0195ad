/*
 * Ties a raid battle to a start recorded beforehand and holds its length against the stopwatch in
 * the level's script. Record stores a start for each listed user who has an account.
 * RequireStarted uses that start up and compares it with the current battle's entry, so the battle
 * must already have begun. RequireClockRunning needs only the battle itself, and reads the time
 * limit from the level that its stage names.
 */
#include "server/battle/RaidStarts.h"

#include "base/Text.h"
#include "framework/core/data/ResourceUtils.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/StageChecks.h"
#include "server/battle/Battle.h"
#include "server/battle/BattleClock.h"
#include "server/core/Call.h"
#include "server/core/Refusal.h"
#include "server/storage/Accounts.h"

namespace Server {
namespace {

constexpr std::string_view kStopwatchStart = "GAME_STOPWATCH_START";
constexpr int64_t kMillisPerSecond = 1000;

/// The seconds that the first stopwatch of a level's script is started with, which end the raid when they run out;
/// none for a level without one. A packed action names its type and lists its parameters in order.
std::optional<int64_t> ClockSeconds(const Json& document) {
  const Json* type = document.IsObject() ? document.Find("TP") : nullptr;
  const Json* parameters = document.IsObject() ? document.Find("PM") : nullptr;
  if (type && type->IsString() && type->AsString() == kStopwatchStart && parameters && parameters->Count() > 0) {
    // The first parameter is the time, as a number or as text. Text that cannot be parsed gives
    // none, and the search then goes on to the next value.
    const Json& seconds = parameters->Members().front().value;
    return seconds.IsNumber() ? std::optional<int64_t>(seconds.AsLong()) : Strings::ParseLong(seconds.AsString());
  }
  // The search goes depth first in document order, so "first" means the earliest in the file, not
  // the first to run.
  for (const Json& item : document.Items()) {
    if (const auto seconds = ClockSeconds(item)) return seconds;
  }
  for (const Json::Member& member : document.Members()) {
    if (const auto seconds = ClockSeconds(member.value)) return seconds;
  }
  return std::nullopt;
}

std::optional<int64_t> RaidClockSeconds(const std::string& stage) {
  // An unknown stage or a level that cannot be loaded gives none, just as a level without a
  // stopwatch does.
  const auto row = GameTable_Stage::Instance()->FindRaidSubStage(stage);
  if (!row) return std::nullopt;
  const std::optional<Json> level = Qv::ResourceUtils::LoadJsonFromResource("Scenario/" + row->scenarioName);
  return level ? ClockSeconds(*level) : std::nullopt;
}

}  // namespace

void RaidStart::Describe(Fields& f) { FIELDS(f, raid, stage, startedAt); }

namespace RaidStarts {

bool Record(Call& call, const std::vector<std::string>& userIds, const std::string& raid, const std::string& stage) {
  // The stage is checked before anything is written, so false means that no start was stored.
  if (!StageChecks::RaidStage(raid, stage)) return false;
  for (const std::string& userId : userIds) {
    const std::optional<int64_t> account = Accounts::Find(call.db, userId);
    // A user without an account is passed over; the others still get their start, and the result
    // stays true.
    if (!account) continue;
    // On the clock of the battles' entries, which tests have follow the game's.
    call.LoadPlayer(*account).Private<RaidStart>() = {.raid = raid, .stage = stage, .startedAt = BattleClock::Now()};
  }
  return true;
}

void RequireStarted(Player& player, const std::string& raid, const std::string& stage) {
  // The start is taken out as it is read, so it serves one entry. A second call finds startedAt at
  // 0 and is refused.
  const RaidStart start = std::exchange(player.Private<RaidStart>(), {});
  const int64_t entry = player.Private<Battle>().enteredAt;
  // Zero means that no start was recorded. A start at 10000 suits an entry at 12000, with a gap of
  // 2000 to hold against the limit, while a start at 13000 is refused.
  const bool beforeEntry = start.startedAt != 0 && start.startedAt <= entry;
  Require(beforeEntry && entry - start.startedAt <= kMostMillisFromStartToEntry && start.raid == raid &&
              start.stage == stage,
          eServerResult::GameErr_CantPlayStage);
}

void RequireClockRunning(const Battle& raid) {
  const std::optional<int64_t> seconds = RaidClockSeconds(raid.stage);
  if (!seconds) return;
  // The stretch multiplies the stopwatch's time and the slack is added once on top. Both sides are
  // in milliseconds, so a stopwatch of 180 seconds enters as 180000 before stretching.
  const double longest = static_cast<double>(kClockStretch * *seconds * kMillisPerSecond + kClockSlackMillis);
  Require(raid.SecondsSinceEntry() * kMillisPerSecond <= longest, eServerResult::GameErr_EndTime);
}

}  // namespace RaidStarts

}  // namespace Server
