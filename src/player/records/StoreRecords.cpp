/*
 * Describes store, summon and mileage records for Fields, and judges from stored times whether a
 * product can be had again. Both purchase queries build a PurchaseLimit, which fixes the clock and
 * the present moment once, and put the positive stamps found by StampsOf to it. Free summons take
 * a separate path that needs the number of pulls and the latest one. Times are compared as
 * server-local DateTime values.
 */
#include "player/records/StoreRecords.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/Text.h"
#include "game/content/store/StoreTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"

namespace {

// Returns a view into the first entry whose id matches, not a copy, so the history must outlive
// the span and stay unchanged while it is read. No match gives an empty span.
std::span<const UtcMillis> StampsOf(const ServerData_Purchase& history, const StoreTableData_Product& product) {
  for (const auto& entry : history.list) {
    if (entry && Strings::EqualsIgnoreCase(entry->id, product.TId())) return entry->lastTimeStamp;
  }
  return {};
}

/// One product's limit, judged at one moment.
class PurchaseLimit {
 public:
  PurchaseLimit(const StoreTableData_Product& product, UtcMillis now, int utcOffset)
      : _product(product),
        _clock(utcOffset != 0 ? ServerClock{.utcOffsetMinutes = utcOffset} : ServerClock::Current()),
        _now(utcOffset != 0 ? _clock.ToLocal(now) : _clock.Now()) {}

  // A lifetime purchase counts whatever its date, and one made within the term counts by that fact
  // alone. For the other limits the reset must still lie ahead, since RebuyTime can return a
  // midnight that has passed.
  bool Counts(UtcMillis stamp) const {
    if (_product.condition == eMissionType::LifetimeLimit) return true;
    const std::optional<DateTime> rebuy = RebuyTime(stamp);
    return rebuy && (_product.condition == eMissionType::TimeLimit || *rebuy > _now);
  }

  /// When the period of that purchase ends; for a product with a term, when it was made. None once it is long past.
  std::optional<DateTime> RebuyTime(UtcMillis stamp) const {
    const DateTime bought = _clock.ToLocal(stamp);
    switch (_product.condition) {
      case eMissionType::DailyLimit: return MidnightAfter(bought);
      case eMissionType::WeeklyLimit:
        // Moves to the day numbered 0, the last of the period: day 3 adds (7 - 3) % 7 = 4 days.
        // The outer % 7 keeps day 0 on its own date instead of adding a week.
        return MidnightAfter(bought.Date().AddDays((7 - static_cast<int>(bought.DayOfWeek())) % 7));
      case eMissionType::MonthlyLimit:
        return MidnightAfter(
            DateTime(bought.Year(), bought.Month(), DateTime::DaysInMonth(bought.Year(), bought.Month())));
      case eMissionType::TimeLimit:
        // The term is written in the tables' zone, as is the window in which the product was on sale.
        if (_product.term && _clock.FromTableTime(_product.term->startDay) < bought &&
            bought < _clock.FromTableTime(_product.term->endDay))
          return bought;
        return std::nullopt;
      default: return std::nullopt;
    }
  }

 private:
  std::optional<DateTime> MidnightAfter(DateTime lastDay) const {
    // A daily purchase arrives with its time of day: one made at 15:00 on the 10th still yields a
    // midnight until 15:00 on the 11th.
    if (_now >= lastDay.AddDays(1)) return std::nullopt;
    return _clock.FromTableTime(lastDay.Date().AddDays(1));
  }

  const StoreTableData_Product& _product;
  ServerClock _clock;
  DateTime _now;
};

}  // namespace

void ServerData_PurchaseData::Describe(Fields& f) { FIELDS(f, id, day, lastTimeStamp); }

void ServerData_Purchase::Describe(Fields& f) { FIELDS(f, list); }

void ServerData_PurchaseDataGacha::Describe(Fields& f) { FIELDS(f, id, lastTimeStamp); }

void ServerData_PurchaseGacha::Describe(Fields& f) { FIELDS(f, list, adViewCountCharacter, adViewCountEquip); }

void ServerData_GachaMileageData::Describe(Fields& f) { FIELDS(f, dropped, rewarded); }

void ServerData_GachaMileage::Describe(Fields& f) { FIELDS(f, character, equipment); }

void ServerData_GatchaLimitData::Describe(Fields& f) { FIELDS(f, tid, dropped, rewarded, timestamp); }

void ServerData_StoreDynamicItemData::Describe(Fields& f) { FIELDS(f, tid, purchased); }

void ServerData_StoreDynamicItem::Describe(Fields& f) { FIELDS(f, storeId, updateTime, items); }

int ServerData_Purchase::GetPurchasedCount(const StoreTableData_Product& pProduct, UtcMillis syncronizedTimeMillis,
                                           int serverUTCOffset) const {
  const PurchaseLimit limit(pProduct, syncronizedTimeMillis, serverUTCOffset);
  return static_cast<int>(std::ranges::count_if(StampsOf(*this, pProduct),
                                                [&](UtcMillis stamp) { return stamp > 0 && limit.Counts(stamp); }));
}

DateTime ServerData_Purchase::GetConvertedRebuyDateTime(const StoreTableData_Product& pProduct,
                                                        UtcMillis syncronizedTimeMillis, int serverUTCOffset) const {
  const PurchaseLimit limit(pProduct, syncronizedTimeMillis, serverUTCOffset);
  DateTime rebuy;
  for (const UtcMillis stamp : StampsOf(*this, pProduct)) {
    // The last stamp in list order that has a rebuy time wins; one without leaves the earlier
    // result standing.
    if (stamp > 0) rebuy = limit.RebuyTime(stamp).value_or(rebuy);
  }
  return rebuy;
}

bool ServerData_PurchaseGacha::IsFreeNow(const StoreTableData_Product& pProduct) const {
  if (pProduct.condition != eMissionType::TimedFree) return false;
  int pulls = 0;
  UtcMillis latest = 0;
  for (const auto& pull : list) {
    if (!pull || pull->id != pProduct.TId()) continue;
    ++pulls;
    latest = std::max(latest, pull->lastTimeStamp);
  }
  // A conditionValue of 0 is never free, because 0 pulls already reach it.
  if (pulls >= pProduct.conditionValue) return false;
  const ServerClock& clock = ServerClock::Current();
  const int intervalHours = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_FREEITEMS_TURN);
  // With no pull yet, latest is still 0 and is not consulted. Otherwise a pull at 09:00 with an
  // interval of 4 hours makes the next one free from 13:00 on.
  return pulls == 0 || clock.Now() >= clock.ToLocal(latest).AddHours(intervalHours);
}
