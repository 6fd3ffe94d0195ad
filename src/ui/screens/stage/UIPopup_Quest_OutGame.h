#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "ui/widgets/quests/UIList_Quest.h"

class UIList_EntitySlot;
struct ServerData_CoreData;
struct ServerResponse_RandomBox;

/// The daily and weekly missions with their activity gauge, and the achievements, a tab each. Claims go to the server
/// one at a time, or all the finished missions of a tab in one pass whose rewards are shown together.
class UIPopup_Quest_OutGame : public Qv::UIPopup {
  COMPONENT(UIPopup_Quest_OutGame, Qv::UIPopup)

  ENUM(eMissionTag, Daily, Weekly, Achievement, None);

  void SetTab(eMissionTag eTag) { RefreshByTab(eTag); }
  /// Binds an achievement row to its place in the sorted list.
  void SetData(Ref<UIList_Quest> pRow, int nIndex);

  void OnClickDaily() { RefreshByTab(eMissionTag::Daily); }
  void OnClickWeekly() { RefreshByTab(eMissionTag::Weekly); }
  void OnClickAchievement() { RefreshByTab(eMissionTag::Achievement); }
  void OnClickReceive();
  void OnClickReceiveAll();
  void OnClickListItem(Ref<UIList_Quest> pRow);

  eMissionTag Tab() const { return _missionTabState; }
  bool IsReceivingAll() const { return m_isClickReceiveAll; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { Base::OnOpen(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshByTab(eMissionTag eTag);
  void RedrawTab() { RefreshByTab(_missionTabState); }
  void RedrawInLanguage();
  void ShowPeriod(bool bWeekly);
  void ShowSteps(bool bWeekly, int nEarned);
  void RefreshAchievements();
  void BindRow(const Ref<UIList_Quest>& pRow);
  void EndReceiveAll();
  Routine ReceiveAll();
  void OnResponseRewardAchievement(Ptr<ServerResponse_RandomBox> pResponse);
  void OnResponseRewardDailyAndWeekActivity(Ptr<ServerResponse_RandomBox> pResponse);
  void OnResponseRewardDailyAndWeek(Ptr<ServerResponse_RandomBox> pResponse);
  void ShowRewards(Ptr<ServerResponse_RandomBox> pResponse);

  Ref<Text> _text_Title;
  std::vector<Ref<Button>> _button_Tag;
  Ref<SceneObject> _root_DAW;
  Ref<Text> _text_DAWTitle;
  Ref<RectTransform> _contentRoot_DAW;
  Ref<UIList_Quest> _contentInstance_DAW;
  Qv::LocalObjectPool<UIList_Quest> _objectPool_DAW;
  Ref<Image> _slider_DAW;
  Ref<Text> _text_DAW;
  Ref<RectTransform> _contentRoot_Reward;
  Ref<UIList_EntitySlot> _contentInstance_Reward;
  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool_reward;
  Ref<RectTransform> _root_Reward;
  Ref<Button> m_button_ReceiveAll;
  Ref<Image> m_receiveAll_Glow;
  Ref<Button> _button_Receive;
  Ref<Image> _button_Receive_Glow;
  Ref<SceneObject> _root_Achieve;
  Ref<RectTransform> _contentRoot_Achieve;
  Ref<UIList_Quest> _contentInstance_Achieve;
  Qv::LocalObjectPool<UIList_Quest> _objectPool_Achieve;

  eMissionTag _missionTabState = eMissionTag::Daily;
  bool m_isClickReceiveAll = false;
  int m_clickedRewardBtnNum = 0;
  std::vector<Ptr<ServerData_CoreData>> m_responseList;
  RoutineHandle m_receiveAll;
  bool m_isReceiveAll = false;
  /// The claims sent by the running pass, and whether it has pressed its last row.
  int m_sentInPass = 0;
  int m_repliesInPass = 0;
  bool m_passPressedAll = false;
  /// The points needed for each step slot that can be claimed, 0 for the others.
  std::vector<int> _stepValues;
  /// Set while a change of language has every achievement row written again.
  bool _refillAchievements = false;
  std::vector<Ptr<MissionTableData_Achievement>> _vSort_Achievement;
  std::vector<Ptr<ServerData_MissionData_RewardTypeINT>> _vSort_Reward;
};
