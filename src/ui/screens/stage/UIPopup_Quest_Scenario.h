#pragma once

#include <string>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "ui/widgets/quests/UIList_Quest.h"

class UIList_EntitySlot;
struct ServerResponse_RandomBox;

/// The main quest: one episode at a time, its quests, their gauge and the episode's reward. The player claims the
/// reward once every quest of the current episode has reached its target, which moves the main quest on.
class UIPopup_Quest_Scenario : public Qv::UIPopup {
  COMPONENT(UIPopup_Quest_Scenario, Qv::UIPopup)

  using QuestClearState = ::QuestClearState;

  void OnClickPrevBtn();
  void OnClickNextBtn();
  void OnClickReceiveBtn();
  void OnClickListItem(const std::string& szMission);
  void OnClickSlot(Ref<UIList_EntitySlot> pSlot);

  /// The player's running total for that mission, when the mission counts over the whole account.
  static Ptr<ServerData_MissionData_RewardTypeINT> CheckTotalData(const std::string& szMission);

  int ShownEpisode() const { return _lastEpisodeGroup; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshList(int nEpisode);
  void RedrawShown();
  void ShowRewards(const std::string& szBox, QuestClearState eState);
  void ShowGauge(QuestClearState eState, int nCleared, int nTotal);
  void OnResponseRewardQuest(Ptr<ServerResponse_RandomBox> pResponse);

  Ref<Text> _scenarioNameDest;
  Ref<RectTransform> _contentRoot;
  Ref<UIList_Quest> _contentInstance;
  Qv::LocalObjectPool<UIList_Quest> _objectPool;
  Ref<SceneObject> _fadeMask;
  Ref<RectTransform> _rewardRoot;
  Ref<UIList_EntitySlot> _rewardInstance;
  Qv::LocalObjectPool<UIList_EntitySlot> _rewardObjPool;
  Ref<Image> _slider_Img;
  Ref<Text> _slider_Desc;
  Ref<Button> _button_Prev, _button_Next, _button_Receive;
  Ref<SceneObject> _root_AllRecieved;
  Ref<Text> _text_ReceiveDesc;
  int _lastEpisodeGroup = 0;
};
