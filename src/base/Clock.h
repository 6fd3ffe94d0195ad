#pragma once

#include "base/DateTime.h"

/// The wall clock. It follows the system's until it is set, so that a test or a scripted run repeats exactly.
namespace Clock {

DateTime UtcNow();
/// The same moment in the device's time zone.
DateTime Now();
int64_t UnixSeconds();
int64_t UnixMilliseconds();

/// Stops the clock at the given moment; from then on only Advance moves it.
void Set(DateTime utc);
/// Moves the clock, whether it is stopped or running.
void Advance(TimeSpan span);
/// Follows the system's clock again.
void Reset();

}  // namespace Clock
