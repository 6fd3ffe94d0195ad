#pragma once

#include "base/Event.h"
#include "base/Ptr.h"

struct ServerData_AIRankInfo;
class RankTierData;

/// What the screens at the end of a battle share.
namespace ResultUtils {

/// The rank category of the league.
constexpr const char* kLeague = "AI_PVP_RANK";

/// Until this stage has been opened, a new player is kept on the story's path.
bool HasOpenedForcedStage();

/// Blank for a player who has not played in the league.
Ptr<ServerData_AIRankInfo> LeagueRecord();
/// Tells the player if the last league match changed their tier.
void AnnounceTierChange(bool up);

void StartRestartCountdown(Callback<> onElapsed);
void CancelRestartCountdown();

}  // namespace ResultUtils
