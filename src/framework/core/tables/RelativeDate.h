#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

/// Dates in design data that keep up with the calendar, so that a season or an event is running whenever the game is
/// started: `{ANCHOR[+-COUNT UNIT][ hh:mm][|FORM]}`, as in `{today-3d}`, `{monday+1w 04:00}` or `{month+1m|ms}`.
///
/// The anchors are `today`, `monday` and `month`: the UTC midnight that began the day, week or month. The units are
/// h, d, w, m (months) and y. The form is `s` or `ms` since 1970, or a date pattern; "yyyy-MM-dd HH:mm:ss" without one.
namespace Qv::RelativeDate {

/// Whether the text starts like one, well formed or not.
bool IsIntended(std::string_view text);
/// None when the text as a whole is not a relative date.
std::optional<std::string> Resolve(std::string_view text, DateTime utcNow);

}  // namespace Qv::RelativeDate
