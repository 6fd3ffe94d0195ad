#include "base/Clock.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ContentRecords.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

constexpr const char* kRaidPass = "Ticket_NormalRaid";

}  // namespace

void GiveVeteranRaids(Server::Player& player) {
  // The first level cleared yesterday, and one of today's rewarded entries used.
  auto& raid = Ensure(player.state.raidState.emplace_back());
  raid.raidTid = "RAID_NORMAL";
  raid.clearStage.resize(GameTable_Raid::Instance()->GetByRaidTid(raid.raidTid).size());
  raid.clearStage.at(0) = true;
  raid.lastClearStage = "RAID_STAGE_01";
  raid.rewardCount = 1;
}

void SpendVeteranRaids(Server::Player& player) {
  ServerData_RaidState& raid = *player.state.GetRaidState("RAID_NORMAL");
  raid.rewardCount = GameTable_EnvVars::GetVarInt(eGameEnvVar::RAID_ADMISSIONCOUNT_DAILY);
  raid.rewardPlus = 0;
  // They were taken earlier today, so the day does not roll over at the next login.
  player.activity.lastRollOver = Clock::UnixMilliseconds();
  if (const int64_t passes = player.state.GetItemCount(kRaidPass); passes > 0) player.SpendItem(kRaidPass, passes);
}
