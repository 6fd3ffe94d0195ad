/*
 * Sets up the screens for a lost and a drawn battle on top of UIPopup_GameResult_Ending. The Init
 * overloads build on each other: the league's calls the arena's, which for a defeat calls the
 * stage's, and the innermost one calls Begin. Each outer overload then overrides what the inner
 * one set, so its own lines must follow that call. Once input is unblocked, a defeat may start a
 * countdown that restarts the stage.
 */
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"

#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/control/GameController.h"
#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/results/ResultUtils.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_GameResult_Defeat)
DEFINE_COMPONENT(UIPopup_GameResult_Draw)

namespace {

void ShowPoints(Ref<UIList_EntitySlot> slot, int points) {
  // Zero points hide the slot, which is how the stage overload shows no reward.
  SafeActive(slot, points > 0);
  if (slot) slot->SetData(eMoneyType::TOKEN_PVP, points);
}

}  // namespace

void UIPopup_GameResult_Defeat::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Character, _btn_Store, _TipPanel);
  OPTIONAL_FIELDS(f, _ELOPanel, _currentELO, _decreaseELO, _rewardSlot);
}

void UIPopup_GameResult_Defeat::OnAwake() {
  Base::OnAwake();
  _btn_Character->onClick.Add(this, &UIPopup_GameResult_Defeat::OnClickCharacter);
  _btn_Store->onClick.Add(this, &UIPopup_GameResult_Defeat::OnClickStore);
}

void UIPopup_GameResult_Defeat::Init(bool, ResultCallback pCallback, eStageType::e eType,
                                     Ptr<SubStageTableData> pStage) {
  SetRewardPVPPoint(0);
  SafeActive(_TipPanel, true);
  SafeActive(_ELOPanel, false);
  // Both shortcuts stay hidden until the forced stage has been opened, and in network play.
  const bool offerStores = ResultUtils::HasOpenedForcedStage() && !RuleManager::IsNetworkPlay();
  SafeActive(_btn_Character, offerStores);
  SafeActive(_btn_Store, offerStores);
  SafeActive(_btn_continue, GameManager::Instance()->RuleType() == eGameRuleType::IdleMode);
  Begin(std::move(pCallback), eType, std::move(pStage));
}

void UIPopup_GameResult_Defeat::Init(int nPvPPoint, bool, ResultCallback pCallback) {
  // The null stage also keeps OnUnblocked from starting a countdown after an arena or league
  // match.
  Init(false, std::move(pCallback), eStageType::Max, nullptr);
  // Must follow the inner Init, which sets the points to 0 and so hides the slot.
  SetRewardPVPPoint(nPvPPoint);
}

void UIPopup_GameResult_Defeat::Init(int nRatingChange, int nPvPPoint, bool, ResultCallback pCallback) {
  Init(nPvPPoint, false, std::move(pCallback));
  SafeSetText(_currentELO, Amount(ResultUtils::LeagueRecord()->score));
  // The wording already speaks of a loss, so a change of -12 is shown as 12.
  SafeSetText(_decreaseELO, Localised("Gameplay_League_Text_Point_Decreace_Guide", std::abs(nRatingChange)));
  SafeActive(_TipPanel, false);
  SafeActive(_ELOPanel, true);
  ResultUtils::AnnounceTierChange(false);
}

void UIPopup_GameResult_Defeat::SetRewardPVPPoint(int nPoint) {
  ShowPoints(_rewardSlot, nPoint);
  // Assigned, not added: the Init chain comes through here twice and still leaves one handler.
  if (_rewardSlot) _rewardSlot->onClicked = [](Ref<UIList_EntitySlot> slot) { GameManager::OnShowCommonInfo(slot); };
}

// Given a stage, idle mode counts down whether or not repeating is on; other stage types do so
// only while it is on.
void UIPopup_GameResult_Defeat::OnUnblocked() {
  // Only idle mode says which stage was lost; elsewhere a defeat ends the repeating.
  if (!_stageInfo || (!OptionManager::State()->isStageRepeat && _stageType != eStageType::Idle)) return;
  // The stage fields are read when the countdown ends, not when it starts. No friend is passed
  // here, unlike in OnClickContinue.
  ResultUtils::StartRestartCountdown(
      {this, [this] { GameController::Instanced()->RestartStage(_stageInfo, nullptr, _stageType); }});
}

void UIPopup_GameResult_Draw::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _ELOPanel, _currentELO, _rewardSlot);
}

void UIPopup_GameResult_Draw::Init(int nPvPPoint, ResultCallback pCallback) {
  SetRewardPVPPoint(nPvPPoint);
  // Hidden for the arena; the league overload shows the panel again after this call.
  _ELOPanel->SetActive(false);
  Begin(std::move(pCallback));
}

// The rating change is not used: the panel shows only the current score.
void UIPopup_GameResult_Draw::Init(int, int nPvPPoint, ResultCallback pCallback) {
  Init(nPvPPoint, std::move(pCallback));
  _currentELO->SetText(Amount(ResultUtils::LeagueRecord()->score));
  _ELOPanel->SetActive(true);
  ResultUtils::AnnounceTierChange(false);
}

void UIPopup_GameResult_Draw::SetRewardPVPPoint(int nPoint) { ShowPoints(_rewardSlot, nPoint); }
