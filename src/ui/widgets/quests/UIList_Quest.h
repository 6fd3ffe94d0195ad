/*
 * Declares the list row that stands for one mission, whichever of the five families it comes from.
 * A `SetData` overload takes the table data of one family together with the player's progress
 * entry, and the getters hand the same data back to the host. The host reads `ButtonState` to
 * decide what a click on `GetButton` should do. Private helpers work on `IMissionTableData`, so
 * texts, points and progress need no version per family.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/missions/MissionTableData.h"

class UIList_EntitySlot;
class UIPopup_Quest_OutGame;
struct ServerData_MissionData_RewardTypeBOOL;
struct ServerData_MissionData_RewardTypeINT;

/// Where an episode of the main quest stands to the one that the player is on.
ENUM(QuestClearState, ALREADYCLEAR, RUN, SCHEDULE);

/// One mission of any family. Its host listens to the button, whose state says what a click means.
class UIList_Quest : public Component {
  COMPONENT(UIList_Quest, Component)

  using StepEntry = Ptr<ServerData_MissionData_RewardTypeINT>;
  using PeriodEntry = Ptr<ServerData_MissionData_RewardTypeBOOL>;

  // Kept apart from the look of the button, so a host can branch on it without asking the widgets.
  ENUM(eButtonState, RewardOff, RewardOn, Move, Complete);

  // A mission without an entry has not been begun.
  void SetData(Ptr<MissionTableData_Quest> pQuest, StepEntry pEntry, QuestClearState eState);
  // Daily and weekly differ only in the first argument, as do achievement and battle pass from the
  // rest, so a bare `nullptr` there is ambiguous; pass a typed `Ptr`.
  void SetData(Ptr<MissionTableData_Daily> pDaily, PeriodEntry pEntry);
  void SetData(Ptr<MissionTableData_Weekly> pWeekly, PeriodEntry pEntry);
  void SetData(Ptr<MissionTableData_Achievement> pAchievement, StepEntry pEntry);
  /// `nNumber` counts from 1.
  void SetData(Ptr<MissionTableData_BattlePass> pMission, int64_t nProgress, bool bReceived, int nNumber);
  /// Only stores them.
  void SetData(Ptr<MissionTableData_Quest> pQuest, Ptr<MissionTableData_Daily> pDaily,
               Ptr<MissionTableData_Weekly> pWeekly, Ptr<MissionTableData_Achievement> pAchievement, StepEntry pStep,
               PeriodEntry pPeriod);

  void Refresh(QuestClearState eState);
  void SetSlot(const std::string& szBoxTid);
  void SetButton(eButtonState eState);
  /// Has the host bind this row. The first host is kept.
  void onUpdateItem(int nIndex, Ref<UIPopup_Quest_OutGame> pHost);

  eButtonState ButtonState() const { return m_buttonState; }
  // True for `RewardOn` alone: a row in `Complete` answers false just as one in `RewardOff` does.
  bool IsRewardOn() const { return m_buttonState == eButtonState::RewardOn; }
  Ref<Button> GetButton() const { return _button; }
  Ref<UIList_EntitySlot> GetEntitySlot() const { return _slot; }
  // The data getters return references to the row's own members. Copy the `Ptr` to keep a mission
  // beyond the next binding or the life of the row.
  const Ptr<MissionTableData_Quest>& QuestData() const { return _questData; }
  const Ptr<MissionTableData_Daily>& DailyData() const { return _dailyData; }
  const Ptr<MissionTableData_Weekly>& WeeklyData() const { return _weeklyData; }
  const Ptr<MissionTableData_Achievement>& AchievementData() const { return _achievementData; }
  const Ptr<MissionTableData_BattlePass>& BattlePassData() const { return _battlePassData; }
  const StepEntry& RewardTypeINTData() const { return _rewardTypeINTData; }
  const PeriodEntry& RewardTypeBOOLData() const { return _rewardTypeBOOLData; }

  void Describe(Fields& f) override;

 private:
  Ptr<IMissionTableData> Mission() const;
  int64_t Progress() const;
  // Const, so it can only work the state out from the mission and the stored entries; it cannot
  // change `m_buttonState`.
  eButtonState StateOf(const IMissionTableData& mission) const;
  void ShowTexts(const IMissionTableData& mission);
  void ShowPoints(int points);
  // Progress has 64 bits and the target is an `int`: widen the target when comparing, never narrow
  // the progress.
  void ShowProgress(int64_t progress, int target);
  void ShowComplete(bool complete);

  Ref<Text> _subject, _description;
  Ref<Slider> _procSlider;
  Ref<Text> _procDest;
  Ref<Button> _button;
  Ref<Image> _button_Glow;
  Ref<SceneObject> _comPleteMark;
  /// Plain, with a reward, and for the shortcut.
  std::vector<Ptr<Sprite>> _sprite_button;
  Ref<Image> _image_Button;
  Ref<Text> _buttonDest;
  Ref<UIList_EntitySlot> _slot;
  std::vector<Ref<SceneObject>> _root_Complete;
  Ref<Text> _text_Point, _battlePassCnt;
  Ref<SceneObject> _glitterEffect;

  Ptr<MissionTableData_Quest> _questData;
  Ptr<MissionTableData_Daily> _dailyData;
  Ptr<MissionTableData_Weekly> _weeklyData;
  Ptr<MissionTableData_Achievement> _achievementData;
  Ptr<MissionTableData_BattlePass> _battlePassData;
  StepEntry _rewardTypeINTData;
  PeriodEntry _rewardTypeBOOLData;
  Ref<UIPopup_Quest_OutGame> _pOutGame;
  // A row that has not been bound yet therefore offers no reward.
  eButtonState m_buttonState = eButtonState::RewardOff;
};
