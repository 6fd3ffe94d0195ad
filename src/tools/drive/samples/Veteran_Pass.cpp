#include <algorithm>
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/MissionRecords.h"

#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

constexpr const char* kSeasonPass = "BattlePass_Season1";
/// Enough for the first three steps of the season's pass.
constexpr int kSeasonPoints = 350;
/// The account level at which the first pop-up package is offered.
constexpr int kOfferLevel = 10;

}  // namespace

void GivePassProgress(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  FindOrAddRecord(state.battlePassData, &ServerData_BattlePassData::tid, kSeasonPass)->passPoint = kSeasonPoints;

  // Ten summons short of a season mission, and a daily one on its way.
  const auto missions = FindOrAddRecord(Ensure(state.missionAndQuest).battlePassMission,
                                        &ServerData_BattlePassMission::battlePassTid, kSeasonPass);
  const auto summons = New<ServerData_MissionData_RewardTypeBOOL>();
  summons->aid = "MISSION_ACCOUNT_CACHA_COUNT";
  summons->progress = 20;
  missions->season.push_back(summons);
  const auto started = New<ServerData_MissionData_RewardTypeBOOL>();
  started->aid = "MISSION_CLEAR_EPISORD_COUNT";
  started->progress = 1;
  missions->daily.push_back(started);
}

void MakeRookie(Server::Player& player) {
  player.AddAccountExp(GameTable_EnvVars::GetUserExpByUserLv(kOfferLevel - 1) - 1);
  FinishTutorial(Ensure(player.state.property));
  GiveVeteranLessons(player);
  std::ranges::fill(player.state.stageState.at(eDifficulty::Normal), eGameClearRank::ToByte(eGameClearRank::S));
}
