#include "game/content/stages/GameTable_Raid.h"
#include "player/records/ContentRecords.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

void GiveVeteranRaids(Server::Player& player) {
  // The first level cleared yesterday, and one of today's rewarded entries used.
  auto& raid = Ensure(player.state.raidState.emplace_back());
  raid.raidTid = "RAID_NORMAL";
  raid.clearStage.resize(GameTable_Raid::Instance()->GetByRaidTid(raid.raidTid).size());
  raid.clearStage.at(0) = true;
  raid.lastClearStage = "RAID_STAGE_01";
  raid.rewardCount = 1;
}
