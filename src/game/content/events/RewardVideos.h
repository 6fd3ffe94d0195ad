#pragma once

#include "game/definitions/enums/EconomyEnums.h"

/// When rewarded videos are offered, which the lobby's button shows and the server holds to.
namespace RewardVideos {

/// The weekend runs from Saturday's turn of the event day to Monday's, at the hour that the design sets.
bool IsWeekend(eWeekType::e day, int hour, int resetHour);
/// By the server's clock.
bool AreOfferedNow();

}  // namespace RewardVideos
