/*
 * Opens the stage map's popups and the recharge notice with fixed arguments. The reward and rank
 * samples take the first entry of the stage table's lists, so that table must be loaded and filled
 * before they run.
 */
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/stage/map/UIPopup_SRankReward.h"
#include "ui/screens/stage/map/UIPopup_StageRankInfo.h"
#include "ui/screens/stage/map/UIPopup_StageSelect.h"
#include "ui/screens/store/recharge/UIPopup_ChargeNotice.h"

namespace {

using Qv::QvUIManager;

void OpenNewestEpisode() { QvUIManager::OpenPopup<UIPopup_StageSelect>()->Init(-1, eDifficulty::Normal); }

void OpenFirstEpisodeRewards() {
  QvUIManager::OpenPopup<UIPopup_SRankReward>()->Init(GameTable_Stage::Instance()->TableData().front(),
                                                      eDifficulty::Normal);
}

void OpenRankGuide() {
  // Reads SerializedStages, a different list from the TableData used for the rewards, so the two
  // samples need not show the same stage.
  QvUIManager::OpenPopup<UIPopup_StageRankInfo>()->Init(GameTable_Stage::Instance()->SerializedStages().at(0));
}

void OpenChargeNotice() {
  // The text is looked up here, as OnOpen is given the finished string. Both callbacks are empty
  // functions rather than null, so the sample adds no action of its own whichever one is called.
  QvUIManager::OpenPopup<UIPopup_ChargeNotice>()->OnOpen(
      Qv::QvLocaleTable::GetLocalstring("GameContents_Text_Food_Recharge"), eCostType::CASH, 40,
      UIPopup_ChargeNotice::eItemType::Food, 60, [] {}, [] {});
}

const ScreenSampleTable kSamples{{"NewestEpisode", OpenNewestEpisode},
                                 {"FirstEpisodeRewards", OpenFirstEpisodeRewards},
                                 {"RankGuide", OpenRankGuide},
                                 {"ChargeNotice", OpenChargeNotice}};

}  // namespace
