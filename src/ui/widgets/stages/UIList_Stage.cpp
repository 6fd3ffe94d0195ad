/*
 * Fills the stage rows and decides which of their buttons can be pressed. A plain row enters the
 * round named by its template's fields, while UIList_SubStage keeps the stage it was given and
 * hands it to its host's callback. UIElement_ScenarioList stands apart from both: it takes its
 * lock from the player's progress and reports its stage when clicked.
 */
#include "ui/widgets/stages/UIList_Stage.h"

#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/ScenarioEntry.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_Stage)

void UIList_Stage::Describe(Fields& f) {
  FIELDS(f, _button, _enableColor, _disableColor, _mainStage, _subStage, _difficulty, _stageRuleType);
  OPTIONAL_FIELDS(f, _stageIndex, _stageName, _missionTitle, _stageName_Outline, _nuclearMode);
}

void UIList_Stage::OnWake() {
  _button->onClick.Add(this, &UIList_Stage::OnClickButton);
  Qv::UIUtils::SafeAddClickEvent(_nuclearMode, {this, &UIList_Stage::OnClickNuclearMode});
}

void UIList_Stage::Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType) {
  SafeSetText(_stageName, Localised(pSubStage->stageName));
  SafeSetText(_missionTitle, Localised(pSubStage->missionTitle));
  // The colour is read from the button once, and SetEnabled does not repaint the name, so
  // SetEnabled has to come before Init for the two to agree.
  const Color color = _button->IsInteractable() ? _enableColor : _disableColor;
  SafeSetColor(_stageName, color);
  Qv::UIUtils::SafeSetOutlineColor(_stageName_Outline, color);
  _stageRuleType = eRuleType;
}

void UIList_Stage::SetEnabled(eGameClearRank::e ePrevRank, eGameClearRank::e eCurRank) {
  // The previous round's rank opens the row, and this round's own rank opens the nuclear button.
  // Only S does the latter: a lower rank has not earned it, and Nuclear has already finished it.
  SetEnabled(eGameClearRank::IsCleared(ePrevRank));
  if (!_nuclearMode) return;
  _nuclearMode->SetInteractable(eCurRank == eGameClearRank::S);
  _nuclearMode->Object()->SetLocalEulerAngles({});
}

void UIList_Stage::SetEnabled(bool bEnabled) { _button->SetInteractable(bEnabled); }

void UIList_Stage::CallCharacterSelectUI(bool bNuclearMode) {
  OpenScenarioEntry(_mainStage, _subStage, _difficulty, bNuclearMode, _stageRuleType);
}

DEFINE_COMPONENT(UIList_SubStage)

void UIList_SubStage::Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType) {
  // The base gets its copy before the move, which may leave pSubStage empty.
  Base::Init(pSubStage, eRuleType);
  _subStage = std::move(pSubStage);
}

// Skips the base Init, so the mission title, the name's colour and the rule type stay as they
// were. The stage must not be null, since its name is read at once.
void UIList_SubStage::Bind(Ptr<SubStageTableData> stage) {
  _subStage = std::move(stage);
  SafeSetText(_stageName, Localised(_subStage->stageName));
}

DEFINE_COMPONENT(UIElement_ScenarioList)

void UIElement_ScenarioList::Describe(Fields& f) { FIELDS(f, _scenarioName, _scenarioImage); }

void UIElement_ScenarioList::OnWake() {
  GetComponent<Button>()->onClick.Add(this, &UIElement_ScenarioList::OnClickButton);
}

void UIElement_ScenarioList::Init(Ptr<SubStageTableData> pStageData, eDifficulty::e eDiff,
                                  Callback<Ptr<SubStageTableData>> pOnClick) {
  _stageData = std::move(pStageData);
  _onClick = std::move(pOnClick);
  // Reads _stageData because pStageData has been moved from. The lock is worked out only here, so
  // progress made later shows after another Init.
  GetComponent<Button>()->SetInteractable(
      UserDataManager::MyUserData()->GetScenarioStagePlayable(eDiff, _stageData->globalStageIndex));
  _scenarioName->SetText(Localised(_stageData->stageName));
  _scenarioImage->SetSprite(SpriteOf(_stageData->scenarioImage));
}
