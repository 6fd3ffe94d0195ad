/*
 * Answers where a player stands in a battle pass whose levels are chained objects. The counters,
 * the points and the record's purchase flag are read from the one record filed under the id of the
 * chain's first level, which First() finds by walking back through prevPassData. Progress towards
 * rewards comes from myPassPoint, which picks its source by the reward type, and NextReward and
 * PrevReward compare it with the level's steps. The links must be in place beforehand, since a
 * level without a previous one counts as the first.
 */
#include "game/content/missions/BattlePassData.h"

#include "game/content/ContentCells.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/store/CashProducts.h"
#include "game/content/store/StoreTableData.h"
#include "player/records/MissionRecords.h"
#include "player/records/StoreRecords.h"

namespace {

constexpr int kLastRoundOfChapter = 8;

/// The highest chapter whose last round is cleared, counted from 1.
int ChaptersFinished(eDifficulty::e difficulty, const PlayerProgress& player) {
  // The value is overwritten, not compared, so it is the highest chapter only while the stages
  // come in ascending order. Gaps do not stop the count: with the chapters at parentMainStage 0
  // and 2 cleared, it goes 1, then 3.
  int chapters = 0;
  for (const auto& round : GameTable_Stage::Instance()->SerializedStages()) {
    if (round->roundIndex != kLastRoundOfChapter) continue;
    if (eGameClearRank::IsCleared(player.ClearRank(difficulty, round->globalStageIndex))) {
      chapters = round->parentMainStage + 1;
    }
  }
  return chapters;
}

}  // namespace

int BattlePassRewardData::GetPassPoint(const PlayerProgress& player) const {
  return battlePassData->myPassPoint(player);
}

const BattlePassData& BattlePassData::First() const { return prevPassData ? prevPassData->First() : *this; }

Ptr<BattlePassData> BattlePassData::FirstBattlePass() {
  return prevPassData ? prevPassData->FirstBattlePass() : PtrTo(this);
}

std::span<const Ptr<MissionTableData_BattlePass>> BattlePassData::GetMissions(
    eBattlePassMissiontype::e missionType) const {
  switch (missionType) {
    case eBattlePassMissiontype::DAILY: return dailyMission;
    case eBattlePassMissiontype::WEEKLY: return weeklyMission;
    case eBattlePassMissiontype::SEASON: return seasonMission;
    default: return {};
  }
}

// The first step speaks for the whole level, so all its steps need the same condition type.
eBattlePassRewardConditionType::e BattlePassData::RewardType() const {
  return rewardList.empty() ? eBattlePassRewardConditionType::Max : rewardList.front()->rewardCondition;
}

bool BattlePassData::ProgressDate(const ServerClock& clock) const {
  if (conditionType == eBattlePassConditionType::LifeTimeLimit) return true;
  return clock.IsWithinTableTimes(startdate, enddate);
}

Ptr<ServerData_BattlePassData> BattlePassData::BattlePassServerData(const PlayerProgress& player) const {
  return FindRow(player.battlePassData, [this](const ServerData_BattlePassData& state) { return state.tid == TId(); });
}

// A player without a record reads as 0 for whichever field is asked: on level 0, with nothing
// claimed and no points.
int BattlePassData::StateValue(int ServerData_BattlePassData::*value, const PlayerProgress& player) const {
  const Ptr<ServerData_BattlePassData> state = First().BattlePassServerData(player);
  return state ? (*state).*value : 0;
}

int BattlePassData::progressLevel(const PlayerProgress& player) const {
  return StateValue(&ServerData_BattlePassData::progressLevel, player);
}

int BattlePassData::freeClearNum(const PlayerProgress& player) const {
  return StateValue(&ServerData_BattlePassData::freeClearNum, player);
}

int BattlePassData::cashClearNum(const PlayerProgress& player) const {
  return StateValue(&ServerData_BattlePassData::cashClearNum, player);
}

// Either source is enough: a purchase of the paid track in the store history, or the flag in the
// pass record. The product id is that of the first level plus a suffix, so one purchase covers the
// whole chain.
bool BattlePassData::isPurchaseCash(const PlayerProgress& player) const {
  StoreTableData_Product paidTrack(First().TId() + CashProducts::kPaidTrack);
  paidTrack.condition = eMissionType::LifetimeLimit;
  if (player.purchaseHistory && player.purchaseHistory->GetPurchasedCount(paidTrack) > 0) return true;

  const Ptr<ServerData_BattlePassData> state = First().BattlePassServerData(player);
  return state && state->isPurchaseCash;
}

// Only walks forward and stops at the last level if nothing matches. With the player on level 2 of
// levels 0 to 3, a call on level 0 returns level 2, but a call on level 3 returns level 3 itself.
Ptr<BattlePassData> BattlePassData::ProgressLevelPass(const PlayerProgress& player) {
  if (progressIdx == progressLevel(player) || !nextPassData) return PtrTo(this);
  return nextPassData->ProgressLevelPass(player);
}

// The track that lags behind decides: with 10 steps, 10 free claims and 7 paid ones, the minimum
// is 7 and the answer is false. A level without rewards is clear at once.
bool BattlePassData::IsAllClear(const PlayerProgress& player) const {
  return std::min(freeClearNum(player), cashClearNum(player)) >= std::ssize(rewardList);
}

int BattlePassData::myPassPoint(const PlayerProgress& player) const {
  switch (RewardType()) {
    case eBattlePassRewardConditionType::Level: return player.userLevel;
    case eBattlePassRewardConditionType::Chapter_normal: return ChaptersFinished(eDifficulty::Normal, player);
    case eBattlePassRewardConditionType::Chapter_hard: return ChaptersFinished(eDifficulty::Hard, player);
    case eBattlePassRewardConditionType::Chapter_hell: return ChaptersFinished(eDifficulty::Hell, player);
    case eBattlePassRewardConditionType::Point: return StateValue(&ServerData_BattlePassData::passPoint, player);
    default: return 0;
  }
}

// Found through the next step, so it is also null before the first step is reached.
Ptr<BattlePassRewardData> BattlePassData::PrevReward(const PlayerProgress& player) const {
  const Ptr<BattlePassRewardData> next = NextReward(player);
  return next ? next->prevReward.Lock() : nullptr;
}

// The steps must be in ascending order of rewardConditionVal. With steps at 10, 20 and 30 and a
// progress of 20, the strict comparison makes 30 the next step and 20 the previous one.
Ptr<BattlePassRewardData> BattlePassData::NextReward(const PlayerProgress& player) const {
  const int progress = myPassPoint(player);
  return FindRow(rewardList, [&](const BattlePassRewardData& step) { return step.rewardConditionVal > progress; });
}
