/*
 * Turns times and durations into display text, either as clock digits or as localised amounts of
 * days, hours, minutes and seconds. The amounts are joined one after another, and a unit whose
 * count is zero adds nothing. The callers' flags choose the units to show, and what a hidden unit
 * held is dropped, not carried into a smaller one.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"

namespace Qv {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// "3d", "5h" and the like; nothing for a zero.
std::string Amount(std::string_view unitKey, int64_t count) {
  // A negative count gives an empty text as well.
  return count > 0 ? Format(QvLocaleTable::GetLocalstring(unitKey), count) : std::string();
}

std::string ClockText(bool withHours, int hours, int minutes, int seconds) {
  return Format("{0}{1:D2}:{2:D2}", withHours ? Format("{0:D2}:", hours) : "", minutes, seconds);
}

std::string Stamp(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm") + " (24H)"; }

}  // namespace

std::string TimeUtils::FormatTimeToText(DateTime pTime, bool bHour) {
  return ClockText(bHour, pTime.Hour(), pTime.Minute(), pTime.Second());
}

std::string TimeUtils::FormatTimeToText(int nTotalSecond, bool bHour) {
  // 3725 seconds give "01:02:05", or "02:05" without the hour.
  return ClockText(bHour, nTotalSecond / kSecondsPerHour, nTotalSecond % kSecondsPerHour / kSecondsPerMinute,
                   nTotalSecond % kSecondsPerMinute);
}

std::string TimeUtils::FormatTimeToText(TimeSpan pTime, bool bHour, bool bDay) {
  std::string text;
  if (bDay) text += Amount("UI_Day", pTime.Days());
  if (bHour) text += Amount("UI_Time", pTime.Hours());
  // The clock form appears only when neither days nor hours gave any text. A span of 2 days and 10
  // minutes with both flags set therefore shows the days alone.
  return text.empty() ? ClockText(false, 0, pTime.Minutes(), pTime.Seconds()) : text;
}

std::string TimeUtils::FormatRemainTime(int64_t nTotalSecond, bool bShowRemainText, bool bShowMinute,
                                        bool bShowSecond) {
  // Each remainder takes off the larger units first: 93784 seconds split into 1 day, 2 hours, 3
  // minutes and 4 seconds.
  std::string text = Amount("UI_Day", nTotalSecond / kSecondsPerDay);
  text += Amount("UI_Time", nTotalSecond % kSecondsPerDay / kSecondsPerHour);
  if (bShowMinute) text += Amount("UI_Minute", nTotalSecond % kSecondsPerHour / kSecondsPerMinute);
  // The last minute of a countdown that shows no seconds would read as nothing but "left": show its seconds then.
  if (bShowSecond || text.empty()) text += Amount("UI_Second", nTotalSecond % kSecondsPerMinute);
  // The text can still be empty here, as it is for a total of 0.
  if (!bShowRemainText) return text;
  return Format(QvLocaleTable::GetLocalstring("UI_Remaining_Time_Format"), text,
                QvLocaleTable::GetLocalstring("UI_Remaining_Time_Remain"));
}

std::string TimeUtils::GetTimeNowUtcString() { return Stamp(Clock::UtcNow()); }

std::string TimeUtils::GetTimeNowString() { return Stamp(Clock::Now()); }

}  // namespace Qv
