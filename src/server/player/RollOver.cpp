/*
 * Catches a player up on the hours, days, weeks and months that went by since the last roll-over.
 * RollOver compares the stored time with the call's, resets what has come due in the state, and
 * notes it in one Update, which waits in the activity for a reply to carry it. Absence counts the
 * boundaries that were crossed, not the hours that passed, so several missed days lead to one
 * reset. The resets come first, then attendance, then the handlers of the new day.
 */
#include "server/player/RollOver.h"

#include <algorithm>

#include "game/content/events/GameTable_Attendance.h"
#include "game/content/events/GameTable_Event.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/core/Handler.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kDaysAwayToBeWelcomedBack = 14;

using Update = ServerData_ContentUpdateByDate;

/// The stretch of time that is being caught up on.
struct Absence {
  UtcMillis from;
  UtcMillis to;

  // The number of day starts between the two times. With a start hour of 5, going from 04:59 to
  // 05:01 gives 1, while 05:01 to 04:59 the next morning gives 0.
  int64_t Days(int startHour = ServerClock::kDayStartHour) const {
    return ServerClock::Current().GameDay(to, startHour) - ServerClock::Current().GameDay(from, startHour);
  }
  bool Passes(eGameEnvVar::e hourVariable) const { return Days(GameTable_EnvVars::GetVarInt(hourVariable)) > 0; }
  /// Day 0 of the calendar was a Monday.
  bool PassesMonday() const {
    // Whole weeks by integer division: from day 6 to day 7 the week goes from 0 to 1, from day 7
    // to day 13 it stays at 1.
    return ServerClock::Current().GameDay(to) / kDaysPerWeek > ServerClock::Current().GameDay(from) / kDaysPerWeek;
  }
  bool PassesFirstOfMonth() const { return MonthOf(to) != MonthOf(from); }

  static int MonthOf(UtcMillis time) {
    // The hours before the day start belong to the day before, hence the shift. December 2024 then
    // gives 24300 and January 2025 gives 24301, so a change of year shows too.
    const DateTime day = ServerClock::Current().ToLocal(time).AddHours(-ServerClock::kDayStartHour);
    return day.Year() * 12 + day.Month();
  }
};

// The flags tell the client to reset its own copy. WithoutUsedCounters in ReplyData.cpp withdraws
// some of them if the counter was used again before the reply.
void ResetDay(ServerData_UserFull& state, Update& update) {
  state.missionAndQuest->daily = New<ServerData_MissionAndQuest_Daily>();
  for (const auto& pass : state.missionAndQuest->battlePassMission) pass->daily = nullptr;
  Ensure(update.dailyMissionChanged).resetMissions = true;

  state.todayFreeGachaHistory = New<ServerData_PurchaseGacha>();
  state.todayFreeGachaHistory->list = Records<ServerData_PurchaseDataGacha>::Empty();
  Ensure(update.freeGacha).reset = true;

  for (const auto& raid : state.raidState) raid->rewardCount = raid->rewardPlus = 0;
  Ensure(update.raidRewardCountChanged).reset = true;

  state.foodRechargeCount = New<ServerData_FoodRechargeCount>();
  Ensure(update.foodRechargeCountChanged).reset = true;

  // Unlike the other counters, this one holds the plays that are left.
  state.clanBattlePlayCount->playCount = GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_BATTLE_TICKET_MAX_VALUE);
}

void ResetWeek(ServerData_UserFull& state, Update& update) {
  state.missionAndQuest->weekly = New<ServerData_MissionAndQuest_Weekly>();
  for (const auto& pass : state.missionAndQuest->battlePassMission) pass->weekly = nullptr;
  Ensure(update.weeklyMissionChanged).resetMissions = true;
}

/// The goods keys of the tokens that an event's content spends or pays.
std::vector<std::string> TicketsOf(const EventData& event) {
  // An event without a row in one of these tables is passed over there. A token may be listed
  // twice, which does not matter to a caller that sets amounts to 0.
  const Ref<GameTable_Event> events = GameTable_Event::Instance();
  std::vector<std::string> tickets;
  const auto addAll = [&](const auto& rows) {
    for (const auto& row : rows) tickets.push_back(row->eventTokenName);
  };
  if (const auto roulette = events->RoulleteData().Retrieve(event.TId())) tickets.push_back(roulette->eventTokenName);
  if (const auto dice = events->DiceData().Retrieve(event.TId())) addAll(dice->diceData);
  if (const auto bingo = events->BingoData().Retrieve(event.TId())) addAll(bingo->bingoData);
  if (const auto store = events->EventStores().Retrieve(event.TId())) addAll(store->eventStoreData);
  if (const auto dungeon = events->GetEventDungeonData(event.TId())) tickets.push_back(dungeon->rewardToken);
  return tickets;
}

/// An event whose tickets reset starts every event day with none of them.
void ResetEventTickets(ServerData_EventGoods& goods) {
  for (const auto& event : GameTable_Event::Instance()->AllEventData()) {
    if (!event->ticketResetEnabled) continue;
    for (const std::string& ticket : TicketsOf(*event)) {
      if (const auto held = goods.FindGoods(ticket)) held->value = 0;
    }
  }
}

