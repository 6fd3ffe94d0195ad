#pragma once

#include "base/DateTime.h"
#include "framework/presentation/popup/UIPopup.h"

/// The banner that scrolls the announcement of a coming update across the screen.
class UIPopup_UpdateNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_UpdateNotice, Qv::UIPopup)

  /// An empty message shows nothing.
  void ShowUpdateNotice(DateTime updateNoticeTime, std::string appMsg);

  void Describe(Fields& f) override;
  void OnEnable() override;
  /// It stays on the stack while it is hidden.
  void OnDisable() override {}

 private:
  void OnAwake() override { Object()->SetActive(false); }
  void OnClose() override { m_showUpdateNoticeCor.Stop(); }
  void OnClick_CloseButton();
  Routine Flow();

  Ref<Text> m_updateNoticeText;
  /// Crossings a second.
  float m_flowSpeed = 0.08f;

  DateTime m_prevNoticeTime;
  std::string m_currentAppMsg;
  RoutineHandle m_showUpdateNoticeCor;
};
