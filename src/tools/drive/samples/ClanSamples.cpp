#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/social/UIPopup_SettlementArenaReward.h"
#include "ui/screens/social/UIPopup_SettlementLeagueReward.h"

namespace {

using Qv::QvUIManager;

/// The season's rewards of a tier, rolled as the lobby rolls them.
Ptr<ServerData_CoreData> RollSeasonReward(const std::string& rankId, const std::string& tierId) {
  RandomBoxProcessResult rolled;
  const Ptr<RankTierData> tier = GameTable_Rank::Instance()->GetTierData(rankId, tierId);
  if (tier && tier->seasonReward)
    GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*tier->seasonReward, rolled);
  const auto reward = New<ServerData_CoreData>();
  rolled.ToInsertData(*reward);
  return reward;
}

/// The arena paid for the seventh place.
void OpenArenaSettlement() { QvUIManager::OpenPopup<UIPopup_SettlementArenaReward>()->Init(7); }

/// A silver season of the league that ends with a climb into gold.
void OpenLeagueSettlement() {
  const auto season = New<ServerData_AIRankEndInfo>();
  season->rankId = "AI_PVP_RANK";
  season->tier = "Tier_Silver";
  season->score = 1'240;
  season->newScore = 1'320;
  QvUIManager::OpenPopup<UIPopup_SettlementLeagueReward>()->Init(season,
                                                                 RollSeasonReward("AI_PVP_RANK", "Tier_Silver"));
}

/// A season of time attack ended in the twelfth place of the region, paid as the league pays a bronze season.
void OpenTimeAttackSettlement() {
  const auto season = New<ServerData_AIRankEndInfo>();
  season->rankId = "TIMEATTACK_RANK";
  season->posRegion = 12;
  season->prevScore = 1'234'567;
  QvUIManager::OpenPopup<UIPopup_SettlementLeagueReward>("UIPopup_SettlementTimeAttackReward")
      ->Init(season, RollSeasonReward("AI_PVP_RANK", "Tier_Bronze"));
}

const ScreenSampleTable kSamples{
    {"ArenaSettlement", OpenArenaSettlement},
    {"LeagueSettlement", OpenLeagueSettlement},
    {"TimeAttackSettlement", OpenTimeAttackSettlement},
};

}  // namespace
