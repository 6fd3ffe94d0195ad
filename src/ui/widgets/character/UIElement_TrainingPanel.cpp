/*
 * Shows one trainable stat of a character and sends its training or its reset to the server. Set
 * stores the actor, the stat index and the callbacks, then Refresh draws everything anew from the
 * actor's record and the tables. Both requests share _requestInProgress, so a panel has at most
 * one under way, and each result handler clears it, redraws and then tells the owner. SetResetMode
 * has to come after OnWake, which clears the mode, and before Set, which picks the layout by it.
 */
#include "ui/widgets/character/UIElement_TrainingPanel.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/enums/StatEnums.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/UIPopup_CharacterTrainingReset.h"
#include "ui/screens/character/UIPopup_LevelupEffect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_TrainingPanel)

namespace {

// Goes from the actor to its definition and from there, by growth type, to the training row. The
// result is null when the definition is not found, so callers must check it.
Ptr<ActorTrainingTableData> TrainingOf(const ServerData_Actor& actor) {
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor.charTid);
  return definition ? GameTable_ActorTraining::Instance()->GetTrainingData(definition->growthTypeTid) : nullptr;
}

}  // namespace

void UIElement_TrainingPanel::Describe(Fields& f) {
  FIELDS(f, _btn_Upgrade);
  OPTIONAL_FIELDS(f, _toggle, _icon, _nameDest, _levelDest, _statType, _statValue, _statValuePerLv, _statValueNextLv,
                  _root_Upgradable, _pointRequire, _trainingCost, _btn_Reset, _root_MaxLevelReached, _GameMode);
  METHODS(f, OnClickUpgrade, OnClickReset);
}

void UIElement_TrainingPanel::OnWake() {
  _btn_Upgrade->onClick.Add(this, &UIElement_TrainingPanel::OnClickUpgrade);
  Qv::UIUtils::SafeAddClickEvent(_btn_Reset, {this, &UIElement_TrainingPanel::OnClickReset});
  Qv::UIUtils::SafeAddClickEvent(_toggle, {this, &UIElement_TrainingPanel::OnToggleChanged});
  _resetMode = false;
}

void UIElement_TrainingPanel::Set(Ptr<ServerData_Actor_Client> pActor, int nStatIndex, Callback<> pOnReqRefresh,
                                  Callback<Ref<UIElement_TrainingPanel>> pOnToggled) {
  // With fewer than two layouts wired there is nothing to switch between, and the panel keeps the
  // look it has.
  if (_GameMode.size() > 1) ShowOnly(_GameMode, _resetMode ? 1 : 0);
  _curActor = std::move(pActor);
  _statIndex = nStatIndex;
  _onRequireRefresh = std::move(pOnReqRefresh);
  _onToggled = std::move(pOnToggled);
  Refresh();
}

void UIElement_TrainingPanel::Refresh() {
  if (!_curActor) return;
  const auto training = TrainingOf(*_curActor);
  // A missing entry and a null one both mean that the stat was never trained, and count as level
  // 0.
  const auto record = _statIndex < std::ssize(_curActor->trainLv) ? _curActor->trainLv[_statIndex] : nullptr;
  if (!training || _statIndex >= ActorTrainingTableData::kStatCount) return;
  const int level = record ? record->level : 0;
  const eActorStatParam::e type = training->statType[_statIndex];
  const float perLevel = training->stat[_statIndex];

  SafeSetImage(_icon, SpriteOf(training->icon[_statIndex]));
  SafeSetText(_nameDest, Localised(training->nameLocale[_statIndex]));
  SafeSetText(_levelDest, Localised("UI_Level", level));
  SafeSetInteractable(_btn_Reset, level != 0);

  // Costs are looked up by the current level. No row means that there is no further level to buy,
  // which switches the panel to its maximum-level view.
  const auto cost = GameTable_ActorTraining::Instance()->GetTrainCostData(level);
  SafeSetText(_statType, Localised(eActorStatParam::GetName(type)));
  SafeSetText(_statValue, eActorStatParam::GetDescstring(type, perLevel * level, false, false));
  ShowText(_statValuePerLv, eActorStatParam::GetDescstring(type, perLevel, true, false), cost != nullptr);
  // The total after one more level: at 2.5 per level and level 3, the panel shows 7.5 now and 10
  // next.
  ShowText(_statValueNextLv, eActorStatParam::GetDescstring(type, perLevel + perLevel * level, true, false),
           cost != nullptr);

  const bool allPointsUsed = _curActor->GetMaxTrainingPoint() == _curActor->GetUsingTrainingPoint();
  const bool atMaxLevel = _curActor->GetCurLevel() >= _curActor->GetMaxLevel();
  // Having used all points blocks the button only once the character is also at its highest level.
  _btn_Upgrade->SetInteractable(cost && !(allPointsUsed && atMaxLevel) && !_requestInProgress);

  SafeActive(_root_Upgradable, cost != nullptr);
  SafeActive(_root_MaxLevelReached, cost == nullptr);
  if (!cost) return;
  SafeSetText(_pointRequire, _resetMode ? Format("{0}", cost->totalUsingPoint)
                                        : Localised("GameContents_Training_Point", cost->trainingPoint));
  if (_trainingCost) _trainingCost->SetMoney(cost->costType, cost->cost, false);
}

void UIElement_TrainingPanel::OnClickUpgrade() {
  // Sending a request does not redraw the button, so a second tap can still arrive here before the
  // result does.
  if (_requestInProgress || !_curActor) return;
  const auto record = _statIndex < std::ssize(_curActor->trainLv) ? _curActor->trainLv[_statIndex] : nullptr;
  // Noted before sending, because the record may already hold the new level when the result
  // arrives. From level 4, the banner shows 5.
  _levelBeforeRequest = record ? record->level : 0;
  _requestInProgress = true;
  UserDataManager::MyUserData()->RequestCharTraining(_curActor, _statIndex,
                                                     {this, &UIElement_TrainingPanel::OnTrainingResult});
}

void UIElement_TrainingPanel::OnTrainingResult(eServerResult::e eResult) {
  // Cleared before Refresh, which reads the flag to decide whether the upgrade button can be
  // pressed.
  _requestInProgress = false;
  if (eResult == eServerResult::OK_Success) {
    if (const auto banner = Qv::QvUIManager::OpenPopup<UIPopup_LevelupEffect>()) banner->Init(_levelBeforeRequest + 1);
  }
  Refresh();
  _onRequireRefresh();
}

void UIElement_TrainingPanel::OnClickReset() {
  if (!_curActor) return;
  // Outside reset mode the tap opens a dialog, which gets this panel's Refresh as its callback and
  // not the owner's.
  if (!_resetMode) {
    if (const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_CharacterTrainingReset>()) {
      dialog->Init(_curActor, _statIndex, {this, &UIElement_TrainingPanel::Refresh});
    }
    return;
  }
  if (_requestInProgress) return;
  _requestInProgress = true;
  UserDataManager::MyUserData()->RequestCharTrainingReset(_curActor, _statIndex,
                                                          {this, &UIElement_TrainingPanel::OnResetResult});
}

void UIElement_TrainingPanel::OnResetResult(eServerResult::e) {
  // Success and failure are handled alike: the redraw shows whatever level the actor's record
  // holds now.
  _requestInProgress = false;
  Refresh();
  _onRequireRefresh();
}

void UIElement_TrainingPanel::OnToggleChanged(bool bOn) {
  if (bOn) _onToggled(this);
}
