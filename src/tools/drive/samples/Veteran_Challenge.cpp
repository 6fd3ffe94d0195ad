#include "player/records/ContentRecords.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

void GiveVeteranChallenges(Server::Player& player) {
  // Two patrols short of an exchange for stamina, with the first patrol behind it.
  ServerData_IdleModeState& idle = Ensure(player.state.idleModeState);
  idle.totalPlayCount = 8;
  idle.lastPlayStage = 1;
}
