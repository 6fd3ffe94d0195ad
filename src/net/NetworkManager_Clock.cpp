/*
 * Keeps the client's idea of the server's time. A stamp from the server becomes one distance from
 * the device's clock, stored in ServerClock::Current(), and later readings subtract that distance,
 * so telling the time needs no further call. The zone offset is stored separately and matters only
 * when UTC milliseconds become a wall-clock time or the reverse. Coming back from a pause asks for
 * a fresh stamp.
 */
#include <algorithm>

#include "base/Clock.h"
#include "base/Format.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "net/calls/AccountCalls.h"

namespace {

/// The client runs this far ahead of the server's stamp, which is already old when it arrives.
constexpr int64_t kLeadMillis = 2000;

void LogClock(const std::string& text) { Qv::QvDebug::PrintLog(Qv::eMessageType::None, text); }

}  // namespace

void NetworkManager::SyncronizeServerTime(int64_t nServerMillis) {
  ServerClock& clock = ServerClock::Current();
  clock.synchronised = true;
  // Readings subtract this value, so the lead is taken off here. With the device at 1,010,000 and
  // a stamp of 1,000,000 it is 8,000, and the clock then reads 1,002,000.
  clock.adjustment = GetLocalTimeMillis() - nServerMillis - kLeadMillis;

  LogClock(Format("[NetMan] ClientTime : {0} (UTC{1})", Clock::Now(), ToText(clock.utcOffsetMinutes / 60, "+0;-0;0")));
  LogClock(Format("[NetMan] ServerTime : {0} (UTC+0)", DateTimeFromTimeMillis(nServerMillis)));
  LogClock(Format("[NetMan] SyncronizeServerTime {0}", clock.adjustment));
}

void NetworkManager::SetServerUTCOffset(int nMinutes) {
  ServerClock::Current().utcOffsetMinutes = nMinutes;
  LogClock(Format("[NetMan] Utc Offset is {0}", nMinutes));
}

int64_t NetworkManager::GetLocalTimeMillis() { return Clock::UnixMilliseconds(); }

int64_t NetworkManager::GetSyncronizedTimeMillis() {
  // Before the first stamp arrives the device's own time is returned, so callers get a usable
  // value but not the server's.
  if (IsTimeSyncronizedToServer()) return ServerClock::Current().NowUtcMillis();
  Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "[NetMan] Time is not syncronized!");
  return GetLocalTimeMillis();
}

DateTime NetworkManager::GetKoreaCurrentTime() {
  return DateTimeFromCurrentTimeMillisRegardingTimezone(GetSyncronizedTimeMillis(), ServerClock::kKoreaOffsetMinutes);
}

eWeekType::e NetworkManager::GetCurrentWeekType(eContentType::e eContent) {
  DateTime now = GetCurrentTime();
  // The daily dungeon's day turns at the reset hour, not at midnight. With a reset hour of 4,
  // Tuesday 03:59 still counts as Monday.
  const bool isStillYesterday = eContent == eContentType::DailyDungeon &&
                                now.Hour() < GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_CONTENTS_WEEKLY);
  if (isStillYesterday) now = now.AddDays(-1);
  return eWeekType::ConvertFromDayOfWeek(now.DayOfWeek());
}

DateTime NetworkManager::DateTimeFromCurrentTimeMillisRegardingTimezone(int64_t nMillis, int nOffsetMinutes) {
  // ToLocal reads nothing but the offset, so the adjustment of this temporary clock can stay 0.
  return ServerClock{.utcOffsetMinutes = nOffsetMinutes}.ToLocal(nMillis);
}

DateTime NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(DateTime time) {
  return ServerClock::Current().FromTableTime(time);
}

DateTime NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(DateTime time, int nOffsetMinutes) {
  return ServerClock{.utcOffsetMinutes = nOffsetMinutes}.FromTableTime(time);
}

ServerLocalMillis NetworkManager::EndTimeToServer(float fSeconds) {
  return DateTimeConvertToTimeMills(GetCurrentTime().AddSeconds(fSeconds));
}

float NetworkManager::EndTimeToClient(int64_t nEndMillis) {
  // Both times are shifted by the same zone offset, which cancels out. The argument must therefore
  // be UTC milliseconds; a ServerLocalMillis value would be wrong by the whole offset.
  return std::max(0.0f, static_cast<float>((TimeStampToClient(nEndMillis) - GetCurrentTime()).TotalSeconds()));
}

int64_t NetworkManager::CalcTimeLeftMillis(ServerLocalMillis end) {
  // The other overload subtracts in UTC, so the zone offset has to come off first. The result goes
  // negative once the end has passed.
  return CalcTimeLeftMillis(ServerClock::Current().ToUtcMillis(end));
}

void NetworkManager::OnPause(bool paused) {
  if (paused || _loginToken.empty()) return;
  // The device's clock may have been changed while the game was away.
  ServerCall(New<ServerRequest_SyncTime>())
      .WithIndicator(false)
      .OnSuccess(this, [](const Ptr<ServerResponse_SyncTime>& reply) { SyncronizeServerTime(reply->serverTime); })
      .Send();
}
