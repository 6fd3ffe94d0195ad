#pragma once

#include <filesystem>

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
bool IsStopped();

/// Keeps the time of the stopped clock in this file as well, for another process of this machine to follow, so that
/// a local server keeps the time of the game that drives it rather than the system's.
void ShareThrough(const std::filesystem::path& file);
/// Reads the time from a file that another process shares its clock through, from now on. Throws when it cannot.
void Follow(const std::filesystem::path& file);

}  // namespace Clock
