#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class SubStageTableData;
class UIList_SubStage_IdleMode;

/// The idle mode's lobby: its stages, the plays not yet exchanged, and the exchange of plays for stamina.
class UIPopup_Challenge_Idle : public Qv::UIPopup {
  COMPONENT(UIPopup_Challenge_Idle, Qv::UIPopup)

  /// The plays that have not been exchanged yet.
  int AvailablePlays() const { return m_userTotalPlayCount - m_userRewardCount * m_exchangeUnitPerPlay; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnOpen() override;
  void OnTextSetting() override;

 private:
  void ReadTotals();
  void OnEnterStage(bool bNuclear, Ptr<SubStageTableData> pStage);
  void OnClickExchange();
  void OnExchanged(eServerResult::e result);

  Ref<RectTransform> m_content;
  Ref<UIList_SubStage_IdleMode> m_stage;
  Ref<Text> m_totalPlayCnt;
  Ref<Button> m_getStaminaBtn;
  Qv::LocalObjectPool<UIList_SubStage_IdleMode> m_objectPoolStage;
  int m_exchangeUnitPerPlay = 0;
  int m_userTotalPlayCount = 1;
  int m_userRewardCount = 1;
};
