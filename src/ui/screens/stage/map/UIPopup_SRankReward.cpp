/*
 * Shows the count of S ranks for one episode and difficulty, and passes it with the claim state to
 * the reward steps. Init stores the choice and OnRefresh redraws from the user data.
 */
#include "ui/screens/stage/map/UIPopup_SRankReward.h"

#include "game/content/stages/GameTable_Stage.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIElement_SRankClearReward.h"

DEFINE_COMPONENT(UIPopup_SRankReward)

void UIPopup_SRankReward::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _curSRankClearCount, _rewards);
}

void UIPopup_SRankReward::Init(Ptr<MainStageTableData> pMainStage, eDifficulty::e eDiff, Callback<> pRedDotReset) {
  _mainStage = std::move(pMainStage);
  _difficulty = eDiff;
  _redDotReset = std::move(pRedDotReset);
  OnRefresh();
}

void UIPopup_SRankReward::OnRefresh() {
  const auto& episodes = GameTable_Stage::Instance()->TableData();
  // Position counted from 0, so the third episode gives 2; an unlisted one gives the list's size.
  const int episode = static_cast<int>(std::find(episodes.begin(), episodes.end(), _mainStage) - episodes.begin());
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const int count = me->GetScenarioClearCount(_difficulty, episode, eGameClearRank::S);
  const uint8_t state = me->GetScenarioSRankClearRewardState(_difficulty, episode);
  _curSRankClearCount->SetText(Format("X {0}", count));
  for (int step = 0; step < std::ssize(_rewards); ++step) {
    // The step gets OnRefresh as its callback, so state and count are read anew.
    _rewards[step]->Init(episode, _difficulty, step, state, count, {this, &UIPopup_SRankReward::OnRefresh});
  }
  _redDotReset();
}
