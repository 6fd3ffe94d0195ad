#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "net/eServerResult.h"

class UIElement_MoneyViewer;
struct ServerData_Actor_Client;

/// One trainable stat of a character: its level, what it gives now, per level and at the next, what the next level
/// costs, and the buttons that train it or put it back to nothing.
class UIElement_TrainingPanel : public Component {
  COMPONENT(UIElement_TrainingPanel, Component)

  void Set(Ptr<ServerData_Actor_Client> pActor, int nStatIndex, Callback<> pOnReqRefresh,
           Callback<Ref<UIElement_TrainingPanel>> pOnToggled = {});
  /// In reset mode the reset button sends the reset itself, and the points show as a plain number.
  void SetResetMode(bool bReset) { _resetMode = bReset; }
  void Refresh();
  void OnClickUpgrade();
  void OnClickReset();
  void OnToggleChanged(bool bOn);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnTrainingResult(eServerResult::e eResult);
  void OnResetResult(eServerResult::e eResult);

  Ref<Toggle> _toggle;
  Ref<Image> _icon;
  Ref<Text> _nameDest, _levelDest, _statType, _statValue, _statValuePerLv, _statValueNextLv;
  Ref<SceneObject> _root_Upgradable;
  Ref<Button> _btn_Upgrade;
  Ref<Text> _pointRequire;
  Ref<UIElement_MoneyViewer> _trainingCost;
  Ref<Button> _btn_Reset;
  Ref<SceneObject> _root_MaxLevelReached;
  /// The training layout, then the reset layout.
  std::vector<Ref<SceneObject>> _GameMode;
  Ptr<ServerData_Actor_Client> _curActor;
  int _statIndex = 0;
  Callback<> _onRequireRefresh;
  Callback<Ref<UIElement_TrainingPanel>> _onToggled;
  bool _resetMode = false;
  /// The level that the stat had when its training was sent.
  int _levelBeforeRequest = 0;
  bool _requestInProgress = false;
};