/// The counters whose hour is a design variable.
void ResetContents(const Absence& absence, ServerData_UserFull& state, Update& update) {
  if (absence.Passes(eGameEnvVar::GAME_RESET_TIME_CONTENTS_CHALLENGE)) {
    state.challengeHunt = New<ServerData_ContentHunt>();
    Ensure(update.challengeDungeonChanged).reset = true;
  }
  if (absence.Passes(eGameEnvVar::GAME_RESET_TIME_CONTENTS_WEEKLY)) Ensure(update.weeklyDungeonChanged).reset = true;
  if (absence.Passes(eGameEnvVar::GAME_RESET_TIME_CONTENTS_PVP)) {
    state.arenaDungeonPlayCount = New<ServerData_ContentArena>();
    Ensure(update.arenaDungeonChanged).reset = true;
  }
  if (absence.Passes(eGameEnvVar::GAME_RESET_TIME_TICKET_SWEEP)) {
    state.skipStagePlayCount = New<ServerData_StageSweep>();
    Ensure(update.skipStageChanged).reset = true;
  }
  if (absence.Passes(eGameEnvVar::GAME_RESET_TIME_EVENT_CONTENTS_PLAY)) {
    state.eventUseRecord->DropDailyRecords();
    ResetEventTickets(*state.eventGoods);
    Ensure(update.eventDateChanged).reset = true;
  }
}

/// The player's place on a board, begun or begun again where the board's type says so; null when it is not for them.
Ptr<ServerData_Attendance> PlaceOn(const AttendanceTableData& board, const Absence& absence, Activity& activity) {
  const bool isForReturners = board.AttendanceType() == eAttendanceType::RETURNUSER;
  // A time of 0 is no earlier visit; without the check it would look like an absence of many
  // years. 14 days away count as a return, 13 do not.
  const bool hasReturned = absence.from != 0 && absence.Days() >= kDaysAwayToBeWelcomedBack;
  if (isForReturners && !hasReturned)
    return FindRecord(activity.attendances, &ServerData_Attendance::attendId, board.TId());

  const auto place = FindOrAddRecord(activity.attendances, &ServerData_Attendance::attendId, board.TId());
  const bool isNewMonth = board.AttendanceType() == eAttendanceType::MONTHLY && absence.PassesFirstOfMonth();
  if (isForReturners || isNewMonth) {
    // A set that was begun gives way to the next: 2 becomes 3, or 0 if set 3 has no rewards. A set
    // from which nothing was taken is kept.
    if (place->cnt > 0) place->setId = board.FindRewardsData(place->setId + 1).empty() ? 0 : place->setId + 1;
    place->cnt = 0;
  }
  return place;
}

void TakeAttendance(Call& call, Player& player, const Absence& absence, Update& update) {
  const DateTime now = ServerClock::Current().ToLocal(call.now);
  // The list starts anew, so an update still waiting from an earlier roll-over tells only of the
  // latest attendance.
  update.attendances = Records<ServerData_Attendance>::Empty();
  for (const auto& board : GameTable_Attendance::Instance()->GetAttendanceList()) {
    if (!board->IsRunning(now)) continue;
    const auto place = PlaceOn(*board, absence, player.activity);
    if (!place) continue;

    const auto rewards = board->FindRewardsData(place->setId);
    // The count is also the index of the next reward: at 3 of 7, rewards[3] is sent and the count
    // becomes 4; at 7 nothing is sent. One call takes at most one reward per board, however long
    // the absence.
    const bool hasRewardLeft = place->cnt < std::ssize(rewards);
    if (hasRewardLeft) Mailbox::Send(call.db, player.id, rewards[place->cnt++]);
    if (hasRewardLeft && board->AttendanceType() == eAttendanceType::MONTHLY) {
      player.CountMission(eMissionType::MISSION_ACCOUNT_ATTENDANCE_MONTH);
    }
    // The mark goes on the copy, not on the stored place. A board with no reward left is listed
    // too, unmarked.
    update.attendances.emplace_back(place->Copy())->newAttend = hasRewardLeft;
  }
}

}  // namespace

void RollOver(Call& call, Player& player) {
  Activity& activity = player.activity;
  const Absence absence{activity.lastRollOver, call.now};
  // Everything rolls over on a full hour. A clock that was set back must not bring a day round twice.
  const auto hourOf = [](UtcMillis time) {
    return ServerClock::Current().ToLocal(time).Ticks() / TimeSpan::TicksPerHour;
  };
  // From 10:05 to 10:55 nothing happens and `lastRollOver` stays; from 10:55 to 11:01 the checks
  // below run.
  if (hourOf(absence.to) <= hourOf(absence.from)) return;
  activity.lastRollOver = call.now;

  const Ptr<Update> update = activity.untoldUpdate ? activity.untoldUpdate : New<Update>();
  if (absence.Days() > 0) ResetDay(player.state, *update);
  if (absence.PassesMonday()) ResetWeek(player.state, *update);
  ResetContents(absence, player.state, *update);
  if (absence.Passes(eGameEnvVar::GAME_RESET_TIME_ATTENDANCE)) TakeAttendance(call, player, absence, *update);
  // An update that equals an empty one is not stored, since its mere presence makes the next game
  // reply list the counters in full.
  if (JsonMapping::ToJson(*update) != JsonMapping::ToJson(Update())) activity.untoldUpdate = update;

  // What follows must come after ResetDay, which would wipe anything already counted in the new
  // day's missions.
  if (absence.Days() <= 0) return;
  player.CountMission(eMissionType::MISSION_ACCOUNT_DAILY_CHECK);
  OnNewDay::Run(call, player);
}

}  // namespace Server
