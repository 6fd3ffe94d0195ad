/*
 * Builds the store's countdown and sale period texts. Both ends of a period are converted to
 * Korean time before they are written out.
 */
#include "ui/widgets/store/StoreTexts.h"

#include "base/Format.h"
#include "game/content/store/StoreTableData.h"
#include "net/NetworkManager.h"
#include "ui/widgets/Drawing.h"

namespace StoreTexts {

// 90061 seconds are one day and 3661 seconds, giving "1.01:01:01"; 3661 alone gives "01:01:01".
// Hours wrap at 24 because the days stand in front.
std::string Countdown(int64_t seconds) {
  const int64_t days = seconds / 86400;
  const std::string clock = Format("{0:00}:{1:00}:{2:00}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
  return days > 0 ? Format("{0}.{1}", days, clock) : clock;
}

DateTime KoreaTime(DateTime time) { return NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(time); }

static std::string Moment(DateTime time) {
  return Drawing::Localised("UI_Month", time.Month()) + Drawing::Localised("UI_Day", time.Day()) +
         Format("{0} : {1:00}", time.Hour(), time.Minute());
}

std::string Period(const StoreTableData_Term& term) {
  return Moment(KoreaTime(term.startDay)) + " ~ " + Moment(KoreaTime(term.endDay));
}

}  // namespace StoreTexts
