/*
 * Converts between tick counts, calendar fields and text for dates and time spans. Ticks count
 * from the start of year 1, and std::chrono does the calendar arithmetic once they are shifted to
 * the Unix epoch. Both ToString methods hand their pattern to Expand and supply only the meaning
 * of the letters, while the parsers share Scanner. Dates built from fields pass through MakeDate,
 * which reports an impossible one by returning nothing; the parsers pass that on and the
 * constructor throws.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "base/Text.h"

namespace {

namespace chrono = std::chrono;

// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kDaysInRange = 3'652'059;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 31 December 9999.
constexpr int64_t kMaxTicks = kDaysInRange * TimeSpan::TicksPerDay - 1;
constexpr int kLastYear = 9999;
constexpr size_t kFractionDigits = 7;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

chrono::year_month_day CalendarDate(int64_t ticks) {
  // The division rounds toward zero, which is right only because a DateTime never holds negative
  // ticks.
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsTimeOfDay(int hour, int minute, int second) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::optional<DateTime> MakeDate(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  // The day is checked here because chrono would roll 31 April over into 1 May. The month has to
  // be checked before it, as DaysInMonth needs a valid one.
  if (day < 1 || day > DateTime::DaysInMonth(year, month) || !IsTimeOfDay(hour, minute, second)) return std::nullopt;
  const chrono::sys_days date = chrono::year(year) / month / day;
  const int64_t days = date.time_since_epoch().count() + kDaysBeforeUnixEpoch;
  return DateTime(days * TimeSpan::TicksPerDay) + TimeSpan(hour, minute, second);
}

// Pads but never cuts: 123 at width 2 stays "123".
std::string Padded(int64_t value, size_t width) {
  std::string digits = std::to_string(value);
  return digits.size() < width ? digits.insert(0, width - digits.size(), '0') : digits;
}

// Cuts rather than rounds: 1,234,567 ticks to 3 digits give "123". The ticks must not be negative,
// and more than seven digits still give seven.
std::string Fraction(int64_t ticks, size_t digits) {
  return Padded(ticks % TimeSpan::TicksPerSecond, kFractionDigits).substr(0, digits);
}

// A run of three gives "Jan", a longer one "January".
std::string Name(std::string_view name, size_t run) { return std::string(run == 3 ? name.substr(0, 3) : name); }

// The pattern must not be empty. The minimum covers one that repeats a single character to its
// end.
size_t RunLength(std::string_view pattern) { return std::min(pattern.find_first_not_of(pattern[0]), pattern.size()); }

/// Copies the pattern's literal text and asks `field` for each run of one letter; a run it declines is literal too.
template <class Field>
std::string Expand(std::string_view pattern, Field field) {
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern[0];
    size_t used = 1;
    if (first == '\\') {
      // Takes the next character literally; a backslash at the very end adds nothing.
      text += pattern.substr(1, 1);
      used = 2;
    } else if (first == '\'' || first == '"') {
      // A quote that is never closed runs to the end of the pattern.
      const size_t end = std::min(pattern.find(first, 1), pattern.size());
      text += pattern.substr(1, end - 1);
      used = end + 1;
    } else if (first != '%') {
      // A percent sign gets no branch and is dropped, so "%d" expands like "d".
      used = RunLength(pattern);
      text += field(first, used).value_or(std::string(used, first));
    }
    // The minimum is needed because a trailing backslash or an open quote counts one character
    // more than is left.
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

/// Takes numbers and separators off the front of a text.
struct Scanner {
  std::string_view rest;

  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest[0]) == anyOf.npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Digits stay consumed even when there are too few, so a caller must give up on false or work on
  // a copy. The upper limit lets fields stand without separators: at most 4 digits of "20240131"
  // read as 2024. Callers ask for at most 6 digits, which keeps the value within an int.
  bool Number(int& value, size_t fewestDigits, size_t mostDigits) {
    size_t count = 0;
    for (value = 0; count < mostDigits && count < rest.size() && Strings::IsDigit(rest[count]); ++count) {
      value = value * 10 + (rest[count] - '0');
    }
    rest.remove_prefix(count);
    return count >= fewestDigits;
  }

  TimeSpan FractionOfSecond(size_t mostDigits) {
    int64_t ticks = 0;
    int digit = 0;
    // "25" gives 2,000,000 + 500,000 ticks, a quarter of a second. From the eighth digit on the
    // weight is 0, so further digits are consumed without effect.
    for (int64_t weight = TimeSpan::TicksPerSecond / 10; mostDigits-- > 0 && Number(digit, 1, 1); weight /= 10) {
      ticks += digit * weight;
    }
    return TimeSpan(ticks);
  }

  // Reads "7:05" as well as "07:05:30.25"; the seconds and the fraction may be absent. Text after
  // the time is left for the caller to judge.
  std::optional<TimeSpan> TimeOfDay() {
    int hour = 0, minute = 0, second = 0;
    if (!Number(hour, 1, 2) || !Skip(":") || !Number(minute, 1, 2)) return std::nullopt;
    if (Skip(":") && !Number(second, 1, 2)) return std::nullopt;
    if (!IsTimeOfDay(hour, minute, second)) return std::nullopt;
    return TimeSpan(hour, minute, second) + (Skip(".") ? FractionOfSecond(rest.size()) : TimeSpan());
  }
};

TimeSpan LocalOffsetAt(DateTime utc) {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  // The offset is in seconds east of UTC and includes daylight saving. If the system cannot
  // convert the moment, it counts as UTC.
  return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  constexpr double kLimit = static_cast<double>(kDaysInRange * (TicksPerDay / TicksPerMillisecond));
  // NaN has to be caught first, since clamping would let it through to the rounding.
  if (std::isnan(milliseconds)) return {};
  // Clamping keeps the rounding and the product within 64 bits. The result is whole milliseconds,
  // with halves rounded away from zero: 1.5 becomes 2.
  return TimeSpan(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Scanner scanner{Strings::Trimmed(text)};
  const bool negative = scanner.Skip("-");
  TimeSpan span;
  // The first number may be days or hours, so it is read on a copy. In "1.02:03:04" the point
  // makes it days; in "02:03" the copy is dropped and the time is read from the start.
  Scanner afterDays = scanner;
  int days = 0;
  if (!afterDays.Number(days, 1, 6)) return std::nullopt;
  const bool onlyDays = afterDays.rest.empty();
  if (onlyDays || afterDays.Skip(".")) {
    span = FromDays(days);
    scanner = afterDays;
  }
  if (!onlyDays) {
    const auto time = scanner.TimeOfDay();
    if (!time || !scanner.rest.empty()) return std::nullopt;
    span += *time;
  }
  return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  // Patterns are filled from the magnitude. Only the default form writes a minus sign, so a custom
  // pattern shows a negative span like a positive one.
  const TimeSpan size = _ticks < 0 ? -*this : *this;
  if (pattern.empty() || pattern == "c") {
    std::string text = _ticks < 0 ? "-" : "";
    text += size.ToString(size.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    // The fraction appears with all seven digits or not at all: minus 1.5 seconds gives
    // "-00:00:01.5000000".
    return _ticks % TicksPerSecond == 0 ? text : text + size.ToString(".fffffff");
  }
  return Expand(pattern, [&](char letter, size_t run) -> std::optional<std::string> {
    switch (letter) {
      case 'd': return Padded(size.Days(), run);
      case 'h': return Padded(size.Hours(), run);
      case 'm': return Padded(size.Minutes(), run);
      case 's': return Padded(size.Seconds(), run);
      case 'f': return Fraction(size._ticks, run);
      default: return std::nullopt;
    }
  });
}

// Ticks out of range become the nearest end of the range rather than an error, which the calendar
// code relies on.
DateTime::DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

// The milliseconds are added rather than checked, so 1500 carries over into the seconds, while any
// other field out of range throws.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const auto date = MakeDate(year, month, day, hour, minute, second);
  if (!date) throw std::out_of_range("no such date or time");
  *this = date->AddMilliseconds(millisecond);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }
DateTime DateTime::UnixEpoch() { return DateTime(kUnixEpochTicks); }
DateTime DateTime::FromUnixSeconds(int64_t seconds) { return UnixEpoch().AddSeconds(static_cast<double>(seconds)); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  // The double is exact for every moment in range, as their milliseconds stay below 2^53.
  return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

// Knows leap years: February has 29 days in 2024 and 28 in 1900. The month must be from 1 to 12.
int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

// Takes a date, then optionally a time, then optionally "Z" or an offset. With an offset the
// result is converted to UTC; without one the fields are kept as read.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kDateSeparators = "-/.";
  Scanner scanner{Strings::Trimmed(text)};
  int year = 0, month = 0, day = 0;
  if (!scanner.Number(year, 4, 4) || !scanner.Skip(kDateSeparators) || !scanner.Number(month, 1, 2) ||
      !scanner.Skip(kDateSeparators) || !scanner.Number(day, 1, 2)) {
    return std::nullopt;
  }
  auto date = MakeDate(year, month, day, 0, 0, 0);
  // A date alone means midnight; an impossible one returns nothing here.
  if (!date || scanner.rest.empty()) return date;

  const auto time = scanner.Skip(" T") ? scanner.TimeOfDay() : std::nullopt;
  if (!time) return std::nullopt;
  *date += *time;
  if (scanner.rest.empty() || scanner.rest == "Z") return date;

  // Noted now because Skip consumes the sign.
  const bool west = scanner.rest[0] == '-';
  const auto offset = scanner.Skip("+-") ? scanner.TimeOfDay() : std::nullopt;
  if (!offset || !scanner.rest.empty()) return std::nullopt;
  // Clocks east of UTC are ahead, so 12:00+02:00 becomes 10:00.
  return west ? *date + *offset : *date - *offset;
}

// Unlike Parse, this does not trim the text, and the pattern has to account for every character.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  // A letter's position here is its index in the fields below.
  constexpr std::string_view kFieldLetters = "yMdHms";
  constexpr int kLastTwoDigitYearOfThisCentury = 49;
  // Fields the pattern leaves out stay at 1 January of year 1, midnight.
  std::array<int, kFieldLetters.size()> fields = {1, 1, 1, 0, 0, 0};
  TimeSpan fraction;
  Scanner scanner{text};
  while (!pattern.empty()) {
    size_t run = RunLength(pattern);
    if (const size_t field = kFieldLetters.find(pattern[0]); field != kFieldLetters.npos) {
      // "d" takes one or two digits, "dd" exactly two and "yyyy" exactly four, so "yyyyMMdd" can
      // read "20240131".
      if (!scanner.Number(fields[field], run, std::clamp<size_t>(run, 2, 4))) return std::nullopt;
      // 49 becomes 2049 and 50 becomes 1950.
      if (field == 0 && run <= 2) fields[0] += fields[0] <= kLastTwoDigitYearOfThisCentury ? 2000 : 1900;
    } else if (pattern[0] == 'f') {
      // Fewer digits than the run are accepted.
      fraction = scanner.FractionOfSecond(run);
    } else {
      // Anything else must match the text character by character, and a backslash makes the next
      // character literal. Quotes are not special here as they are in Expand, and neither are "h"
      // and "t".
      run = pattern[0] == '\\' && pattern.size() > 1 ? 2 : 1;
      if (!scanner.Skip(pattern.substr(run - 1, 1))) return std::nullopt;
    }
    pattern.remove_prefix(run);
  }
  const auto date = MakeDate(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
  if (!date || !scanner.rest.empty()) return std::nullopt;
  return *date + fraction;
}

int64_t DateTime::ToUnixSeconds() const {
  // Dividing before subtracting rounds down on both sides of 1970: half a second before it gives
  // -1, not 0.
  return _ticks / TimeSpan::TicksPerSecond - kUnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return _ticks / TimeSpan::TicksPerMillisecond - kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
  // The range begins on a Monday.
  return static_cast<::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0, in 64 bits so that no argument overflows. For 31 January 2024 plus
  // one month it is 24289, which splits into year 2024 and month 2.
  const int64_t total = Year() * int64_t{12} + Month() - 1 + months;
  if (total < 12) return MinValue();
  if (total / 12 > kLastYear) return MaxValue();
  const int year = static_cast<int>(total / 12);
  const int month = static_cast<int>(total % 12) + 1;
  // The day is cut to the new month's length, so that example gives 29 February; going back a
  // month then gives 29 January, not the 31st.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const { return *this + LocalOffsetAt(*this); }

DateTime DateTime::ToUniversalTime() const {
  // The offset depends on the answer, so a first guess picks the right side of a daylight-saving change.
  return *this - LocalOffsetAt(*this - LocalOffsetAt(*this));
}

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
  // Letters with a meaning must be quoted or escaped to appear as text: a bare "at" would end in
  // "A" or "P".
  return Expand(pattern, [&](char letter, size_t run) -> std::optional<std::string> {
    switch (letter) {
      case 'y': return Padded(run <= 2 ? Year() % 100 : Year(), run);
      // One or two letters give the number, three the short name and more the full name; days work
      // the same way.
      case 'M': return run <= 2 ? Padded(Month(), run) : Name(kMonthNames[Month() - 1], run);
      case 'd': return run <= 2 ? Padded(Day(), run) : Name(kDayNames[static_cast<int>(DayOfWeek())], run);
      case 'H': return Padded(Hour(), run);
      // Hour 0 gives 12 and hour 13 gives 1.
      case 'h': return Padded((Hour() + 11) % 12 + 1, run);
      case 'm': return Padded(Minute(), run);
      case 's': return Padded(Second(), run);
      case 'f': return Fraction(_ticks, run);
      // "t" gives "A" or "P", and "tt" the whole mark.
      case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, run);
      default: return std::nullopt;
    }
  });
}
