/*
 * Decides from the server's day and hour, and a configured reset hour, whether it is the weekend.
 */
#include "game/content/events/RewardVideos.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"

namespace RewardVideos {

bool IsWeekend(eWeekType::e day, int hour, int resetHour) {
  // With a reset hour of 4, Saturday 03:00 is out and 04:00 in, while Monday 03:00 is in and 04:00
  // out.
  return day == eWeekType::Sun || (day == eWeekType::Sat && hour >= resetHour) ||
         (day == eWeekType::Mon && hour < resetHour);
}

bool AreOfferedNow() {
  return IsWeekend(NetworkManager::GetCurrentWeekType(eContentType::Store), NetworkManager::GetCurrentTime().Hour(),
                   GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_EVENT_CONTENTS_PLAY));
}

}  // namespace RewardVideos
