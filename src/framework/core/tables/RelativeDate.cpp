/*
 * Turns text such as "{today-1d 10:00|yyyy-MM-dd}" into a date counted from the given time.
 * Resolve peels the parts off from the end, Anchor finds the starting day and Shift moves it. An
 * unreadable part gives nullopt.
 */
#include "framework/core/tables/RelativeDate.h"

#include "base/Text.h"

namespace Qv::RelativeDate {
namespace {

std::optional<DateTime> Anchor(std::string_view name, DateTime now) {
  const DateTime today = now.Date();
  if (name == "today") return today;
  // Counting Sunday as 0, Wednesday (3) goes back 2 days and Sunday 6.
  if (name == "monday") return today.AddDays(-((static_cast<int>(today.DayOfWeek()) + 6) % 7));
  if (name == "month") return today.AddDays(1 - today.Day());
  return std::nullopt;
}

std::optional<DateTime> Shift(DateTime date, std::string_view offset) {
  if (offset.empty()) return date;
  // The sign belongs to the count: "-2w" is -2, or -14 days. Sixteen bits keep the multiplication
  // by 7 within int.
  const auto count = Strings::Parse<int16_t>(offset.substr(0, offset.size() - 1));
  if (!count) return std::nullopt;
  switch (offset.back()) {
    case 'h': return date.AddHours(*count);
    case 'd': return date.AddDays(*count);
    case 'w': return date.AddDays(*count * 7);
    case 'm': return date.AddMonths(*count);
    case 'y': return date.AddYears(*count);
    default: return std::nullopt;
  }
}

/// Cuts the text at the first of the marks and answers the tail, mark included.
std::string_view CutAt(std::string_view& text, std::string_view marks) {
  // Without a mark the tail is empty and the text stays whole.
  const std::string_view tail = text.substr(std::min(text.find_first_of(marks), text.size()));
  text.remove_suffix(tail.size());
  return tail;
}

}  // namespace

bool IsIntended(std::string_view text) {
  // Tests the start only, so "{todayx}" passes here but fails in Resolve, which lets a caller tell
  // a misspelt date from ordinary text.
  return text.starts_with("{today") || text.starts_with("{monday") || text.starts_with("{month");
}

std::optional<std::string> Resolve(std::string_view text, DateTime utcNow) {
  if (!IsIntended(text) || !text.ends_with('}')) return std::nullopt;
  text = text.substr(1, text.size() - 2);
  // The form must go first, as it may itself contain spaces, '+' or '-'.
  const std::string_view form = Strings::Trimmed(CutAt(text, "|"), "|");
  const std::string_view time = CutAt(text, " ");
  const std::string_view offset = CutAt(text, "+-");

  const auto anchor = Anchor(text, utcNow);
  const auto day = anchor ? Shift(*anchor, offset) : std::nullopt;
  const auto timeOfDay = time.empty() ? TimeSpan() : TimeSpan::Parse(time);
  if (!day || !timeOfDay) return std::nullopt;

  const DateTime date = *day + *timeOfDay;
  if (form == "s") return std::to_string(date.ToUnixSeconds());
  if (form == "ms") return std::to_string(date.ToUnixMilliseconds());
  return date.ToString(form);
}

}  // namespace Qv::RelativeDate
