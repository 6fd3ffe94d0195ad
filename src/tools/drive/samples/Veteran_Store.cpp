#include "player/records/ServerData_UserFull.h"
#include "player/records/StoreRecords.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// A ten-draw short of the mileage reward, which takes 50 characters.
constexpr int kCharactersDrawn = 45;

}  // namespace

void GiveStoreBelongings(Server::Player& player) {
  Ptr<ServerData_GachaMileage>& mileage = player.state.gachaMileage;
  if (!mileage) mileage = New<ServerData_GachaMileage>();
  mileage->character->dropped = kCharactersDrawn;
}
