#pragma once

namespace Server {

class Call;
class Player;

/// Resets whatever has rolled over since the player's last call, and takes the day's attendance. There is no timer: a
/// player who stays away is caught up in one step.
void RollOver(Call& call, Player& player);

}  // namespace Server
