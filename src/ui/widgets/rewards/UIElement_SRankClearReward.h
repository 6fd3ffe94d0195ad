#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/stages/MainStageTableData.h"

class UIElement_MoneyViewer;
struct ServerResponse_SRankClearReward;

/// One step of an episode's rewards for rank S. Steps are claimed in order.
class UIElement_SRankClearReward : public Component {
  COMPONENT(UIElement_SRankClearReward, Component)

  /// `nRewardState` is what the last claimed step asked for. `pOnRefresh` runs after every claim, failed or not.
  void Init(int nMainStage, eDifficulty::e eDiff, int nRewardIndex, uint8_t nRewardState, int nClearCount,
            Callback<> pOnRefresh);
  void OnClickReward();
  void OnRewardResult(Ptr<ServerResponse_SRankClearReward> pResponse);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void ShowRewards(const StageSRankReward& step);

  Ref<Image> _sRank_Active, _sRank_Deactive, _disableMask;
  Ref<Text> _requireS;
  std::vector<Ref<UIElement_MoneyViewer>> _reward;
  std::vector<Ref<Text>> _rewardTexts;
  Ref<Button> _btn_Reward;
  Ref<Image> _btn_Reward_Glow, _focused;
  Color _rewardActiveColor = Color::White(), _rewardDeactiveColor = Color::White();

  int _mainStage = 0;
  eDifficulty::e _difficulty = eDifficulty::Max;
  int _rewardIndex = 0;
  Callback<> _onRefresh;
};
