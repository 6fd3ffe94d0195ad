#pragma once

#include <span>

#include "base/Bytes.h"
#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_BattlePassData;
struct ServerData_MissionData_RewardTypeINT;
struct ServerData_Purchase;
struct ServerData_RaidState;
struct ServerData_UserFull;

/// What the tables' rules read of one player, so that the same rule serves the game and the server. It only looks at
/// the player's records: make one for a call and do not keep it.
struct PlayerProgress {
  static PlayerProgress Of(const ServerData_UserFull& user);
  /// The player who is logged in; empty before the login.
  static PlayerProgress Mine();

  /// `Max` for a round that was never cleared.
  eGameClearRank::e ClearRank(eDifficulty::e difficulty, int globalStageIndex) const;

  int userLevel = 0;
  std::span<const Bytes> stageState;
  std::span<const Ptr<ServerData_BattlePassData>> battlePassData;
  std::span<const Ptr<ServerData_MissionData_RewardTypeINT>> missionTotals;
  std::span<const Ptr<ServerData_RaidState>> raidState;
  Ptr<ServerData_Purchase> purchaseHistory;
};
