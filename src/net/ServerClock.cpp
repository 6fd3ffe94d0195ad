/*
 * Converts between the device's clock, UTC, the server's wall clock and the zone of the design
 * tables by adding or subtracting stored distances.
 */
#include "net/ServerClock.h"

#include "base/Clock.h"
#include "game/definitions/GameTable_EnvVars.h"

namespace {
constexpr int64_t kMillisPerMinute = 60'000;
}  // namespace

ServerClock& ServerClock::Current() {
  static ServerClock clock;
  return clock;
}

int64_t ServerClock::NowUtcMillis() const { return Clock::UnixMilliseconds() - adjustment; }

DateTime ServerClock::ToLocal(int64_t utcMillis) const {
  return DateTime::FromUnixMilliseconds(utcMillis).AddMinutes(utcOffsetMinutes);
}

int64_t ServerClock::ToUtcMillis(ServerLocalMillis time) const {
  return time.value - utcOffsetMinutes * kMillisPerMinute;
}

int64_t ServerClock::GameDay(int64_t utcMillis, int startHour) const {
  // Taking the start hour off moves the day's turn to midnight. At offset 540 and hour 4, 18:59
  // UTC is 03:59 local and still belongs to the previous day.
  return ToLocal(utcMillis).AddHours(-startHour).Ticks() / TimeSpan::TicksPerDay;
}

DateTime ServerClock::FromTableTime(DateTime time) const {
  const int standardZone = GameTable_EnvVars::Instanced()
                               ? GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_STANDRAD_TIME_ZONE)
                               : kKoreaOffsetMinutes;
  // Noon in a table zone of 540 becomes 03:00 for a server at offset 0.
  return time.AddMinutes(utcOffsetMinutes - standardZone);
}

bool ServerClock::IsWithinTableTimes(DateTime start, DateTime end) const {
  const DateTime now = Now();
  return FromTableTime(start) <= now && now <= FromTableTime(end);
}
