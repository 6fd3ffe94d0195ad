#pragma once

#include <map>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class EventDungeonData;
class EventStageData;
class SubStageTableData;
class UIElement_MoneyViewer;
struct ServerResponse_SweepResult;

/// Clears a stage many times over without playing it: once, five or ten times, a daily sweep and the stage's entry
/// cost for each. It stays open for the next sweep while any sweep is left today.
class UIPopup_Sweep : public Qv::UIPopup {
  COMPONENT(UIPopup_Sweep, Qv::UIPopup)

  ENUM(eSweepTarget, Scenario, Daily, Event);

  void Init(Ptr<SubStageTableData> pStage, int nMainStage, int nSubStage, eDifficulty::e eDiff,
            Callback<> pOnSweepResult);
  void Init(Ptr<SubStageTableData> pStage, eWeekType::e eWeek, eDifficulty::e eDiff, int nStageGroup, int nRound,
            Callback<> pOnSweepResult);
  void Init(Ptr<EventStageData> pStage, Ptr<EventDungeonData> pDungeonData, Callback<> pOnSweepResult);

  void OnClickSweepSmall() { DoSweep(1); }
  void OnClickSweepMedium() { DoSweep(5); }
  void OnClickSweepLarge() { DoSweep(10); }
  void RefreshEnterCost();

  eSweepTarget Target() const { return _sweepTarget; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void ShowLabels();
  void Refresh();
  void DoSweep(int nCount);
  void OnSweepResult(Ptr<ServerResponse_SweepResult> pResponse);

  Ref<Text> _sweepTicketCount;
  Ref<Text> _subTicketText;
  Ref<UIElement_MoneyViewer> _moneyViewer;
  Ref<SceneObject> _subTicketCount;
  Ref<Button> _btn_Sweep_Small, _btn_Sweep_Medium, _btn_Sweep_Large;
  Ref<Text> _btn_Sweep_Small_Text, _btn_Sweep_Medium_Text, _btn_Sweep_Large_Text;

  Ptr<SubStageTableData> _curSubStage;
  int _mainStageIndex = 0;
  int _subStageIndex = 0;
  eWeekType::e _weekType = eWeekType::Max;
  eDifficulty::e _diffculty = eDifficulty::Max;
  int m_stageGroup = 0;
  int m_round = 0;
  Ptr<EventDungeonData> _eventDungeon;
  eSweepTarget _sweepTarget = eSweepTarget::Scenario;
  Callback<> _onSweepResult;
  /// The squad's levels when the last sweep was sent, by unique id, to tell the result who rose.
  std::map<int64_t, int> _levelsBefore;
};
