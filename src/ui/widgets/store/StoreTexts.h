#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"

class StoreTableData_Term;

/// The time texts that the store's screens and slots share.
namespace StoreTexts {

/// "01:02:03", with the day count and a point in front when a day or more is left.
std::string Countdown(int64_t seconds);
/// A term's dates as "month day hour : minute ~ month day hour : minute", in Korean time.
std::string Period(const StoreTableData_Term& term);
/// The moment, in Korean time, read as the server's.
DateTime KoreaTime(DateTime time);

}  // namespace StoreTexts
