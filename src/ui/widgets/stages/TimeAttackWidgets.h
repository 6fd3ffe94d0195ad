#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "ui/lobby/menu/MenuButtons.h"

class SubStageTableData;
class TimeAttackData;
class UIList_Slot_Actor;
class UserData;
struct ServerData_Actor_Client;
struct ServerData_TimeAttackState;

/// The menu button of the time attack: hidden while the mode is switched off, and locked below its account level.
class UIElement_TimeAttackButton : public UIPopupCallRegister_AccountLevel {
  COMPONENT(UIElement_TimeAttackButton, UIPopupCallRegister_AccountLevel)

  void CheckUnLock();

  void Describe(Fields& f) override;
  void OnLateFrame() override;

 protected:
  bool CheckCondition() override;

 private:
  Ref<SceneObject> _timeAttackHud;
  Ref<CanvasGroup> _canvasGroup;
  bool _isUnLock = false;
  /// Opens the button whatever the switch says.
  bool _nowOpenAllState = false;
};

/// One stage of this week's time attack: its boss, the best score with the squad that set it, the difficulty cleared,
/// and the way to the next difficulty.
class UIElement_TimeAttackStage : public Component {
  COMPONENT(UIElement_TimeAttackStage, Component)

  void Init(Ptr<SubStageTableData> pStageData, Ptr<TimeAttackData> pTimeAttackData);
  void OnClick_EnterStage();

  eDifficulty::e ChallengeDifficulty() const { return m_challengDifficult; }
  int64_t BestScore() const { return m_myBestScore; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  /// The record of this stage, if there is one with a squad.
  Ptr<ServerData_TimeAttackState> FindRecord() const;
  void ShowDifficulty();
  void OnStart(bool bStart, std::vector<std::string> vBuffItems, Ptr<UserData> pFriend,
               std::vector<Ptr<ServerData_Actor_Client>> vSquad);

  Ref<Image> m_bossImage;
  Ref<Text> m_stageName, m_myScore;
  Ref<Button> m_enter;
  Ref<SceneObject> m_difficultKorObj, m_difficultEngObj;
  std::vector<Ref<Image>> m_difficultKor, m_difficultEng;
  Ref<Image> m_clearImg;
  Ref<RectTransform> m_content;
  Ref<UIList_Slot_Actor> m_contentInstance;
  Qv::LocalObjectPool<UIList_Slot_Actor> _objectPool_Actor;
  Ptr<SubStageTableData> m_stageData;
  Ptr<TimeAttackData> m_timeAttackData;
  eDifficulty::e m_clearDifficult = eDifficulty::Max;
  eDifficulty::e m_challengDifficult = eDifficulty::Max;
  int64_t m_myBestScore = 0;
};
