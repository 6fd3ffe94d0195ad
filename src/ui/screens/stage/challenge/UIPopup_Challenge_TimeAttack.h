#pragma once

#include <vector>

#include "base/DateTime.h"
#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class TimeAttackData;
class UIElement_TimeAttackStage;

/// The time attack's lobby: this week's stages in order, the total of their best scores with the player's rank, the
/// time left in the season, and the reset of every record.
class UIPopup_Challenge_TimeAttack : public Qv::UIPopup {
  COMPONENT(UIPopup_Challenge_TimeAttack, Qv::UIPopup)

  void Init();
  void RefreshTime();
  /// This week's stages, at Normal, in their order.
  static std::vector<Ptr<TimeAttackData>> CurrentWeek();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { Init(); }
  void OnTextSetting() override;
  void OnFrame() override;

 private:
  Routine ShowMyRank();
  void OnClickRanking();
  void OnClickReward();
  void OpenRanking(bool bShowRank);
  void OnClickReset();
  void OnReset(eServerResult::e result);

  Ref<RectTransform> m_content;
  Ref<UIElement_TimeAttackStage> m_stage;
  Ref<Text> m_remainTime, m_myTotalScore, m_myRank;
  Ref<SceneObject> m_rankTally;
  Ref<Button> m_rankingButton, m_rewardBtn, m_resetBtn;
  std::vector<Ptr<TimeAttackData>> m_timeAttackList;
  Qv::LocalObjectPool<UIElement_TimeAttackStage> m_stagePool;
  DateTime _lastUpdatedTimeAttack = DateTime::MinValue();
  float m_time = 0;
  bool m_waitReset = false;
  RoutineHandle _rankRoutine;
};
