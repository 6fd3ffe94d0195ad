#pragma once

#include <compare>
#include <cstdint>

#include "base/DateTime.h"

/// A reading of the server's wall clock in milliseconds since 1970. It is a type of its own because it lies hours away
/// from the UTC milliseconds of the records, and mixing the two stalls whatever is being timed.
struct ServerLocalMillis {
  int64_t value = 0;
  auto operator<=>(const ServerLocalMillis&) const = default;
};

/// The header in which a game under test tells its clock, as UTC milliseconds, to a server that follows it.
constexpr const char* kGameClockHeader = "clock";

/// The server's time, as a distance from this machine's clock. Rules read it on the client and on the server alike.
struct ServerClock {
  static constexpr int kKoreaOffsetMinutes = 540;
  static constexpr int kDayStartHour = 4;

  /// The machine's UTC milliseconds minus the server's.
  int64_t adjustment = 0;
  int utcOffsetMinutes = 0;
  bool synchronised = false;

  static ServerClock& Current();

  int64_t NowUtcMillis() const;
  /// The server's wall clock.
  DateTime Now() const { return ToLocal(NowUtcMillis()); }
  DateTime ToLocal(int64_t utcMillis) const;
  int64_t ToUtcMillis(ServerLocalMillis time) const;
  /// Counts the game's days, which begin at that hour of the server's wall clock.
  int64_t GameDay(int64_t utcMillis, int startHour = kDayStartHour) const;
  /// Moves a time of the design tables, which are written in one standard zone, to the server's zone.
  DateTime FromTableTime(DateTime time) const;
  /// Whether now lies between two such design-table times, both ends included.
  bool IsWithinTableTimes(DateTime start, DateTime end) const;
};
