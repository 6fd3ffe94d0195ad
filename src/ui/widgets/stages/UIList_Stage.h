#pragma once

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/enums/SystemEnums.h"

/// Base of the stage rows. A plain one enters the round of the scenario that its template names.
class UIList_Stage : public Component {
  COMPONENT(UIList_Stage, Component)

  /// The name's colour follows whether the row is enabled at this moment.
  virtual void Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType);
  void SetEnabled(eGameClearRank::e ePrevRank, eGameClearRank::e eCurRank);
  /// Locks or unlocks the row's button.
  void SetEnabled(bool bEnabled);
  Ref<Text> StageIndex() const { return _stageIndex; }

  virtual void OnClickButton() { CallCharacterSelectUI(false); }
  virtual void OnClickNuclearMode() { CallCharacterSelectUI(true); }
  virtual void CallCharacterSelectUI(bool bNuclearMode);

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  Ref<Button> _button;
  Ref<Text> _stageIndex, _stageName, _missionTitle;

 private:
  Ref<Text> _stageName_Outline;
  Color _enableColor = Color::White(), _disableColor = Color::White();
  Ref<Button> _nuclearMode;
  int _mainStage = 0, _subStage = 0;
  eDifficulty::e _difficulty = eDifficulty::Max;
  eGameRuleType::e _stageRuleType = eGameRuleType::Max;
};

/// A stage row that leaves its click to its host.
class UIList_SubStage : public UIList_Stage {
  COMPONENT(UIList_SubStage, UIList_Stage)

  /// Gets whether the nuclear version was asked for, and the stage.
  Callback<bool, Ptr<SubStageTableData>> onClick;

  void Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType) override;
  void CallCharacterSelectUI(bool bNuclearMode) override { onClick(bNuclearMode, _subStage); }
  const Ptr<SubStageTableData>& SubStage() const { return _subStage; }

 protected:
  /// Keeps the stage and writes its name, for rows that draw the rest themselves.
  void Bind(Ptr<SubStageTableData> stage);

  Ptr<SubStageTableData> _subStage;
};

/// A button for one round of the scenario, locked until the round before it is cleared.
class UIElement_ScenarioList : public Component {
  COMPONENT(UIElement_ScenarioList, Component)

  void Init(Ptr<SubStageTableData> pStageData, eDifficulty::e eDiff, Callback<Ptr<SubStageTableData>> pOnClick);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnClickButton() { _onClick(_stageData); }

  Ref<Text> _scenarioName;
  Ref<Image> _scenarioImage;
  Ptr<SubStageTableData> _stageData;
  Callback<Ptr<SubStageTableData>> _onClick;
};
