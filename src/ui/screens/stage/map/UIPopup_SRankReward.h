#pragma once

#include <vector>

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/stages/MainStageTableData.h"

class UIElement_SRankClearReward;

/// The rewards for clearing an episode's rounds with rank S.
class UIPopup_SRankReward : public Qv::UIPopup {
  COMPONENT(UIPopup_SRankReward, Qv::UIPopup)

  /// `pRedDotReset` runs after every redraw, and so after every claim.
  void Init(Ptr<MainStageTableData> pMainStage, eDifficulty::e eDiff, Callback<> pRedDotReset = nullptr);
  void OnRefresh();

  void Describe(Fields& f) override;

 private:
  Ref<Text> _curSRankClearCount;
  std::vector<Ref<UIElement_SRankClearReward>> _rewards;
  Callback<> _redDotReset;
  Ptr<MainStageTableData> _mainStage;
  eDifficulty::e _difficulty = eDifficulty::Max;
};
