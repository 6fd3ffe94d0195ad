/*
 * Shows the totals of a sweep at once and then plays the details over time. OnOpen fills the squad
 * slots and empties the reward rows, OnCharCardLevelUp collects the slots to celebrate, and Set
 * writes the totals and starts Present. The order matters: OnOpen clears the collected slots, so
 * marks made before it are lost. Present walks the slots first, then adds the reward rows one by
 * one, and clears the marks when it is done.
 */
#include "ui/screens/stage/UIPopup_SweepResult.h"

#include <algorithm>

#include "engine/ui/UI.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIElement_SweepRewards.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

DEFINE_COMPONENT(UIPopup_SweepResult)

using namespace Drawing;

void UIPopup_SweepResult::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _accountExpTitle, _accountExp, _charExp, _totalGold, _rewardInstance, _rewardRoot,
         _statistics_PlayChar_Instance, _statistics_PlayChar_ContentRoot, _playChar_LevelUpEffect,
         _playChar_LevelUpEffectRoot, _playChar_LevelUpEffect_Dest, _scrollviewAsCloseButton);
  FIELDS(f, _showEventDelay, _levelupEventDelay, _levelupEffectTime);
}

void UIPopup_SweepResult::OnAwake() {
  _objectPool_PlayChar.Init(_statistics_PlayChar_Instance, _statistics_PlayChar_ContentRoot);
  _objectPool_Rewards.Init(_rewardInstance, _rewardRoot);
  ShowTitle();
  // The title is a text made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.Add(this, &UIPopup_SweepResult::ShowTitle);
  _scrollviewAsCloseButton->onClick.Add(this, [this] { ClosePopup(); });
}

void UIPopup_SweepResult::ShowTitle() {
  _accountExpTitle->SetText(Localised("UI_Account") + " " + Localised("UI_Exp_Text"));
}

// Prepares a clean screen for each opening, as the slots, marks and rows of the previous sweep may
// still be there.
void UIPopup_SweepResult::OnOpen() {
  Base::OnOpen();
  _levelupedCharCards.clear();
  SafeActive(_playChar_LevelUpEffect, false);
  const auto squad = UserDataManager::MyUserData()->CurrentSquardState();
  // Gathers the filled squad places first, so the pool gets exactly one slot per character and no
  // gaps.
  std::vector<Ptr<ServerData_Actor_Client>> members;
  if (squad) {
    for (const auto& actor : squad->actors) {
      if (actor) members.push_back(actor);
    }
  }
  _objectPool_PlayChar.ChangeObjectCount(static_cast<int>(members.size()));
  for (size_t i = 0; i < members.size(); ++i) {
    _objectPool_PlayChar.Item(static_cast<int>(i))->Init(members[i]);
    // Cleared before adding, so that opening the screen again does not subscribe it twice to the
    // same actor.
    members[i]->onChangeLevel.Clear();
    members[i]->onChangeLevel.Add(this, &UIPopup_SweepResult::OnCharCardLevelUp);
  }
  _objectPool_Rewards.ChangeObjectCount(0);
}

void UIPopup_SweepResult::OnClose() {
  _levelupedCharCards.clear();
  SafeActive(_playChar_LevelUpEffect, false);
  Base::OnClose();
}

// Finds the slot by unique id rather than by pointer, so another record of the same character also
// matches. The same rise may be reported both by onChangeLevel and by the sweep popup, so a slot
// already in the list is not added again. A character without a slot is ignored.
void UIPopup_SweepResult::OnCharCardLevelUp(Ptr<ServerData_Actor_Client> pActor) {
  if (!pActor) return;
  for (int i = 0; i < _objectPool_PlayChar.ActivatedCount(); ++i) {
    const Ref<UIList_Slot_Actor> slot = _objectPool_PlayChar.Item(i);
    if (!slot->CurActor() || slot->CurActor()->uniqueID != pActor->uniqueID) continue;
    if (std::ranges::find(_levelupedCharCards, slot) == _levelupedCharCards.end()) _levelupedCharCards.push_back(slot);
    return;
  }
}

// Experience is worked out from the stage table times the number of clears: 20 a clear over 5
// clears shows 100. Silver is summed from the reply instead, since each clear carries its own
// amount. Without a stage both experience figures are 0.
void UIPopup_SweepResult::Set(Ptr<ServerResponse_SweepResult> pResult, Ptr<SubStageTableData> pStage) {
  if (!pResult) return;
  const int clears = static_cast<int>(pResult->sweepResult.size());
  const int64_t accountExp = pStage ? pStage->accountExpReward * clears : 0;
  const int64_t charExp = pStage ? static_cast<int64_t>(pStage->clearExp) * clears : 0;
  int64_t silver = 0;
  for (const auto& clear : pResult->sweepResult) {
    if (clear && clear->moneyData) silver += clear->moneyData->moneyDefault;
  }
  _accountExp->SetText(Format("+ {0:D0}", accountExp));
  _charExp->SetText(Format("+ {0:D0}", charExp));
  _totalGold->SetText(Format("+ {0:N0}", silver));

  // A presentation still running from an earlier Set is stopped first, or two routines would fill
  // the same slots and rows.
  _setDataProc.Stop();
  _setDataProc = StartRoutine(Present(clears, pResult));
}

// Holds its own pointer to the reply, which keeps the rewards alive across the waits.
Routine UIPopup_SweepResult::Present(int nClears, Ptr<ServerResponse_SweepResult> pResult) {
  co_await Seconds(_showEventDelay);
  for (int i = 0; i < _objectPool_PlayChar.ActivatedCount(); ++i) {
    const Ref<UIList_Slot_Actor> slot = _objectPool_PlayChar.Item(i);
    slot->ManualRefresh();
    if (std::ranges::find(_levelupedCharCards, slot) != _levelupedCharCards.end() && slot->CurActor()) {
      // One effect object serves the whole squad, so it is moved to each risen slot in turn and
      // switched off again before the next.
      _playChar_LevelUpEffectRoot->Object()->SetPosition(slot->Object()->Position());
      _playChar_LevelUpEffect_Dest->SetText(Format("{0}", static_cast<int>(slot->CurActor()->GetCurLevel())));
      _playChar_LevelUpEffect->SetActive(true);
      if (_levelupEffectTime > 0) co_await Seconds(_levelupEffectTime);
      _playChar_LevelUpEffect->SetActive(false);
    }
    if (_levelupEventDelay > 0) co_await Seconds(_levelupEventDelay);
  }
  // Grows the pool by one row per step. Row k shows entry k - 1, and with a delay of 0.25 seconds
  // ten clears take 2.5 seconds. A null entry still takes up a row but is not filled in.
  for (int k = 1; k <= nClears; ++k) {
    _objectPool_Rewards.ChangeObjectCount(k);
    if (const auto& clear = pResult->sweepResult[k - 1]) _objectPool_Rewards.Item(k - 1)->Set(k, *clear);
    co_await Seconds(_showEventDelay);
  }
  _levelupedCharCards.clear();
}
