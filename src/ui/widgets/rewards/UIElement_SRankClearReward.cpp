/*
 * Shows one step of a main stage's S rank rewards and lets the player claim it. Init stores the
 * step's identity and works out its state; a click sends that identity in a request, and
 * OnRewardResult handles the answer. The widget does not change its own look after a claim: the
 * new state arrives when the owner, told through _onRefresh, calls Init again.
 */
#include "ui/widgets/rewards/UIElement_SRankClearReward.h"

#include "game/Shortcuts.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/StageResultCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_SRankClearReward)

void UIElement_SRankClearReward::Describe(Fields& f) {
  FIELDS(f, _sRank_Active, _sRank_Deactive, _disableMask, _requireS, _reward, _rewardTexts, _btn_Reward,
         _btn_Reward_Glow, _focused, _rewardActiveColor, _rewardDeactiveColor);
}

void UIElement_SRankClearReward::OnWake() {
  _btn_Reward->onClick.Add(this, &UIElement_SRankClearReward::OnClickReward);
}

void UIElement_SRankClearReward::Init(int nMainStage, eDifficulty::e eDiff, int nRewardIndex, uint8_t nRewardState,
                                      int nClearCount, Callback<> pOnRefresh) {
  _mainStage = nMainStage;
  _difficulty = eDiff;
  _rewardIndex = nRewardIndex;
  _onRefresh = std::move(pOnRefresh);

  const auto step =
      GameTable_Stage::Instance()->FindMainStageTableData(nMainStage)->GetSRankReward(nRewardIndex, eDiff);
  if (!step) {
    _requireS->SetText("");
    _btn_Reward->SetInteractable(false);
    SafeActive(_reward, false);
    return;
  }
  const auto previous = step->PrevReward();
  const bool reached = nClearCount >= step->requireValue;
  const bool received = reached && nRewardState >= step->requireValue;
  // A step opens only once the one before it is claimed. Say the steps ask for 3 and 6 and the
  // player has 7 clears: with a reward state of 0 only the first is claimable, with 3 the first is
  // received and the second claimable, and with 6 both are received.
  const bool claimable = reached && !received && (!previous || nRewardState >= previous->requireValue);

  _requireS->SetText(Format("X{0}", step->requireValue));
  _btn_Reward->SetInteractable(claimable);
  SafeActive(std::array{_btn_Reward_Glow, _focused}, claimable);
  SafeActive(_sRank_Active, !received);
  SafeActive(std::array{_sRank_Deactive, _disableMask}, received);
  // A received step shows its check where the button stood, not over its label.
  SafeActive(_btn_Reward, !received);
  ShowRewards(*step);
  for (const Ref<Text> text : _rewardTexts) SafeSetColor(text, received ? _rewardDeactiveColor : _rewardActiveColor);
}

void UIElement_SRankClearReward::ShowRewards(const StageSRankReward& step) {
  for (size_t i = 0; i < _reward.size(); ++i) {
    // eCostType::Max marks an unused place, whose viewer is hidden. The step needs a type for each
    // viewer bound in _reward, and a value wherever the type is not Max.
    const eCostType::e currency = step.rewardType.at(i);
    SafeActive(_reward[i], currency != eCostType::Max);
    if (currency != eCostType::Max) _reward[i]->SetMoney(currency, step.rewardValue.at(i), true);
  }
}

void UIElement_SRankClearReward::OnClickReward() {
  UserDataManager::MyUserData()->RequestScenarioSRankClearReward(
      _mainStage, static_cast<uint8_t>(_difficulty), _rewardIndex, {this, &UIElement_SRankClearReward::OnRewardResult});
}

void UIElement_SRankClearReward::OnRewardResult(Ptr<ServerResponse_SRankClearReward> pResponse) {
  if (pResponse && pResponse->IsSuccess() && pResponse->rewards) {
    if (const auto popup = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
      popup->OnOpen(pResponse->rewards, "GameContents_Srank_Reward_Text_Popup", true);
    }
  }
  // The badges and the owner are refreshed after a failed claim too; only the popup depends on
  // success and on there being rewards.
  RedDotManager::Instance()->RefreshRedDotScenario();
  _onRefresh();
}
