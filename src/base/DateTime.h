#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"

/// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // Rounded to whole milliseconds and limited to the range of dates; not-a-number gives zero.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
  static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60e3); }
  static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3600e3); }
  static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86400e3); }
  /// Reads "[-][d.]hh:mm[:ss[.fff]]" or a whole number of days.
  static std::optional<TimeSpan> Parse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  // The components all carry the sign of the span.
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

  /// The pattern takes d, h, m, s and f runs, as in "hh\\:mm\\:ss"; without one, "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString(std::string_view pattern = {}) const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  int64_t _ticks = 0;
};

ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A date and time of day from year 1 to 9999. It carries no time zone: the holder knows whether it is UTC or local.
/// Arithmetic stops at the ends of the range.
class DateTime {
 public:
  /// The smallest date, 0001-01-01.
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks);
  /// Throws std::out_of_range when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static int DaysInMonth(int year, int month);

  /// Reads year, month and day joined by '-', '/' or '.', then optionally a time after a blank or 'T'.
  /// A trailing 'Z' or "+09:00" makes the result UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads exactly the form that ToString writes for a numeric pattern such as "yyyyMMdd_HHmmss".
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  constexpr int64_t Ticks() const { return _ticks; }
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  ::DayOfWeek DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
  /// Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
  DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
  DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
  DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
  DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
  /// A day that the resulting month lacks becomes its last day.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// The pattern takes y, M, d, H, h, m, s, f and t runs; without one, "yyyy-MM-dd HH:mm:ss".
  std::string ToString(std::string_view pattern = {}) const;

  constexpr auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  int64_t _ticks = 0;
};
