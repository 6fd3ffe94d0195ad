#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class SubStageTableData;
class UIElement_SweepRewards;
class UIList_Slot_Actor;
struct ServerData_Actor_Client;
struct ServerResponse_SweepResult;

/// What a sweep gave: the account's and the squad's experience and the silver in all, then the squad with whoever
/// rose a level, then one row for each clear, one after another.
class UIPopup_SweepResult : public Qv::UIPopup {
  COMPONENT(UIPopup_SweepResult, Qv::UIPopup)

  void Set(Ptr<ServerResponse_SweepResult> pResult, Ptr<SubStageTableData> pStage);
  /// Marks the slot of that character for the level-up effect.
  void OnCharCardLevelUp(Ptr<ServerData_Actor_Client> pActor);
  void OnButtonDown() {}

  bool IsPresenting() const { return static_cast<bool>(_setDataProc); }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowTitle();
  Routine Present(int nClears, Ptr<ServerResponse_SweepResult> pResult);

  Ref<Text> _accountExpTitle, _accountExp, _charExp, _totalGold;
  Ref<UIElement_SweepRewards> _rewardInstance;
  Ref<RectTransform> _rewardRoot;
  Ref<UIList_Slot_Actor> _statistics_PlayChar_Instance;
  Ref<RectTransform> _statistics_PlayChar_ContentRoot;
  Ref<SceneObject> _playChar_LevelUpEffect;
  Ref<RectTransform> _playChar_LevelUpEffectRoot;
  Ref<Text> _playChar_LevelUpEffect_Dest;
  float _showEventDelay = 0.25f;
  float _levelupEventDelay = 0.5f;
  float _levelupEffectTime = 1.5f;
  Ref<Button> _scrollviewAsCloseButton;
  Qv::LocalObjectPool<UIList_Slot_Actor> _objectPool_PlayChar;
  Qv::LocalObjectPool<UIElement_SweepRewards> _objectPool_Rewards;
  std::vector<Ref<UIList_Slot_Actor>> _levelupedCharCards;
  RoutineHandle _setDataProc;
};
