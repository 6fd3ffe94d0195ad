/*
 * Gathers what the rules need from one player's records and reads clear ranks out of it. The lists
 * are spans over the record, so the record must outlive the progress and its lists must not be
 * resized meanwhile.
 */
#include "game/content/PlayerProgress.h"

#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_UserFull.h"

PlayerProgress PlayerProgress::Of(const ServerData_UserFull& user) {
  PlayerProgress progress{.userLevel = user.GetUserLevel(),
                          .stageState = user.stageState,
                          .battlePassData = user.battlePassData,
                          .raidState = user.raidState,
                          .purchaseHistory = user.limitedItemPurchaseHistory};
  if (user.missionAndQuest) progress.missionTotals = user.missionAndQuest->total;
  return progress;
}

PlayerProgress PlayerProgress::Mine() {
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  return player ? player->Progress() : PlayerProgress();
}

eGameClearRank::e PlayerProgress::ClearRank(eDifficulty::e difficulty, int globalStageIndex) const {
  // A list too short for the index counts as never cleared: with 10 ranks stored, index 10 gives
  // `Max`.
  if (difficulty < 0 || difficulty >= std::ssize(stageState)) return eGameClearRank::Max;
  const Bytes& ranks = stageState[difficulty];
  if (globalStageIndex < 0 || globalStageIndex >= std::ssize(ranks)) return eGameClearRank::Max;
  return eGameClearRank::ParseByte(ranks[globalStageIndex]);
}
